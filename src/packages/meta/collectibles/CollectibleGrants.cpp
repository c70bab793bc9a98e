/// @file CollectibleGrants: the registered callbacks.
#include "packages/meta/collectibles/CollectibleGrants.h"

#include "packages/meta/collectibles/ShopItemCatalogue.h"

#include "platform/log/Log.h"

namespace Korvan::Meta::Collectibles {

namespace {
// Keeps the payout targets in one object shared by the static methods, so a reward goes to
// whatever was registered last. Items work from the start through a default catalogue, while
// currency is refused until a receiver is set.
struct Grants {
  CollectibleGrants::CurrencyReceiver currency;
  std::shared_ptr<ItemCatalogue> items = std::make_shared<ShopItemCatalogue>();
};

// Built on first use, so a caller does not depend on static initialization order.
Grants& Shared() {
  static Grants grants;
  return grants;
}
}  // namespace

void CollectibleGrants::SetCurrencyReceiver(CurrencyReceiver receiver) { Shared().currency = std::move(receiver); }

bool CollectibleGrants::GrantCurrency(const std::string& currency, int amount) {
  if (!Shared().currency) {
    platform::Log::Warning("Collectibles: no wallet takes {} {}; nothing is paid", amount, currency);
    return false;
  }
  return Shared().currency(currency, amount);
}

void CollectibleGrants::SetItemCatalogue(std::shared_ptr<ItemCatalogue> catalogue) {
  Shared().items = std::move(catalogue);
}

// The pointer does not own the catalogue: fetch it for each use, since SetItemCatalogue or Reset
// may destroy it.
ItemCatalogue* CollectibleGrants::Items() { return Shared().items.get(); }

void CollectibleGrants::Reset() { Shared() = Grants{}; }

}  // namespace Korvan::Meta::Collectibles
