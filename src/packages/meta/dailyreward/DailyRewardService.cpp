/// @file DailyRewardService: building the model, and the testing controls.
#include "packages/meta/dailyreward/DailyRewardService.h"

#include "packages/data/DataStore.h"
#include "packages/pattern/FabricRetailer.h"
#include "packages/meta/dailyreward/DailyRewardViewModel.h"
#include "platform/debug/panel/DebugPanel.h"
#include "platform/log/Log.h"

namespace Korvan::Meta::DailyReward {

// Connects the collectibles to the daily reward's view model. Initialization finds that view
// model; completion takes the first stored progress and its configuration, builds and fills the
// model, and hands it over. Disposal removes the testing controls before it forgets the view
// model.
void DailyRewardService::OnInitialize(Pattern::FabricRetailer& retailer) {
  Service::OnInitialize(retailer);
  // Found, not awaited: it becomes ready only once this service hands it its data. The patch
  // registers it before this service.
  m_DailyReward = retailer.GetViewModel<DailyRewardViewModel>();
}

void DailyRewardService::OnInitializationComplete() {
  if (m_DailyReward == nullptr || viewModel == nullptr) return;
  const auto progresses = Data::DataStore::GetProgresses<DailyRewardProgress>();
  std::shared_ptr<const DailyRewardConfig> config =
      progresses.empty() ? nullptr : Data::DataStore::GetConfig<DailyRewardConfig>(progresses.front()->configId);
  if (config == nullptr) {
    platform::Log::Warning("DailyReward: no daily reward is configured");
    // Handing over null still makes the view model ready, with nothing to claim.
    m_DailyReward->SetModel(nullptr);
    return;
  }
  auto model = std::make_unique<DailyReward>(config, progresses.front());
  // Filled before the handover, since SetModel completes the view model's initialization and its
  // readers would otherwise find no days.
  model->Fill(viewModel->Lookup());
  m_DailyReward->SetModel(std::move(model));
#if LINKSPIRE_TESTER
  // The actions capture this plain pointer rather than the service, and DisposeManaged removes
  // them from the panel.
  DailyRewardViewModel* dailyReward = m_DailyReward;
  platform::DebugPanel::AddAction(c_DebugCategory, "Next day", [dailyReward] { dailyReward->NextDay(); });
  platform::DebugPanel::AddAction(c_DebugCategory, "Reset day", [dailyReward] { dailyReward->ResetDailyReward(); });
  m_DebugActions = true;
#endif
}

void DailyRewardService::DisposeManaged() {
  if (m_DebugActions) platform::DebugPanel::RemoveCategory(c_DebugCategory);
  m_DebugActions = false;
  m_DailyReward = nullptr;
  Service::DisposeManaged();
}

}  // namespace Korvan::Meta::DailyReward
