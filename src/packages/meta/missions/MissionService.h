/// @file MissionService: hands the mission board its reward once the collectibles are ready.
#pragma once

#include "packages/meta/collectibles/CollectibleViewModel.h"
#include "packages/pattern/Service.h"

namespace Korvan::Meta::Missions {

class MissionViewModel;

/// Waits for the collectibles, finds the MissionViewModel, then gives the board the collectible
/// named by WeightedRandomCollectibleId (an id that names nothing is logged, and the board's
/// fallback pays instead) and the fallback.
class MissionService : public Pattern::Service<Collectibles::CollectibleViewModel> {
 protected:
  void OnInitialize(Pattern::FabricRetailer& retailer) override;
  void OnInitializationComplete() override;
  void DisposeManaged() override;

 private:
  MissionViewModel* m_Missions = nullptr;
};

}  // namespace Korvan::Meta::Missions
