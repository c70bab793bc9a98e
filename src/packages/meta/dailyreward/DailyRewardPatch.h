/// @file DailyRewardPatch: the daily reward's view model and service.
#pragma once

#include "packages/pattern/FabricPatch.h"

namespace Korvan::Meta::DailyReward {

/// Registers one DailyRewardViewModel (state Hidden) and one DailyRewardService.
class DailyRewardPatch : public Pattern::FabricPatch {
 protected:
  void FillCollections() override;
};

}  // namespace Korvan::Meta::DailyReward
