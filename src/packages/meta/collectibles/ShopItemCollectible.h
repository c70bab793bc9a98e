/// @file ShopItemCollectible: a locked shop item (a skin) of a category, unlocked as a reward.
#pragma once

#include "packages/meta/collectibles/Collectible.h"

namespace Korvan::Meta::Collectibles {

/// Which category of the shop the item is drawn from.
class ShopItemCollectibleConfig : public CollectibleConfig {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  std::unique_ptr<Collectible> CreateCollectible(std::shared_ptr<const CollectibleConfig> self,
                                                 std::shared_ptr<CollectibleProgress> progress) const override;

  Shop::Label category = Shop::Label::Structure;
};

/// A random kind over the catalogue's locked items of its category (CollectibleGrants::Items):
/// the next item is drawn on its own stream and kept (its id in `nextPickId`) until it is
/// unlocked, here or elsewhere. Its next pick is itself while a locked item is left, none
/// after, so the caller pays a fallback instead. Each unit collected unlocks one item.
class ShopItemCollectible : public Collectible {
 public:
  using Collectible::Collectible;

  bool IsRandom() const override { return true; }
  Collectible* NextPick() override;
  /// The picked item's icon (the configured picture when none is picked).
  DisplayInfo Display() const override;
  /// The item the next unit unlocks; 0 for none.
  int PickedItemId();

 protected:
  bool CanGive(int delta) const override;
  bool Give(int delta) override;

 private:
  const ShopItemCollectibleConfig& ItemConfig() const;
  void Redraw();
};

}  // namespace Korvan::Meta::Collectibles
