/// @file TranslatingMecanism: a platform that slides from its start by a set offset.
#pragma once

#include "elements/mechanisms/TweeningMecanism.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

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
  glm::vec2 m_InitialPos{0.0f};
  glm::quat m_InitialRot{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 m_InitialScale{1.0f};
  glm::vec2 m_TargetPos{0.0f};

 protected:
  void ApplyMovement(float value) override;

 private:
  bool m_Parented = false;
};
