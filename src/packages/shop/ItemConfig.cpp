/// @file ItemConfig fields and tags.
#include "packages/shop/ItemConfig.h"

#include "platform/assets/AssetRegistry.h"
#include "platform/scene/FieldList.h"

#include <fmt/format.h>

#include <algorithm>

namespace Korvan::Shop {

// Registers the item record as a data asset under the name "ItemConfig" and lists its authored
// fields by name. The rest answers questions about a filled record: whether it carries a tag, and
// how it reads as one line of text.
REGISTER_DATA_ASSET_AS(ItemConfig, "ItemConfig");

void ItemConfig::DescribeFields(platform::FieldList& fields) {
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

std::string ItemConfig::ToString() const {
  std::string tagNames = "[";
  for (std::size_t i = 0; i < tags.size(); ++i) {
    if (i > 0) tagNames += ", ";
    // A number past the named values is shown as the number.
    const nlohmann::json named = platform::FieldTraits<Label>::ToJson(tags[i], {});
    // A named tag is taken as a bare string because dump() would put quotes round it: Structure
    // and Page1 give "[Structure, Page1]".
    tagNames += named.is_string() ? named.get<std::string>() : named.dump();
  }
  tagNames += "]";
  return fmt::format("id {}, name {}, tags {} baseValue {}, maxValue {}, enable {}", id, name,
                     tagNames, baseValue, maxValue, enable);
}

}  // namespace Korvan::Shop
