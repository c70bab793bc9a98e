/// @file MissionService: finding the reward.
#include "packages/meta/missions/MissionService.h"

#include "packages/meta/missions/MissionViewModel.h"
#include "packages/pattern/FabricRetailer.h"
#include "platform/log/Log.h"

namespace Korvan::Meta::Missions {

// Links the collectibles to the mission board. OnInitialize looks up the board, and once the
// collectibles are ready OnInitializationComplete resolves the two configured ids and passes the
// results on. The board pointer is only borrowed, and DisposeManaged lets go of it.
void MissionService::OnInitialize(Pattern::FabricRetailer& retailer) {
  Service::OnInitialize(retailer);
  // Found, not awaited: it becomes ready only once this service hands it its data. The patch
  // registers it before this service.
  m_Missions = retailer.GetViewModel<MissionViewModel>();
}

void MissionService::OnInitializationComplete() {
  if (m_Missions == nullptr || viewModel == nullptr) return;
  const MissionConfig* config = m_Missions->Config();
  Collectibles::Collectible* reward = nullptr;
  Collectibles::Collectible* fallback = nullptr;
  if (config != nullptr) {
    reward = viewModel->GetCollectible(config->WeightedRandomCollectibleId);
    fallback = viewModel->GetCollectible(config->fallbackId);
    if (reward == nullptr) {
      platform::Log::Error("Missions: '{}' names reward {}, which is no collectible; missions pay the fallback",
                           config->GetPath(), config->WeightedRandomCollectibleId);
    }
    if (fallback == nullptr) {
      platform::Log::Warning("Missions: '{}' names fallback {}, which is no collectible", config->GetPath(),
                             config->fallbackId);
    }
  }
  // Called even when there is no config or both lookups gave null, because this call is what
  // completes the board's initialization and releases the waiting reports.
  m_Missions->FillCollectible(reward, fallback);
}

void MissionService::DisposeManaged() {
  m_Missions = nullptr;
  Service::DisposeManaged();
}

}  // namespace Korvan::Meta::Missions
