/// @file Sliders as Box2D prismatic joints.
#include "platform/physics/joints/SliderJoint2D.h"

#include "platform/log/Log.h"
#include "platform/physics/Box2DLinks.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"

#include <cmath>
#include <utility>

namespace platform {

// Builds a Box2D prismatic joint from the stored angle, motor and limits, and keeps a live one in
// step with them. The motor and limit setters store their value and call ApplyInPlace, which edits
// the existing joint. SetAngle calls Remake instead, because the axis is worked out only in
// Create. OnValidate and SetLimits both put the limits in order, and Create then uses them as
// stored.
REGISTER_COMPONENT(SliderJoint2D);

void SliderJoint2D::DescribeFields(FieldList& fields) {
  AnchoredJoint2D::DescribeFields(fields);
  fields.Add("m_Angle", m_Angle);
  fields.Add("m_UseMotor", m_UseMotor);
  fields.Add("m_Motor", m_Motor);
  fields.Add("m_UseLimits", m_UseLimits);
  fields.Add("m_TranslationLimits", m_Limits);
}

// Swaps reversed bounds, so 3 and -1 become -1 and 3. Equal bounds pass; with limits on they hold
// the slider at one translation.
void SliderJoint2D::OrderLimits() {
  if (m_Limits.m_LowerTranslation <= m_Limits.m_UpperTranslation) return;
  Log::Error("{}: lower translation {} is above upper {}; swapped", Describe(),
             m_Limits.m_LowerTranslation, m_Limits.m_UpperTranslation);
  std::swap(m_Limits.m_LowerTranslation, m_Limits.m_UpperTranslation);
}

void SliderJoint2D::OnValidate() {
  OrderLimits();
  AnchoredJoint2D::OnValidate();
}

b2Joint* SliderJoint2D::Create(b2World& world, b2Body& connected, b2Body& own) {
  b2PrismaticJointDef def;
  FillDef(def, connected, own);
  ResolveAnchors(connected, own, def.localAnchorA, def.localAnchorB);
  const float radians = m_Angle * c_DegToRad;
  // The axis goes from the first body's space through world space into the connected body's. With
  // m_Angle 90 it starts as (0, 1); a first body turned by 90 degrees makes it (-1, 0) in the
  // world, and an unturned connected body keeps that.
  const b2Vec2 worldAxis = own.GetWorldVector({std::cos(radians), std::sin(radians)});
  def.localAxisA = connected.GetLocalVector(worldAxis);
  def.localAxisA.Normalize();
  def.referenceAngle = ReferenceAngle(connected, own);
  def.enableLimit = m_UseLimits;
  def.lowerTranslation = m_Limits.m_LowerTranslation;
  def.upperTranslation = m_Limits.m_UpperTranslation;
  def.enableMotor = m_UseMotor;
  def.motorSpeed = m_Motor.m_MotorSpeed;
  def.maxMotorForce = m_Motor.m_MaximumMotorTorque;
  return world.CreateJoint(&def);
}

void SliderJoint2D::ApplyInPlace() {
  auto* slider = static_cast<b2PrismaticJoint*>(box2dJoint());
  // Without a live joint the stored values are enough, since Create reads them all.
  if (slider == nullptr) return;
  slider->EnableLimit(m_UseLimits);
  slider->SetLimits(m_Limits.m_LowerTranslation, m_Limits.m_UpperTranslation);
  slider->EnableMotor(m_UseMotor);
  slider->SetMotorSpeed(m_Motor.m_MotorSpeed);
  slider->SetMaxMotorForce(m_Motor.m_MaximumMotorTorque);
}

void SliderJoint2D::SetAngle(float degrees) {
  m_Angle = degrees;
  Remake();
}

void SliderJoint2D::SetUseMotor(bool use) {
  m_UseMotor = use;
  ApplyInPlace();
}

void SliderJoint2D::SetMotor(const JointMotor2D& motor) {
  m_Motor = motor;
  ApplyInPlace();
}

void SliderJoint2D::SetUseLimits(bool use) {
  m_UseLimits = use;
  ApplyInPlace();
}

void SliderJoint2D::SetLimits(const JointTranslationLimits2D& limits) {
  m_Limits = limits;
  // Must come after the store, as it works on m_Limits, and before ApplyInPlace, as Box2D asserts
  // that lower is not above upper.
  OrderLimits();
  ApplyInPlace();
}

float SliderJoint2D::jointTranslation() const {
  const auto* slider = static_cast<const b2PrismaticJoint*>(box2dJoint());
  // A result of 0 can also mean that there is no joint.
  return slider != nullptr ? slider->GetJointTranslation() : 0.0f;
}

float SliderJoint2D::jointSpeed() const {
  const auto* slider = static_cast<const b2PrismaticJoint*>(box2dJoint());
  return slider != nullptr ? slider->GetJointSpeed() : 0.0f;
}

}  // namespace platform
