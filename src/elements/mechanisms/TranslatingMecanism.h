/// @file TranslatingMecanism: a platform that slides from its start by a set offset.
#pragma once

#include "elements/mechanisms/TweeningMecanism.h"

#include <glm/vec2.hpp>

/// Slides between where it stood at creation and that point plus m_MovementTarget (turned and
/// scaled with the object as authored). The end point is worked out again every physics step,
/// so a platform on a moving parent keeps its path relative to the parent.
class TranslatingMecanism : public TweeningMecanism {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void OnAwake() override;

  /// The start and end points in the world now.
  glm::vec2 StartPoint() const;
  glm::vec2 EndPoint() const;

  // --- Authored --------------------------------------------------------------------------------
  glm::vec2 m_MovementTarget{0.0f, 3.0f};
  bool m_UseRotation = true;
  bool m_UseScale = false;

  // --- Run time --------------------------------------------------------------------------------
  glm::vec2 m_TargetPos{0.0f};

 protected:
  void ApplyMovement(float value) override;
};
