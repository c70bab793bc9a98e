/// @file DailyRewardAlgorithms arithmetic.
#include "packages/meta/dailyreward/DailyRewardAlgorithms.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Korvan::Meta::DailyReward {

namespace {

// Works out day values in wide arithmetic and narrows them to int only at the end. Both
// BasicCalculation forms count through Steps and finish in Saturate, while DayAmount works in
// float and sets its own limits.
int Saturate(long double value) {
  // The limits are tested before the cast, because converting an out-of-range floating value to
  // int is undefined.
  if (value >= static_cast<long double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<long double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

/// The day's place in its cycle (0-based) plus its cycle number.
std::int64_t Steps(int daysInCycle, int activeDays) {
  const std::int64_t dayIndex = std::max(1, activeDays) - 1;
  // Day 9 of 7-day cycles has index 8, so 8 % 7 + 8 / 7 = 2 steps, as many as day 3.
  return dayIndex % daysInCycle + dayIndex / daysInCycle;
}

}  // namespace

int DailyRewardAlgorithms::BasicCalculation(int baseValue, int dailyIncreaseValue, int daysInCycle, int activeDays) {
  const std::int64_t steps = daysInCycle <= 0 ? std::max(1, activeDays) : Steps(daysInCycle, activeDays);
  return Saturate(static_cast<long double>(baseValue) + static_cast<long double>(dailyIncreaseValue) * steps);
}

int DailyRewardAlgorithms::BasicCalculation(int baseValue, int daysInCycle, int activeDays) {
  const std::int64_t factor = daysInCycle <= 0 ? std::max(1, activeDays) : Steps(daysInCycle, activeDays) + 1;
  return Saturate(static_cast<long double>(baseValue) * factor);
}

int DailyRewardAlgorithms::DayAmount(int value, float multiplier) {
  const float product = static_cast<float>(value) * multiplier;
  // NaN would fail the comparison below and reach the cast.
  if (std::isnan(product)) return 1;
  // 2147483648 is the first float past the int range.
  if (product >= 2147483648.0f) return std::numeric_limits<int>::max();
  return std::max(1, static_cast<int>(std::trunc(std::max(product, 0.0f))));
}

}  // namespace Korvan::Meta::DailyReward
