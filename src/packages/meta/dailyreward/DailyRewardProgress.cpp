/// @file DailyRewardProgress fields and checks.
#include "packages/meta/dailyreward/DailyRewardProgress.h"

#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

namespace Korvan::Meta::DailyReward {

// Describes, clears and repairs the login counters on top of the base progress, with each method
// calling its base first. Validate settles the login day before it holds the collected amount to
// it.
void DailyRewardProgress::DescribeFields(platform::FieldList& fields) {
  CollectibleProgress::DescribeFields(fields);
  fields.Add("moduleOpenCount", moduleOpenCount);
  fields.Add("currentLoginDay", currentLoginDay);
  fields.Add("loginCheckSession", loginCheckSession);
}

void DailyRewardProgress::Reset() {
  CollectibleProgress::Reset();
  moduleOpenCount = 0;
  currentLoginDay = 0;
  // A session equal to this mark is skipped, so clearing it lets the current one be looked at
  // again.
  loginCheckSession = 0;
}

void DailyRewardProgress::Validate(std::string_view where) {
  CollectibleProgress::Validate(where);
  if (currentLoginDay < 0) {
    platform::Log::Warning("{}: login day {} cannot be; it is 0", where, currentLoginDay);
    currentLoginDay = 0;
  }
  // Collected days never run ahead of the login day.
  if (amount > currentLoginDay) {
    platform::Log::Warning("{}: {} days collected of {} reached; the count is held to the login day", where,
                           amount, currentLoginDay);
    // With 5 collected at login day 3, days 4 and 5 would otherwise count as already taken when
    // reached.
    amount = currentLoginDay;
  }
  if (moduleOpenCount < 0) moduleOpenCount = 0;
  if (loginCheckSession < 0) loginCheckSession = 0;
}

}  // namespace Korvan::Meta::DailyReward
