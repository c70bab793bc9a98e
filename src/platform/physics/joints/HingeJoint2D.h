/// @file HingeJoint2D: lets two bodies turn about a shared point.
#pragma once

#include "platform/physics/joints/Joint2D.h"
#include "platform/physics/joints/JointTypes.h"

namespace platform {

/// Pins the anchors together and lets the bodies turn. The joint angle is the first body's
/// angle relative to the connected body's, in degrees, 0 when the joint was made; limits and
/// the motor (degrees per second, torque in newton-metres) act on it.
class HingeJoint2D : public AnchoredJoint2D {
 public:
  bool useMotor() const { return m_UseMotor; }
  void SetUseMotor(bool use);
  const JointMotor2D& motor() const { return m_Motor; }
  void SetMotor(const JointMotor2D& motor);
  bool useLimits() const { return m_UseLimits; }
  void SetUseLimits(bool use);
  const JointAngleLimits2D& limits() const { return m_Limits; }
  /// A lower bound above the upper one is logged and the two swapped.
  void SetLimits(const JointAngleLimits2D& limits);

  float jointAngle() const;
  float jointSpeed() const;

  void OnValidate() override;
  void DescribeFields(FieldList& fields) override;

 protected:
  b2Joint* Create(b2World& world, b2Body& connected, b2Body& own) override;

 private:
  void OrderLimits();
  void ApplyInPlace();

  bool m_UseMotor = false;
  JointMotor2D m_Motor;
  bool m_UseLimits = false;
  JointAngleLimits2D m_Limits;
};

}  // namespace platform
