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
  // fmod keeps the sign of its input, so -90 stays -90 and needs the added 360 to become 270.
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
  CaptureStartPose();
  const platform::Transform& own = MovedTransform();
  // A local start keeps the angle relative to the parent, whose present rotation
  // ComputeDestinations adds back; a world start is brought into [0, 360).
  m_InitialSelfAngle = StartIsLocal() ? own.localRotationZ() : Positive(own.rotationZ());
  ComputeDestinations();
}

void RotatingMecanism::ComputeDestinations() {
  const platform::Transform* parent = StartParent();
  const glm::vec2 initialWorld = StartWorldPosition();
  m_PivotPos = initialWorld + StartOffset(m_PivotPoint, m_UseScale, m_UseRotation);
  m_InitialDistance = glm::length(initialWorld - m_PivotPos);
  m_InitialAngle = HasPivotOffset()
                       ? glm::degrees(std::atan2(initialWorld.y - m_PivotPos.y, initialWorld.x - m_PivotPos.x))
                       : 0.0f;
  // For a start at 180 degrees round the pivot and a target of 90, the local case ends at 270 and
  // the other at 90, a turn of -90. Nothing here picks the shorter way round.
  m_RealTargetAngle = m_RotateLocally ? m_InitialAngle + m_TargetAngle : m_TargetAngle;
  m_SelfAngle = parent != nullptr ? parent->rotationZ() + m_InitialSelfAngle : m_InitialSelfAngle;
  // Freezing counts only for a part that orbits a pivot; one turning about its own position would
  // otherwise not move at all.
  m_TargetSelfAngle = (m_FreezeSelfRotation && HasPivotOffset())
                          ? m_SelfAngle
                          : m_SelfAngle + (m_RealTargetAngle - m_InitialAngle);
}

void RotatingMecanism::ApplyMovement(float value) {
  // Worked out again on each call, so a parent that has turned since the last one is taken into
  // account.
  ComputeDestinations();
  const float v = std::clamp(value, 0.0f, 1.0f);
  const float angle = m_InitialAngle + (m_RealTargetAngle - m_InitialAngle) * v;
  const float self = m_SelfAngle + v * (m_TargetSelfAngle - m_SelfAngle);
  const bool orbit = HasPivotOffset();
  const glm::vec2 at =
      m_PivotPos + m_InitialDistance * glm::vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
  if (platform::RigidBody2D* body = MovingBody()) {
    // Without a pivot offset there is no circle to follow, so only the angle is set and the
    // position is left alone.
    if (orbit) body->MovePosition(at);
    body->MoveRotation(self);
  } else if (platform::SceneObject* object = m_Tr.Get()) {
    if (orbit) object->transform().SetPosition(glm::vec3(at, 0.0f));
    object->transform().SetRotationZ(self);
  }
}
