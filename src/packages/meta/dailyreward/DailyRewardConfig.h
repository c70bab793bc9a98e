/// @file DailyRewardConfig: the authored cycle of daily rewards.
#pragma once

#include "packages/meta/collectibles/CompositeCollectible.h"

#include <vector>

namespace Korvan::Meta::DailyReward {

/// A composite whose `collectiblesIds` are the N day rewards in day order and whose `labels`
/// mark the item rewards (their amount is an item count, not a day value).
class DailyRewardConfig : public Collectibles::CompositeCollectibleConfig {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void OnValidate() override;
  std::shared_ptr<Data::Progress> CreateProgress() const override;
  /// Null: the daily reward service builds it on its own progress.
  std::unique_ptr<Collectibles::Collectible> CreateCollectible(
      std::shared_ptr<const Collectibles::CollectibleConfig> self,
      std::shared_ptr<Collectibles::CollectibleProgress> progress) const override;

  int FallbackId() const { return fallbackId; }
  /// Multiplier of day `dayIndex` of the cycle (0-based); 1 past the end of the list.
  float MultiplierOf(int dayIndex) const;

  /// Multiplier of a claim made with a rewarded video.
  int rvMultiplier = 1;
  /// Per day of the cycle: multiplier of the day's value, or the item count for tagged items.
  std::vector<float> collectibleMultiplier;
  int baseValue = 30;
  int dailyIncreaseValue = 30;
  /// The collectible paid when a day's reward is missing or has nothing left to give.
  int fallbackId = 0;
};

}  // namespace Korvan::Meta::DailyReward
