/// @file DailyRewardState: where the daily reward screen is in a claim.
#pragma once

namespace Korvan::Meta::DailyReward {

/// Idle: shown, waiting for a claim; Playing: claimed; Bonus: claimed with the video bonus;
/// Completed: the collect effects finished; Hidden.
enum class DailyRewardState { Idle = 0, Playing = 1, Bonus = 2, Completed = 3, Hidden = 4 };

}  // namespace Korvan::Meta::DailyReward
