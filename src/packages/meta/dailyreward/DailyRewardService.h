/// @file DailyRewardService: builds the daily reward once the collectibles are ready.
#pragma once

#include "packages/meta/collectibles/CollectibleViewModel.h"
#include "packages/pattern/Service.h"

namespace Korvan::Meta::DailyReward {

class DailyRewardViewModel;

/// Waits for the collectibles, finds the DailyRewardViewModel, then builds a DailyReward on the
/// first stored DailyRewardProgress, fills it from the collectibles and hands it over. In
/// tester builds it offers the testing controls on the debug panel ("Daily reward": "Next
/// day", "Reset day").
class DailyRewardService : public Pattern::Service<Collectibles::CollectibleViewModel> {
 public:
  static constexpr const char* c_DebugCategory = "Daily reward";

 protected:
  void OnInitialize(Pattern::FabricRetailer& retailer) override;
  void OnInitializationComplete() override;
  void DisposeManaged() override;

 private:
  DailyRewardViewModel* m_DailyReward = nullptr;
  bool m_DebugActions = false;
};

}  // namespace Korvan::Meta::DailyReward
