/// @file ShopItemCatalogue: item rewards over the shop package's own facade.
#pragma once

#include "packages/meta/collectibles/ItemCatalogue.h"

namespace Korvan::Meta::Collectibles {

/// The shop's items, read and unlocked through Shop (GetCategories, GetItems, UnlockItem): an
/// item of a category is one tagged with the category's label. Nothing is locked while the shop
/// has no model. An unlock moves the page's offer on and leaves the selection to the game
/// unless `autoSelect`.
class ShopItemCatalogue final : public ItemCatalogue {
 public:
  explicit ShopItemCatalogue(bool autoSelect = false) : m_AutoSelect(autoSelect) {}

  std::vector<ItemChoice> LockedItems(Shop::Label category) const override;
  bool IsLocked(int itemId) const override;
  bool Unlock(int itemId) override;

 private:
  bool m_AutoSelect;
};

}  // namespace Korvan::Meta::Collectibles
