/// @file DailyRewardProgress: the player's place in the daily rewards.
#pragma once

#include "packages/meta/collectibles/CollectibleProgress.h"

namespace Korvan::Meta::DailyReward {

/// `amount` counts the days collected; `currentLoginDay` is the login day reached (1 on the
/// first counted day, 0 before).
class DailyRewardProgress : public Collectibles::CollectibleProgress {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  std::string TypeName() const override { return "DailyRewardProgress"; }
  void Reset() override;
  void Validate(std::string_view where) override;

  /// Times the screen was shown.
  int moduleOpenCount = 0;
  int currentLoginDay = 0;
  /// The time service's session in which the login day was last looked at: once a session.
  int loginCheckSession = 0;
};

}  // namespace Korvan::Meta::DailyReward
