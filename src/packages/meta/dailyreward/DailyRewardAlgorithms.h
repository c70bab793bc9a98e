/// @file DailyRewardAlgorithms: the value of a login day.
#pragma once

namespace Korvan::Meta::DailyReward {

/// Day values of the daily reward, held to the int range.
class DailyRewardAlgorithms {
 public:
  /// Day `activeDays` (from 1; less counts as 1) of cycles of `daysInCycle`: each day of a
  /// cycle adds one increase and each new cycle starts one increase higher:
  /// base + increase × (((d − 1) mod N) + floor((d − 1) / N)); base + increase × d when N = 0.
  static int BasicCalculation(int baseValue, int dailyIncreaseValue, int daysInCycle, int activeDays);
  /// The same without an increase: base × ((d − 1) mod N + 1 + floor((d − 1) / N)); base × d
  /// when N = 0.
  static int BasicCalculation(int baseValue, int daysInCycle, int activeDays);
  /// A day value times a day multiplier in single precision (30 × 0.7 is 21, as in float),
  /// cut to a whole number, at least 1 and at most the largest int.
  static int DayAmount(int value, float multiplier);
};

}  // namespace Korvan::Meta::DailyReward
