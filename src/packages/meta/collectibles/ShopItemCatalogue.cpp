/// @file ShopItemCatalogue: walking the shop's pages.
#include "packages/meta/collectibles/ShopItemCatalogue.h"

#include "packages/shop/Shop.h"

#include <algorithm>

namespace Korvan::Meta::Collectibles {

namespace {

/// The model's item with this id, or null (nothing while the shop has no model).
Shop::Item* FindItem(int itemId) {
  // The model is dereferenced, so IsInit has to be asked first.
  return Shop::Shop::IsInit() ? Shop::Shop::shopRuntimeData()->FindItem(itemId) : nullptr;
}

}  // namespace

std::vector<ItemChoice> ShopItemCatalogue::LockedItems(Shop::Label category) const {
  std::vector<ItemChoice> locked;
  if (!Shop::Shop::IsInit()) return locked;
  for (const Shop::Category& shopCategory : Shop::Shop::GetCategories()) {
    for (const Shop::Page& page : shopCategory.pages) {
      for (const Shop::Item& item : Shop::Shop::GetItems(page.identifier)) {
        // The tag decides, not the shop category being walked, so a matching item is found on
        // whichever page it sits.
        if (item.IsUnlocked() || !item.HasTag(category)) continue;
        // An item shown on two pages is listed once; a second entry would double its chance in an
        // equal draw and count it twice when the locked items are counted.
        const bool listed = std::any_of(locked.begin(), locked.end(), [&](const ItemChoice& c) { return c.id == item.Id(); });
        if (!listed) locked.push_back({item.Id(), item.Icon()});
      }
    }
  }
  return locked;
}

bool ShopItemCatalogue::IsLocked(int itemId) const {
  const Shop::Item* item = FindItem(itemId);
  // An unknown id counts as not locked, so a saved pick that left the shop is drawn again.
  return item != nullptr && !item->IsUnlocked();
}

bool ShopItemCatalogue::Unlock(int itemId) {
  Shop::Item* item = FindItem(itemId);
  // Refusing an item that is already unlocked keeps a reward from being counted for something the
  // player has.
  if (item == nullptr || item->IsUnlocked()) return false;
  return Shop::Shop::UnlockItem(item, m_AutoSelect, true);
}

}  // namespace Korvan::Meta::Collectibles
