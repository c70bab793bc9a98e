/// @file Hinges as Box2D revolute joints.
#include "platform/physics/joints/HingeJoint2D.h"

#include "platform/log/Log.h"
#include "platform/physics/Box2DLinks.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"

#include <utility>

namespace platform {

// Turns the hinge's settings, kept in degrees, into a Box2D revolute joint, which works in
// radians. Create passes them all when the joint is made; later motor and limit changes go through
// ApplyInPlace, which keeps the joint and its zero angle. Limits are put in order before they
// reach Box2D.
REGISTER_COMPONENT(HingeJoint2D);

void HingeJoint2D::DescribeFields(FieldList& fields) {
  AnchoredJoint2D::DescribeFields(fields);
  fields.Add("m_UseMotor", m_UseMotor);
  fields.Add("m_Motor", m_Motor);
  fields.Add("m_UseLimits", m_UseLimits);
  fields.Add("m_AngleLimits", m_Limits);
}

void HingeJoint2D::OrderLimits() {
  if (m_Limits.m_LowerAngle <= m_Limits.m_UpperAngle) return;
  Log::Error("{}: lower angle {} is above upper {}; swapped", Describe(), m_Limits.m_LowerAngle,
             m_Limits.m_UpperAngle);
  std::swap(m_Limits.m_LowerAngle, m_Limits.m_UpperAngle);
}

void HingeJoint2D::OnValidate() {
  // Must come before the base call, which remakes the joint and so reads the limits in Create.
  OrderLimits();
  AnchoredJoint2D::OnValidate();
}

b2Joint* HingeJoint2D::Create(b2World& world, b2Body& connected, b2Body& own) {
  b2RevoluteJointDef def;
  FillDef(def, connected, own);
  ResolveAnchors(connected, own, def.localAnchorA, def.localAnchorB);
  def.referenceAngle = ReferenceAngle(connected, own);
  def.enableLimit = m_UseLimits;
  // Limits of -90 and 90 degrees become about -1.571 and 1.571 radians.
  def.lowerAngle = m_Limits.m_LowerAngle * c_DegToRad;
  def.upperAngle = m_Limits.m_UpperAngle * c_DegToRad;
  def.enableMotor = m_UseMotor;
  def.motorSpeed = m_Motor.m_MotorSpeed * c_DegToRad;
  def.maxMotorTorque = m_Motor.m_MaximumMotorTorque;
  return world.CreateJoint(&def);
}

void HingeJoint2D::ApplyInPlace() {
  auto* hinge = static_cast<b2RevoluteJoint*>(box2dJoint());
  // Without a Box2D joint, as while disabled or parked, the new values stay in the members and
  // Create picks them up later.
  if (hinge == nullptr) return;
  hinge->EnableLimit(m_UseLimits);
  hinge->SetLimits(m_Limits.m_LowerAngle * c_DegToRad, m_Limits.m_UpperAngle * c_DegToRad);
  hinge->EnableMotor(m_UseMotor);
  hinge->SetMotorSpeed(m_Motor.m_MotorSpeed * c_DegToRad);
  hinge->SetMaxMotorTorque(m_Motor.m_MaximumMotorTorque);
}

void HingeJoint2D::SetUseMotor(bool use) {
  m_UseMotor = use;
  ApplyInPlace();
}

void HingeJoint2D::SetMotor(const JointMotor2D& motor) {
  m_Motor = motor;
  ApplyInPlace();
}

void HingeJoint2D::SetUseLimits(bool use) {
  m_UseLimits = use;
  ApplyInPlace();
}

void HingeJoint2D::SetLimits(const JointAngleLimits2D& limits) {
  m_Limits = limits;
  // Box2D asserts that lower is not above upper, so this runs before ApplyInPlace. A range of 30
  // to -10 becomes -10 to 30.
  OrderLimits();
  ApplyInPlace();
}

float HingeJoint2D::jointAngle() const {
  const auto* hinge = static_cast<const b2RevoluteJoint*>(box2dJoint());
  // Also reads 0 while the joint is parked, whatever angle the bodies hold.
  return hinge != nullptr ? hinge->GetJointAngle() * c_RadToDeg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
  const auto* hinge = static_cast<const b2RevoluteJoint*>(box2dJoint());
  return hinge != nullptr ? hinge->GetJointSpeed() * c_RadToDeg : 0.0f;
}

}  // namespace platform
