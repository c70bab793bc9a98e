/// @file RotatingMecanism: an arm that turns in place or swings round a pivot.
#pragma once

#include "elements/mechanisms/TweeningMecanism.h"

#include <glm/vec2.hpp>

/// Turns by m_TargetAngle over its run. With a pivot offset the object orbits the pivot (and,
/// unless m_FreezeSelfRotation, turns with its orbit); with a (0, 0) offset it turns in place
/// and never moves. Destinations are worked out again every physics step.
class RotatingMecanism : public TweeningMecanism {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void OnAwake() override;

  // --- Authored --------------------------------------------------------------------------------
  /// Degrees.
  float m_TargetAngle = 90.0f;
  /// The target angle is relative to the initial angle.
  bool m_RotateLocally = true;
  /// The object keeps its own orientation while it orbits.
  bool m_FreezeSelfRotation = false;
  /// Offset of the pivot from the object.
  glm::vec2 m_PivotPoint{0.0f};
  bool m_UseRotation = true;
  bool m_UseScale = false;

  // --- Run time --------------------------------------------------------------------------------
  glm::vec2 m_PivotPos{0.0f};
  float m_InitialDistance = 0.0f;
  float m_InitialAngle = 0.0f;
  float m_RealTargetAngle = 0.0f;
  float m_InitialSelfAngle = 0.0f;
  float m_TargetSelfAngle = 0.0f;

 protected:
  void ApplyMovement(float value) override;

 private:
  void ComputeDestinations();
  bool HasPivotOffset() const { return m_PivotPoint.x != 0.0f || m_PivotPoint.y != 0.0f; }

  /// The self angle the run turns from (through the parent's rotation now when parented).
  float m_SelfAngle = 0.0f;
};
