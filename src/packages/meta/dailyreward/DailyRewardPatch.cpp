/// @file DailyRewardPatch contents.
#include "packages/meta/dailyreward/DailyRewardPatch.h"

#include "packages/meta/dailyreward/DailyRewardService.h"
#include "packages/meta/dailyreward/DailyRewardViewModel.h"

namespace Korvan::Meta::DailyReward {

// Adds the view model before the service, because the service looks it up while initializing and
// does not wait for it.
void DailyRewardPatch::FillCollections() {
  Add(std::make_shared<DailyRewardViewModel>());
  Add(std::make_shared<DailyRewardService>());
}

}  // namespace Korvan::Meta::DailyReward
