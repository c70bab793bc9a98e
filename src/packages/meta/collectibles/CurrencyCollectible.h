/// @file CurrencyCollectible: coins (or another currency) paid into the game's wallet.
#pragma once

#include "packages/meta/collectibles/Collectible.h"

#include <string>

namespace Korvan::Meta::Collectibles {

/// A currency reward as authored: which currency, and how much one unit is worth.
class CurrencyCollectibleConfig : public CollectibleConfig {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void OnValidate() override;
  std::unique_ptr<Collectible> CreateCollectible(std::shared_ptr<const CollectibleConfig> self,
                                                 std::shared_ptr<CollectibleProgress> progress) const override;

  std::string currency = "Coin";
  /// Currency paid per unit collected (1 for a daily reward counted in coins).
  int unitValue = 1;
};

/// Pays units × unitValue (held to the largest int) through CollectibleGrants.
class CurrencyCollectible : public Collectible {
 public:
  using Collectible::Collectible;

  const CurrencyCollectibleConfig& CurrencyConfig() const;
  /// Currency paid for `delta` units.
  long long ValueOf(int delta) const;

 protected:
  bool Give(int delta) override;
};

}  // namespace Korvan::Meta::Collectibles
