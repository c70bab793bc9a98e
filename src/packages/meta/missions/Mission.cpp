/// @file Mission values and goal.
#include "packages/meta/missions/Mission.h"

#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Korvan::Meta::Missions {

// Moves a value from its base towards a goal and tells listeners through two signals, one for a
// changed value and one for being at the goal. AddValue is the ordinary path: it refuses bad
// amounts, caps the sum at the goal and then runs the goal check. ForceGoalReached jumps straight
// to the goal, and Reset returns to the base without a goal check.
Mission::Mission(std::string titleText, float goal, std::string descriptionText, float base)
    : title(std::move(titleText)),
      description(std::move(descriptionText)),
      baseValue(base),
      value(base),
      goalValue(goal) {
  CheckGoalReached();
}

void Mission::DescribeFields(platform::FieldList& fields) {
  fields.Add("id", id);
  fields.Add("eventId", eventId);
  fields.Add("keepBest", keepBest);
  fields.Add("title", title);
  fields.Add("description", description);
  fields.Add("baseValue", baseValue);
  fields.Add("value", value);
  fields.Add("goalValue", goalValue);
}

void Mission::AddValue(float toAdd) {
  if (!std::isfinite(toAdd) || toAdd < 0.0f) {
    platform::Log::Warning("Missions: '{}' cannot take {}; its value stays {}", title, toAdd, value);
    return;
  }
  // The value is left alone here; only the goal signal is raised, so listeners must bear hearing
  // it more than once.
  if (IsGoalReached()) {
    onGoaldReached.Invoke(*this);
    return;
  }
  value = std::min(goalValue, value + toAdd);
  valueChanged.Invoke(*this);
  CheckGoalReached();
}

float Mission::GetProgressValue() const {
  // Written as a negation so that a NaN goal also lands here and counts as full.
  if (!(goalValue > 0.0f)) return 1.0f;
  const float progress = value / goalValue;
  return std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
}

void Mission::CheckGoalReached() {
  if (IsGoalReached()) onGoaldReached.Invoke(*this);
}

void Mission::ForceGoalReached() {
  value = goalValue;
  valueChanged.Invoke(*this);
  onGoaldReached.Invoke(*this);
}

void Mission::Reset() {
  value = baseValue;
  valueChanged.Invoke(*this);
}

std::string Mission::ValueText() const { return fmt::format("{} / {}", value, goalValue); }

}  // namespace Korvan::Meta::Missions
