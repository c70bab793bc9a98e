/// @file Items: the game's catalogue of shop items, as one data asset.
#pragma once

#include "packages/shop/ItemConfig.h"
#include "platform/assets/DataAsset.h"

#include <memory>
#include <vector>

namespace platform {
class FieldList;
}

namespace Korvan::Shop {

/// Every item config the game sells, each named by its asset path
/// (`{"type": "Items", "items": ["Shop/Skins/Star", ...]}`).
class Items : public platform::DataAsset {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  std::vector<std::shared_ptr<ItemConfig>> items;
};

}  // namespace Korvan::Shop
