/// @file MissionPatch contents.
#include "packages/meta/missions/MissionPatch.h"

#include "packages/meta/missions/MissionService.h"
#include "packages/meta/missions/MissionViewModel.h"

namespace Korvan::Meta::Missions {

// Registers the view model ahead of the service, because the service looks it up in its own
// OnInitialize.
void MissionPatch::FillCollections() {
  Add(std::make_shared<MissionViewModel>());
  Add(std::make_shared<MissionService>());
}

}  // namespace Korvan::Meta::Missions
