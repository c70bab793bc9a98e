/// @file DailyRewardConfig fields and checks.
#include "packages/meta/dailyreward/DailyRewardConfig.h"

#include "packages/meta/dailyreward/DailyRewardProgress.h"
#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

#include <cmath>

namespace Korvan::Meta::DailyReward {

// Describes the authored fields, repairs multipliers that could not be paid and looks up the
// multiplier of a day. OnValidate changes the configuration in place, so the model later reads the
// corrected values. The progress is created here, but the collectible is not.
void DailyRewardConfig::DescribeFields(platform::FieldList& fields) {
  CompositeCollectibleConfig::DescribeFields(fields);
  fields.Add("rvMultiplier", rvMultiplier);
  fields.Add("collectibleMultiplier", collectibleMultiplier);
  fields.Add("baseValue", baseValue);
  fields.Add("dailyIncreaseValue", dailyIncreaseValue);
  fields.Add("fallbackId", fallbackId);
}

void DailyRewardConfig::OnValidate() {
  // An empty list is only logged; DailyReward::SetContent then builds no days.
  if (collectiblesIds.empty()) platform::Log::Error("{}: a daily reward needs at least one day", GetPath());
  if (rvMultiplier < 1) {
    platform::Log::Warning("{}: rvMultiplier {} would take from a claim; it is 1", GetPath(), rvMultiplier);
    rvMultiplier = 1;
  }
  for (std::size_t day = 0; day < collectibleMultiplier.size(); ++day) {
    float& multiplier = collectibleMultiplier[day];
    // NaN compares false with 0, so it needs the finite check. Zero passes, and DayAmount later
    // raises the result to at least 1.
    if (!std::isfinite(multiplier) || multiplier < 0.0f) {
      platform::Log::Warning("{}: the multiplier {} of day {} cannot be; it is 1", GetPath(), multiplier, day + 1);
      multiplier = 1.0f;
    }
  }
  if (collectibleMultiplier.size() > collectiblesIds.size()) {
    platform::Log::Warning("{}: {} multipliers for {} days; the extra ones are not used", GetPath(),
                           collectibleMultiplier.size(), collectiblesIds.size());
  }
}

std::shared_ptr<Data::Progress> DailyRewardConfig::CreateProgress() const {
  return std::make_shared<DailyRewardProgress>();
}

std::unique_ptr<Collectibles::Collectible> DailyRewardConfig::CreateCollectible(
    std::shared_ptr<const Collectibles::CollectibleConfig>, std::shared_ptr<Collectibles::CollectibleProgress>) const {
  return nullptr;
}

float DailyRewardConfig::MultiplierOf(int dayIndex) const {
  // The list may be shorter than the cycle: with {1, 2}, index 1 gives 2 and index 2 gives 1.
  if (dayIndex < 0 || static_cast<std::size_t>(dayIndex) >= collectibleMultiplier.size()) return 1.0f;
  return collectibleMultiplier[static_cast<std::size_t>(dayIndex)];
}

}  // namespace Korvan::Meta::DailyReward
