/// @file RVModuleService: makes the configured rewarded-video modules.
#pragma once

#include "packages/meta/collectibles/CollectibleViewModel.h"
#include "packages/pattern/Service.h"

namespace Korvan::Meta::RVModules {

class RVModuleViewModel;

/// Once the collectibles are ready, for the RVModuleViewModel: one module per stored
/// RVModuleProgress, in order, of the kind its configuration names, over the collectible it
/// names. A kind or reward that does not exist is logged and makes no module.
class RVModuleService : public Pattern::Service<Collectibles::CollectibleViewModel> {
 protected:
  void OnInitialize(Pattern::FabricRetailer& retailer) override;
  void OnInitializationComplete() override;
  void DisposeManaged() override;

 private:
  RVModuleViewModel* m_Modules = nullptr;
};

}  // namespace Korvan::Meta::RVModules
