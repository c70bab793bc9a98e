/// @file ItemConfig fields and tags.
#include "packages/shop/ItemConfig.h"

#include "platform/assets/AssetRegistry.h"
#include "platform/scene/FieldList.h"

#include <algorithm>

namespace Korvan::Shop {

// Registers the shop item record under the type name its files give, maps file keys to members and
// answers tag queries.
REGISTER_DATA_ASSET_AS(ItemConfig, "ItemConfig");

void ItemConfig::DescribeFields(platform::FieldList& fields) {
  // The key strings are the file format: renaming one cuts existing files off from that member.
  fields.Add("enable", enable);
  fields.Add("name", name);
  fields.Add("id", id);
  fields.Add("tags", tags);
  fields.Add("icon", icon);
  fields.Add("baseValue", baseValue);
  fields.Add("maxValue", maxValue);
}

bool ItemConfig::HasTag(Label label) const {
  return std::find(tags.begin(), tags.end(), label) != tags.end();
}

}  // namespace Korvan::Shop
