/// @file PhysicalButton: a cap the structure pushes down into its base.
#pragma once

#include "elements/buttons/MecanismButton.h"
#include "platform/physics/joints/JointTypes.h"

#include <limits>

namespace platform {
class RigidBody2D;
class SliderJoint2D;
class SpringJoint2D;
class Transform;
}  // namespace platform

/// The cap's body slides on a line towards its base and a spring pushes it back out. Pushed past
/// m_PressedPosition of its travel it is pressed; back at that fraction or less, released. A
/// locked cap is held rigid where its state puts it.
class PhysicalButton : public MecanismButton {
 public:
  void FixedUpdate() override;
  void DescribeFields(platform::FieldList& fields) override;
  void OnCreate() override;

  // --- Authored --------------------------------------------------------------------------------
  platform::Ref<platform::RigidBody2D> m_ButtonBase;
  /// Distance from the base at full press; at most the cap's rest distance.
  float m_ButtonMaxPos = 0.1f;
  float m_ButtonSpringFrequency = 4.0f;
  float m_ButtonSpringDamping = 0.6f;
  /// Travel fraction at which the cap switches.
  float m_PressedPosition = 0.5f;
  /// Degrees; +infinity takes the slide direction from the object's rotation.
  float m_Angle = std::numeric_limits<float>::infinity();

  // --- Run time --------------------------------------------------------------------------------
  /// Travel fraction now: 0 out, 1 fully in.
  float m_Position = 0.0f;
  platform::Ref<platform::SliderJoint2D> m_Slider;
  platform::Ref<platform::SpringJoint2D> m_Spring;
  platform::Ref<platform::Transform> m_BaseTr;
  platform::Ref<platform::Transform> m_Tr;
  float m_CurrentDistance = 0.0f;
  platform::JointTranslationLimits2D m_Limits;

 private:
  void SetSpring();
};
