/// @file RotatingMecanism: pivot, angles and the turn.
#include "elements/mechanisms/RotatingMecanism.h"

#include "platform/physics/body/RigidBody2D.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace {
/// Degrees in [0, 360).
float Positive(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}
}  // namespace

void RotatingMecanism::DescribeFields(platform::FieldList& fields) {
  TweeningMecanism::DescribeFields(fields);
  fields.Add("m_TargetAngle", m_TargetAngle);
  fields.Add("m_RotateLocally", m_RotateLocally);
  fields.Add("m_FreezeSelfRotation", m_FreezeSelfRotation);
  fields.Add("m_PivotPoint", m_PivotPoint);
  fields.Add("m_UseRotation", m_UseRotation);
  fields.Add("m_UseScale", m_UseScale);
}

void RotatingMecanism::OnAwake() {
  TweeningMecanism::OnAwake();
  const platform::Transform& own = m_Tr ? m_Tr->transform() : transform();
  m_Parented = own.parent() != nullptr;
  m_InitialPos = glm::vec2(m_Parented ? own.localPosition() : own.position());
  m_InitialRot = m_Parented ? own.localRotation() : own.rotation();
  m_InitialScale = own.localScale();
  m_InitialSelfAngle = m_Parented ? own.localRotationZ() : Positive(own.rotationZ());
  ComputeDestinations();
}

void RotatingMecanism::ComputeDestinations() {
  const platform::Transform& own = m_Tr ? m_Tr->transform() : transform();
  const platform::Transform* parent = m_Parented ? own.parent() : nullptr;
  const glm::vec2 initialWorld =
      parent != nullptr ? glm::vec2(parent->TransformPoint(glm::vec3(m_InitialPos, 0.0f))) : m_InitialPos;
  glm::vec3 offset(m_PivotPoint, 0.0f);
  if (m_UseScale) offset *= m_InitialScale;
  if (m_UseRotation) offset = (parent != nullptr ? parent->rotation() * m_InitialRot : m_InitialRot) * offset;
  m_PivotPos = initialWorld + glm::vec2(offset);
  m_InitialDistance = glm::length(initialWorld - m_PivotPos);
  m_InitialAngle = HasPivotOffset()
                       ? glm::degrees(std::atan2(initialWorld.y - m_PivotPos.y, initialWorld.x - m_PivotPos.x))
                       : 0.0f;
  m_RealTargetAngle = m_RotateLocally ? m_InitialAngle + m_TargetAngle : m_TargetAngle;
  m_SelfAngle = parent != nullptr ? parent->rotationZ() + m_InitialSelfAngle : m_InitialSelfAngle;
  m_TargetSelfAngle = (m_FreezeSelfRotation && HasPivotOffset())
                          ? m_SelfAngle
                          : m_SelfAngle + (m_RealTargetAngle - m_InitialAngle);
}

void RotatingMecanism::ApplyMovement(float value) {
  ComputeDestinations();
  const float v = std::clamp(value, 0.0f, 1.0f);
  const float angle = m_InitialAngle + (m_RealTargetAngle - m_InitialAngle) * v;
  const float self = m_SelfAngle + v * (m_TargetSelfAngle - m_SelfAngle);
  const bool orbit = HasPivotOffset();
  const glm::vec2 at =
      m_PivotPos + m_InitialDistance * glm::vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
  if (platform::RigidBody2D* body = MovingBody()) {
    if (orbit) body->MovePosition(at);
    body->MoveRotation(self);
  } else if (platform::SceneObject* object = m_Tr.Get()) {
    if (orbit) object->transform().SetPosition(glm::vec3(at, 0.0f));
    object->transform().SetRotationZ(self);
  }
}
