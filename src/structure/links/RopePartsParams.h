/// @file RopePartsParams: the settings of a rope's segments.
#pragma once

#include "platform/physics/colliders/PhysicsMaterial2D.h"

#include <memory>

namespace platform {
class FieldList;
}

/// Every segment body of a rope, and the springs between them, take these.
struct RopePartsParams {
  float m_Mass = 0.05f;
  float m_LinearDrag = 0.0f;
  float m_AngularDrag = 0.05f;
  float m_GravityScale = 1.0f;
  /// Of the segment bodies' colliders.
  std::shared_ptr<platform::PhysicsMaterial2D> m_PhysicsMat;
  /// Jointed bodies collide with each other.
  bool m_EnableCollision = false;
  /// The segment springs.
  float m_Frequency = 0.0f;
  float m_Damping = 0.0f;
  /// 0: unbreakable.
  float m_BreakForce = 0.0f;
  float m_BreakTorque = 0.0f;

  void DescribeFields(platform::FieldList& fields);
};
