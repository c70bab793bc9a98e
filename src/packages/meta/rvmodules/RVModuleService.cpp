/// @file RVModuleService: building the modules.
#include "packages/meta/rvmodules/RVModuleService.h"

#include "packages/data/DataStore.h"
#include "packages/pattern/FabricRetailer.h"
#include "packages/meta/rvmodules/RVModuleKinds.h"
#include "packages/meta/rvmodules/RVModuleViewModel.h"
#include "platform/log/Log.h"

namespace Korvan::Meta::RVModules {

// Turns stored progress records into modules and hands them over in one call. OnInitialize finds
// the receiving view model; OnInitializationComplete then joins each progress to its configuration
// and collectibles, leaves out those that cannot work and passes the rest to SetModules.
void RVModuleService::OnInitialize(Pattern::FabricRetailer& retailer) {
  Service::OnInitialize(retailer);
  // Found, not awaited: it becomes ready only once this service hands it its data. The patch
  // registers it before this service.
  m_Modules = retailer.GetViewModel<RVModuleViewModel>();
}

void RVModuleService::OnInitializationComplete() {
  if (m_Modules == nullptr || viewModel == nullptr) return;
  std::vector<std::unique_ptr<RVModule>> modules;
  for (const std::shared_ptr<RVModuleProgress>& progress : Data::DataStore::GetProgresses<RVModuleProgress>()) {
    const std::shared_ptr<RVModuleConfig> config = Data::DataStore::GetConfig<RVModuleConfig>(progress->configId);
    if (config == nullptr) continue;
    // Tested before Create, which returns null for an unknown kind; a null entry in the list would
    // be dereferenced by the view model's search.
    if (!RVModuleKinds::Has(config->type)) {
      platform::Log::Error("RVModules: '{}' names the kind '{}', which does not exist; it makes no module",
                           config->GetPath(), config->type);
      continue;
    }
    Collectibles::Collectible* reward = viewModel->GetCollectible(config->RandomCollectibleId);
    if (reward == nullptr) {
      platform::Log::Error("RVModules: '{}' names reward {}, which is no collectible; it makes no module",
                           config->GetPath(), config->RandomCollectibleId);
      continue;
    }
    // An id of 0 means no fallback and stays silent. Any other id that finds nothing only warns,
    // since the module can still pay its reward.
    Collectibles::Collectible* fallback = config->fallbackId != 0 ? viewModel->GetCollectible(config->fallbackId) : nullptr;
    if (config->fallbackId != 0 && fallback == nullptr) {
      platform::Log::Warning("RVModules: '{}' names fallback {}, which is no collectible", config->GetPath(),
                             config->fallbackId);
    }
    modules.push_back(RVModuleKinds::Create(config, progress, reward, fallback));
  }
  // Called even when the list is empty, since this call is what makes the view model ready.
  m_Modules->SetModules(std::move(modules));
}

void RVModuleService::DisposeManaged() {
  m_Modules = nullptr;
  Service::DisposeManaged();
}

}  // namespace Korvan::Meta::RVModules
