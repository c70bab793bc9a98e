/// @file ShopItemCollectible: drawing and unlocking items.
#include "packages/meta/collectibles/ShopItemCollectible.h"

#include "packages/meta/collectibles/CollectibleGrants.h"
#include "packages/meta/collectibles/RandomStream.h"
#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

namespace Korvan::Meta::Collectibles {

// Gives locked shop items of one category, one item per unit. Redraw chooses among the items
// locked now and saves the id in the progress, PickedItemId keeps that choice while it is still
// locked, and Give unlocks it and draws the next. The catalogue is fetched anew in each method, so
// a replacement takes effect on the next call.
void ShopItemCollectibleConfig::DescribeFields(platform::FieldList& fields) {
  CollectibleConfig::DescribeFields(fields);
  fields.Add("category", category);
}

std::unique_ptr<Collectible> ShopItemCollectibleConfig::CreateCollectible(
    std::shared_ptr<const CollectibleConfig> self, std::shared_ptr<CollectibleProgress> progress) const {
  return std::make_unique<ShopItemCollectible>(std::move(self), std::move(progress));
}

const ShopItemCollectibleConfig& ShopItemCollectible::ItemConfig() const {
  return static_cast<const ShopItemCollectibleConfig&>(Config());
}

void ShopItemCollectible::Redraw() {
  const ItemCatalogue* items = CollectibleGrants::Items();
  const std::vector<ItemChoice> locked = items != nullptr ? items->LockedItems(ItemConfig().category)
                                                          : std::vector<ItemChoice>{};
  // Equal weights give each locked item the same chance.
  const std::vector<int> weights(locked.size(), 1);
  const int index = RandomStream::PickWeighted(Progress().randomState, Id(), weights);
  // An id of 0 means no pick, here because nothing in the category is locked.
  Progress().nextPickId = index >= 0 ? locked[static_cast<std::size_t>(index)].id : 0;
}

int ShopItemCollectible::PickedItemId() {
  const ItemCatalogue* items = CollectibleGrants::Items();
  if (items == nullptr) return 0;
  // The saved item may have been unlocked another way since it was drawn, for example bought in
  // the shop.
  if (Progress().nextPickId == 0 || !items->IsLocked(Progress().nextPickId)) Redraw();
  return Progress().nextPickId;
}

// An item is no collectible of its own, so this object stands in as the pick.
Collectible* ShopItemCollectible::NextPick() { return PickedItemId() != 0 ? this : nullptr; }

DisplayInfo ShopItemCollectible::Display() const {
  DisplayInfo display = Collectible::Display();
  const ItemCatalogue* items = CollectibleGrants::Items();
  // Being const, this draws nothing; until a pick is saved the configured look is shown.
  if (items == nullptr || Progress().nextPickId == 0) return display;
  for (const ItemChoice& choice : items->LockedItems(ItemConfig().category)) {
    if (choice.id == Progress().nextPickId && !choice.icon.empty()) display.sprite = choice.icon;
  }
  return display;
}

bool ShopItemCollectible::CanGive(int delta) const {
  const ItemCatalogue* items = CollectibleGrants::Items();
  // Each unit needs a different item, so a delta of 3 asks for three locked ones. Testing delta
  // first matters, as a negative value would convert to a huge size.
  return delta > 0 && items != nullptr &&
         items->LockedItems(ItemConfig().category).size() >= static_cast<std::size_t>(delta);
}

bool ShopItemCollectible::Give(int delta) {
  ItemCatalogue* items = CollectibleGrants::Items();
  if (items == nullptr) {
    platform::Log::Warning("Collectibles: no shop lends its items; '{}' cannot be given", Config().GetPath());
    return false;
  }
  // Checked before the first unlock, so a shortage refuses the whole claim instead of paying part
  // of it.
  if (!CanGive(delta)) return false;
  for (int unit = 0; unit < delta; ++unit) {
    const int itemId = PickedItemId();
    if (itemId == 0 || !items->Unlock(itemId)) {
      platform::Log::Warning("Collectibles: item {} of '{}' did not unlock", itemId, Config().GetPath());
      // If the third of 3 units fails, two items are already unlocked and the claim counts as
      // paid; a failure on the first unit reports false.
      return unit > 0;
    }
    // Replaces the id just unlocked, so the next offer is ready to show and to claim.
    Redraw();
  }
  return true;
}

}  // namespace Korvan::Meta::Collectibles
