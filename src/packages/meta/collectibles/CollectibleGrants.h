/// @file CollectibleGrants: where collected rewards are paid: callbacks the game registers.
#pragma once

#include "packages/meta/collectibles/ItemCatalogue.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvan::Meta::Collectibles {

/// The game's side of a payout: it adds coins to its wallet, and item rewards unlock the shop's
/// items (a ShopItemCatalogue over the shop's facade unless another catalogue is set). Until
/// the wallet is set, currency rewards cannot be paid (logged), so nothing is counted as
/// collected.
class CollectibleGrants {
 public:
  /// (currency name, amount) → whether it was added.
  using CurrencyReceiver = std::function<bool(const std::string& currency, int amount)>;

  static void SetCurrencyReceiver(CurrencyReceiver receiver);
  static bool GrantCurrency(const std::string& currency, int amount);

  /// Null: no items at all.
  static void SetItemCatalogue(std::shared_ptr<ItemCatalogue> catalogue);
  static ItemCatalogue* Items();

  /// Back to no wallet and the shop's items (tests).
  static void Reset();
};

}  // namespace Korvan::Meta::Collectibles
