/// @file Items fields.
#include "packages/shop/Items.h"

#include "platform/assets/AssetField.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/scene/FieldList.h"

namespace Korvan::Shop {

// Registers the catalogue asset under the name "Items" and exposes its list of configs as the
// single field "items".
REGISTER_DATA_ASSET_AS(Items, "Items");

void Items::DescribeFields(platform::FieldList& fields) {
  fields.Add("items", items);
}

}  // namespace Korvan::Shop
