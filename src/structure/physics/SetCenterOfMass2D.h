/// @file SetCenterOfMass2D: an authored centre of mass for a body.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/vec2.hpp>

namespace platform {
class RigidBody2D;
}

/// Puts its object's body's centre of mass at m_CenterOfMass (the body's local space) when the
/// object is created, so a weighted part (a counterweight, a lopsided platform) swings about the
/// point its author chose instead of its shape's middle. The body keeps that centre across later
/// changes of its colliders and mass.
class SetCenterOfMass2D : public platform::Component {
 public:
  void Awake() override;
  void DescribeFields(platform::FieldList& fields) override;

  /// x, y in the body's local space.
  glm::vec2 m_CenterOfMass{0.0f};
  platform::Ref<platform::RigidBody2D> m_RB;
};
