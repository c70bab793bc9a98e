/// @file RVModulePatch: the rewarded-video modules' view model and service.
#pragma once

#include "packages/pattern/FabricPatch.h"

namespace Korvan::Meta::RVModules {

/// Registers one RVModuleViewModel and one RVModuleService.
class RVModulePatch : public Pattern::FabricPatch {
 protected:
  void FillCollections() override;
};

}  // namespace Korvan::Meta::RVModules
