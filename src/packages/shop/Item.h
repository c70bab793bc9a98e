/// @file Item: a shop item at run time, its authored record paired with the player's progress.
#pragma once

#include "packages/shop/ItemConfig.h"
#include "packages/shop/ItemProgress.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvan::Shop {

/// An item as the game sees it. Unlocked once its purchases reach the config's maximum, locked
/// until then. Items of the shop's model live for the run at fixed addresses, so the game may
/// keep pointers to them.
struct Item {
  std::shared_ptr<const ItemConfig> config;
  ItemProgress progress;

  /// 0 for an item without a config.
  int Id() const { return config ? config->id : 0; }
  const std::string& Name() const;
  /// Empty for an item without a config.
  const std::vector<Label>& Tags() const;
  const std::string& Icon() const;
  bool HasTag(Label label) const { return config != nullptr && config->HasTag(label); }
  double BaseAmount() const { return config ? config->baseValue : 0.0; }
  double MaxAmount() const { return config ? config->maxValue : 1.0; }
  bool Enable() const { return config != nullptr && config->enable; }
  /// Purchases so far.
  double Amount() const { return progress.currentValue; }
  void SetAmount(double amount) { progress.currentValue = amount; }
  bool IsUsed() const { return progress.isUsed; }
  void SetIsUsed(bool used) { progress.isUsed = used; }
  bool IsMaxedOut() const { return config != nullptr && progress.currentValue >= config->maxValue; }
  /// The same as IsMaxedOut, in the shop's words.
  bool IsUnlocked() const { return IsMaxedOut(); }
};

}  // namespace Korvan::Shop
