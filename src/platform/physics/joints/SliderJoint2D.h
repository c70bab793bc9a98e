/// @file SliderJoint2D: lets a body slide along one line only.
#pragma once

#include "platform/physics/joints/Joint2D.h"
#include "platform/physics/joints/JointTypes.h"

namespace platform {

/// The first body slides along an axis through the anchor and keeps its angle to the connected
/// body. m_Angle (degrees) is the axis direction in the first body's space, fixed in the
/// connected body's space when the joint is made. Translation is the first body's anchor
/// relative to the connected anchor along the axis, 0 when made; limits and the motor act on it
/// (motor speed in units per second, m_MaximumMotorTorque read as a force).
class SliderJoint2D : public AnchoredJoint2D {
 public:
  float angle() const { return m_Angle; }
  void SetAngle(float degrees);
  bool useMotor() const { return m_UseMotor; }
  void SetUseMotor(bool use);
  const JointMotor2D& motor() const { return m_Motor; }
  void SetMotor(const JointMotor2D& motor);
  bool useLimits() const { return m_UseLimits; }
  void SetUseLimits(bool use);
  const JointTranslationLimits2D& limits() const { return m_Limits; }
  /// A lower bound above the upper one is logged and the two swapped.
  void SetLimits(const JointTranslationLimits2D& limits);

  float jointTranslation() const;
  float jointSpeed() const;

  void OnValidate() override;
  void DescribeFields(FieldList& fields) override;

 protected:
  b2Joint* Create(b2World& world, b2Body& connected, b2Body& own) override;

 private:
  void OrderLimits();
  void ApplyInPlace();

  float m_Angle = 0.0f;
  bool m_UseMotor = false;
  JointMotor2D m_Motor;
  bool m_UseLimits = false;
  JointTranslationLimits2D m_Limits;
};

}  // namespace platform
