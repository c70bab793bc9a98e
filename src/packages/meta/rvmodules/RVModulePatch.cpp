/// @file RVModulePatch contents.
#include "packages/meta/rvmodules/RVModulePatch.h"

#include "packages/meta/rvmodules/RVModuleService.h"
#include "packages/meta/rvmodules/RVModuleViewModel.h"

namespace Korvan::Meta::RVModules {

// Adds the view model before the service, because the service looks it up while it is being
// initialised.
void RVModulePatch::FillCollections() {
  Add(std::make_shared<RVModuleViewModel>());
  Add(std::make_shared<RVModuleService>());
}

}  // namespace Korvan::Meta::RVModules
