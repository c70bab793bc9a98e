/// @file ShopStructure: the shop's categories and pages, and the data asset that carries them.
#pragma once

#include "packages/shop/Category.h"
#include "platform/assets/DataAsset.h"

#include <string>
#include <vector>

namespace platform {
class FieldList;
}

namespace Korvan::Shop {

/// Every category of the shop, in tab order. Category indices everywhere are positions here.
struct ShopStructure {
  void DescribeFields(platform::FieldList& fields);

  std::vector<Category> categories;
};

/// The shop structure as a data asset (`{"type": "ShopStructureScriptable", ...}`).
class ShopStructureScriptable : public platform::DataAsset {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  std::string uniqueId;
  ShopStructure shopStructure;
};

}  // namespace Korvan::Shop
