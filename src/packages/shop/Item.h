/// @file Item: a shop item at run time, its authored record paired with the player's progress.
#pragma once

#include "packages/shop/ItemConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvan::Shop {

/// The player's progress on one item: purchases so far and whether it is the one in use.
struct ItemProgress {
  int configId = 0;
  double currentValue = 0.0;
  bool isUsed = false;
};

/// An item as the game sees it. Unlocked once its purchases reach the config's maximum.
struct Item {
  std::shared_ptr<const ItemConfig> config;
  ItemProgress progress;

  int Id() const { return config ? config->id : 0; }
  const std::string& Name() const;
  /// Empty for an item without a config.
  const std::vector<Label>& Tags() const;
  bool HasTag(Label label) const { return config != nullptr && config->HasTag(label); }
  bool IsUsed() const { return progress.isUsed; }
  bool IsMaxedOut() const { return config != nullptr && progress.currentValue >= config->maxValue; }
};

}  // namespace Korvan::Shop
