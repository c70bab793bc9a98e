/// @file MinMaxValueBasedOnRequirement: a value between two bounds driven by a requirement.
#pragma once

#include "platform/math/AnimationCurve.h"

#include <glm/vec2.hpp>

namespace platform {
class FieldList;
}

/// Maps a requirement (a level index, a height) to a value: the requirement's place between its
/// minimum and maximum, shaped by a curve on [0, 1], picks a value between the value bounds.
struct MinMaxValueBasedOnRequirement {
  /// x: minimum value, y: maximum value.
  glm::vec2 m_MinMaxValue{0.0f, 1.0f};
  /// x: minimum requirement, y: maximum requirement.
  glm::vec2 m_MinMaxRequirement{0.0f, 1.0f};
  platform::AnimationCurve m_Curve = platform::AnimationCurve::Linear(0, 0, 1, 1);

  void DescribeFields(platform::FieldList& fields);

  /// clamp((x − min requirement) / (max requirement − min requirement), 0, 1); with equal
  /// requirement bounds, 1 at or above them and 0 below.
  float GetPercent(float requirement) const;
  /// min value + (max value − min value) × clamp(curve(GetPercent(x)), 0, 1).
  float GetValue(float requirement) const;
  float GetMaxValue() const { return m_MinMaxValue.y; }
  float GetMaxRequirement() const { return m_MinMaxRequirement.y; }
};
