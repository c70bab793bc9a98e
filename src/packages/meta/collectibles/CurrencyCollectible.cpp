/// @file CurrencyCollectible: paying into the wallet.
#include "packages/meta/collectibles/CurrencyCollectible.h"

#include "packages/meta/collectibles/CollectibleGrants.h"
#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

#include <algorithm>
#include <limits>

namespace Korvan::Meta::Collectibles {

// Turns collected units into a currency amount and hands it to the registered wallet. OnValidate
// raises a unit value below 1, ValueOf multiplies and caps, and Give passes on the wallet's
// answer, so a refused payment is reported as not given.
void CurrencyCollectibleConfig::DescribeFields(platform::FieldList& fields) {
  CollectibleConfig::DescribeFields(fields);
  fields.Add("currency", currency);
  fields.Add("unitValue", unitValue);
}

void CurrencyCollectibleConfig::OnValidate() {
  if (unitValue < 1) {
    platform::Log::Warning("{}: a unit value of {} pays nothing; it is 1", GetPath(), unitValue);
    unitValue = 1;
  }
}

std::unique_ptr<Collectible> CurrencyCollectibleConfig::CreateCollectible(
    std::shared_ptr<const CollectibleConfig> self, std::shared_ptr<CollectibleProgress> progress) const {
  return std::make_unique<CurrencyCollectible>(std::move(self), std::move(progress));
}

const CurrencyCollectibleConfig& CurrencyCollectible::CurrencyConfig() const {
  return static_cast<const CurrencyCollectibleConfig&>(Config());
}

long long CurrencyCollectible::ValueOf(int delta) const {
  // The product is formed in long long because it can exceed int: 2,000,000 units at 2,000 each
  // make 4,000,000,000, which is held to 2,147,483,647.
  return std::min(static_cast<long long>(delta) * CurrencyConfig().unitValue,
                  static_cast<long long>(std::numeric_limits<int>::max()));
}

bool CurrencyCollectible::Give(int delta) {
  // For a positive delta the cap in ValueOf lets this narrowing keep the exact amount.
  return CollectibleGrants::GrantCurrency(CurrencyConfig().currency, static_cast<int>(ValueOf(delta)));
}

}  // namespace Korvan::Meta::Collectibles
