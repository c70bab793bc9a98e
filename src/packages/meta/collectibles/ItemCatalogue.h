/// @file ItemCatalogue: how item rewards reach the shop's items.
#pragma once

#include "packages/shop/Label.h"

#include <string>
#include <vector>

namespace Korvan::Meta::Collectibles {

/// A locked item an item reward may unlock.
struct ItemChoice {
  int id = 0;
  /// Picture name of its icon.
  std::string icon;
};

/// The items item rewards draw from and unlock: the shop's, once the game hands them over
/// (CollectibleGrants::SetItemCatalogue).
class ItemCatalogue {
 public:
  virtual ~ItemCatalogue() = default;
  /// The items of a category that are locked, in catalogue order.
  virtual std::vector<ItemChoice> LockedItems(Shop::Label category) const = 0;
  virtual bool IsLocked(int itemId) const = 0;
  /// Unlocks the item; false when it cannot (unknown, already unlocked).
  virtual bool Unlock(int itemId) = 0;
};

}  // namespace Korvan::Meta::Collectibles
