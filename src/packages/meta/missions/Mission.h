/// @file Mission: one task of the mission board: a value climbing to a goal.
#pragma once

#include "platform/scene/Signal.h"

#include <string>

namespace platform {
class FieldList;
}

namespace Korvan::Meta::Missions {

/// A mission as stored: its id (kept by screens and by the store across a reordered
/// catalogue), the game event that feeds it, its texts and its values. `onGoaldReached` is
/// raised whenever value is added to a mission at its goal (and when it reaches it).
class Mission {
 public:
  Mission() = default;
  /// value = base value.
  Mission(std::string title, float goalValue, std::string description, float baseValue);
  Mission(const Mission&) = delete;
  Mission& operator=(const Mission&) = delete;

  void DescribeFields(platform::FieldList& fields);

  const std::string& Title() const { return title; }
  const std::string& Description() const { return description; }
  float Value() const { return value; }
  float GoalValue() const { return goalValue; }
  float BaseValue() const { return baseValue; }
  bool IsGoalReached() const { return value >= goalValue; }

  /// At the goal already: raises onGoaldReached; otherwise adds (up to the goal) and raises it
  /// when the goal is reached. A negative or non-finite amount is refused (logged).
  void AddValue(float toAdd);
  /// Value over goal, at most 1; 1 for a goal of 0 or less, never NaN.
  float GetProgressValue() const;
  /// Raises onGoaldReached when the goal is reached.
  void CheckGoalReached();
  /// Value = goal, and onGoaldReached.
  void ForceGoalReached();
  /// Value = base value.
  void Reset();
  /// "value / goal" with the numbers' shortest form ("2.5 / 10").
  std::string ValueText() const;

  platform::Signal<Mission&> onGoaldReached;
  /// The value changed.
  platform::Signal<Mission&> valueChanged;

  int id = 0;
  /// The game event whose amounts feed it (MissionTracker::Report), empty for none.
  std::string eventId;
  /// The value is the best amount reported, not their sum (a best height).
  bool keepBest = false;
  std::string title;
  std::string description;
  float baseValue = 0.0f;
  float value = 0.0f;
  float goalValue = 1.0f;
};

}  // namespace Korvan::Meta::Missions
