/// @file TranslatingMecanism: the end point and the slide.
#include "elements/mechanisms/TranslatingMecanism.h"

#include "platform/physics/body/RigidBody2D.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>

// Places the part on the straight line between its start and end points. OnAwake stores the start
// pose through the base class, and each ApplyMovement call derives both ends from that pose again
// before it moves the body or, without one, the object.
void TranslatingMecanism::DescribeFields(platform::FieldList& fields) {
  TweeningMecanism::DescribeFields(fields);
  fields.Add("m_MovementTarget", m_MovementTarget);
  fields.Add("m_UseRotation", m_UseRotation);
  fields.Add("m_UseScale", m_UseScale);
}

void TranslatingMecanism::OnAwake() {
  TweeningMecanism::OnAwake();
  CaptureStartPose();
  m_TargetPos = EndPoint();
}

glm::vec2 TranslatingMecanism::StartPoint() const { return StartWorldPosition(); }

glm::vec2 TranslatingMecanism::EndPoint() const {
  return StartPoint() + StartOffset(m_MovementTarget, m_UseScale, m_UseRotation);
}

void TranslatingMecanism::ApplyMovement(float value) {
  m_TargetPos = EndPoint();
  // Clamped so an ease that overshoots cannot carry the part past an end: from x 0 to x 4, a value
  // of 0.25 gives 1 and 1.1 gives 4.
  const float v = std::clamp(value, 0.0f, 1.0f);
  const glm::vec2 start = StartPoint();
  const glm::vec2 at = start + v * (m_TargetPos - start);
  if (platform::RigidBody2D* body = MovingBody()) {
    body->MovePosition(at);
  } else if (platform::SceneObject* object = m_Tr.Get()) {
    object->transform().SetPosition(glm::vec3(at, 0.0f));
  }
}
