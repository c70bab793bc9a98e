/// @file RVModuleKinds: the module kinds by the type name a configuration gives.
#pragma once

#include "packages/meta/rvmodules/RVModule.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Korvan::Meta::RVModules {

/// Makers of modules by type name. The packages' own kinds are "GiftBox" (a weighted draw of
/// coin bundles) and "SkinOffer" (a locked skin, coins when none is left); both are plain
/// RVModules and differ by their configuration and, later, their screens.
class RVModuleKinds {
 public:
  using Maker = std::function<std::unique_ptr<RVModule>(std::shared_ptr<const RVModuleConfig>,
                                                        std::shared_ptr<RVModuleProgress>,
                                                        Collectibles::Collectible*, Collectibles::Collectible*)>;

  /// A name registered again keeps its first maker.
  static void Register(std::string type, Maker maker);
  static void RegisterBuiltIns();
  static bool Has(std::string_view type);
  /// Null for an unknown type.
  static std::unique_ptr<RVModule> Create(std::shared_ptr<const RVModuleConfig> config,
                                          std::shared_ptr<RVModuleProgress> progress,
                                          Collectibles::Collectible* reward, Collectibles::Collectible* fallback);
  /// Forgets every kind (tests).
  static void Reset();
};

}  // namespace Korvan::Meta::RVModules
