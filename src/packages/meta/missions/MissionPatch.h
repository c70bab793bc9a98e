/// @file MissionPatch: the mission board's view model and service.
#pragma once

#include "packages/pattern/FabricPatch.h"

namespace Korvan::Meta::Missions {

/// Registers one MissionViewModel and one MissionService.
class MissionPatch : public Pattern::FabricPatch {
 protected:
  void FillCollections() override;
};

}  // namespace Korvan::Meta::Missions
