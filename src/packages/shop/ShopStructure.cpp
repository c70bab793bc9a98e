/// @file ShopStructure fields.
#include "packages/shop/ShopStructure.h"

#include "platform/assets/AssetRegistry.h"
#include "platform/scene/FieldList.h"

namespace Korvan::Shop {

// The type sits in a namespace, so its name is given explicitly; asset files must carry exactly
// this text in "type" to create one.
REGISTER_DATA_ASSET_AS(ShopStructureScriptable, "ShopStructureScriptable");

void ShopStructure::DescribeFields(platform::FieldList& fields) {
  fields.Add("categories", categories);
}

void ShopStructureScriptable::DescribeFields(platform::FieldList& fields) {
  fields.Add("uniqueId", uniqueId);
  fields.Add("shopStructure", shopStructure);
}

}  // namespace Korvan::Shop
