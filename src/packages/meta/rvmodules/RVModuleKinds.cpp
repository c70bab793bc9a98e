/// @file RVModuleKinds registry.
#include "packages/meta/rvmodules/RVModuleKinds.h"

#include <map>

namespace Korvan::Meta::RVModules {

namespace {
// Holds one table from type name to maker, and builds a module by looking up its configuration's
// type there. The table is a local static made on first use, so it exists whenever the first
// registration comes. A kind must be registered before Create is asked for it.
std::map<std::string, RVModuleKinds::Maker, std::less<>>& Kinds() {
  static std::map<std::string, RVModuleKinds::Maker, std::less<>> kinds;
  return kinds;
}

std::unique_ptr<RVModule> MakePlain(std::shared_ptr<const RVModuleConfig> config, std::shared_ptr<RVModuleProgress> progress,
                                    Collectibles::Collectible* reward, Collectibles::Collectible* fallback) {
  return std::make_unique<RVModule>(std::move(config), std::move(progress), reward, fallback);
}
}  // namespace

void RVModuleKinds::Register(std::string type, Maker maker) {
  // An empty maker is dropped, because calling an empty std::function throws.
  if (maker) Kinds().try_emplace(std::move(type), std::move(maker));
}

void RVModuleKinds::RegisterBuiltIns() {
  Register("GiftBox", MakePlain);
  Register("SkinOffer", MakePlain);
}

// The transparent std::less<> lets find take the string_view without building a string.
bool RVModuleKinds::Has(std::string_view type) { return Kinds().find(type) != Kinds().end(); }

std::unique_ptr<RVModule> RVModuleKinds::Create(std::shared_ptr<const RVModuleConfig> config,
                                                std::shared_ptr<RVModuleProgress> progress,
                                                Collectibles::Collectible* reward, Collectibles::Collectible* fallback) {
  if (config == nullptr) return nullptr;
  const auto found = Kinds().find(config->type);
  if (found == Kinds().end()) return nullptr;
  // config is moved only here, after its type has been read for the lookup.
  return found->second(std::move(config), std::move(progress), reward, fallback);
}

void RVModuleKinds::Reset() { Kinds().clear(); }

}  // namespace Korvan::Meta::RVModules
