/// @file DailyReward: the cycle of login rewards, the current day and its claim.
#pragma once

#include "packages/meta/collectibles/CompositeCollectible.h"
#include "packages/meta/dailyreward/DailyRewardConfig.h"
#include "packages/meta/dailyreward/DailyRewardProgress.h"
#include "packages/meta/dailyreward/DayContent.h"

#include <optional>
#include <vector>

namespace Korvan::Meta::DailyReward {

/// The composite of the N day rewards over the player's DailyRewardProgress. Each login day
/// unlocks one reward; a day becomes available only once the one before was collected, on the
/// first session of a later day (or the second session of the very first day), looked at
/// once per session of the time service.
///
/// The cycle shown holds the days CycleBaseDayNumber + 1 … + N; before the first login day
/// it shows days 1 … N with none current. A day's reward is its slot's member (one slot per
/// configured id), its next pick for a random kind, or the fallback when the slot is empty or
/// the draw has nothing to give; its amount is the day value times the day's multiplier
/// (DailyRewardAlgorithms::DayAmount), or the multiplier as an item count for a reward
/// sharing a tag with the configuration's labels.
class DailyReward : public Collectibles::CompositeCollectible {
 public:
  DailyReward(std::shared_ptr<const DailyRewardConfig> config, std::shared_ptr<DailyRewardProgress> progress);

  /// Takes the members and the fallback, then looks at the login day and builds the cycle.
  void Fill(const Lookup& lookup);
  /// The next login day, when today's is collected and the time service's counts allow it.
  bool TryIncreaseCurrentLoginDay();
  /// Rebuilds the current cycle's day contents.
  void SetContent();

  /// Today's claim: nothing when already collected. Pays today's reward (amount × delta) and
  /// then counts the day; a reward that cannot be paid falls back once. False when nothing was
  /// claimed.
  bool CollectDelta(int delta, bool isSoftCollect) override;

  const std::vector<DayContent>& DayContents() const { return m_DayContents; }
  /// Index of the current login day in DayContents; -1 before the first login day.
  int CurrentDayIndex() const { return m_CurrentDayIndex; }
  /// The login day just before the cycle shown: 0, N, 2N, …
  int CycleBaseDayNumber() const { return m_CycleBaseDayNumber; }
  int NumberOfDays() const { return static_cast<int>(RewardConfig().collectiblesIds.size()); }
  Collectibles::Collectible* Fallback() const { return m_Fallback; }
  int CurrentLoginDay() const { return RewardProgress().currentLoginDay; }
  int ModuleOpenCount() const { return RewardProgress().moduleOpenCount; }
  DailyRewardProgress& RewardProgress() const { return static_cast<DailyRewardProgress&>(Progress()); }
  const DailyRewardConfig& RewardConfig() const { return static_cast<const DailyRewardConfig&>(Config()); }
  /// Today's reward is taken (or there is no login day yet).
  bool IsMaxedOut() const { return Amount() >= CurrentLoginDay(); }
  /// Today's content; none before the first login day.
  std::optional<DayContent> TodayContent() const;

 private:
  DayContent ContentOf(int day);
  /// Pays `units` of `reward`; false when it could not be paid.
  bool Pay(Collectibles::Collectible* reward, int units);

  std::vector<DayContent> m_DayContents;
  Collectibles::Collectible* m_Fallback = nullptr;
  int m_CurrentDayIndex = -1;
  int m_CycleBaseDayNumber = 0;
};

}  // namespace Korvan::Meta::DailyReward
