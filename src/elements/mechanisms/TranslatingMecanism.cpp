/// @file TranslatingMecanism: the end point and the slide.
#include "elements/mechanisms/TranslatingMecanism.h"

#include "platform/physics/body/RigidBody2D.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>

void TranslatingMecanism::DescribeFields(platform::FieldList& fields) {
  TweeningMecanism::DescribeFields(fields);
  fields.Add("m_MovementTarget", m_MovementTarget);
  fields.Add("m_UseRotation", m_UseRotation);
  fields.Add("m_UseScale", m_UseScale);
}

void TranslatingMecanism::OnAwake() {
  TweeningMecanism::OnAwake();
  const platform::Transform& own = m_Tr ? m_Tr->transform() : transform();
  m_Parented = own.parent() != nullptr;
  m_InitialPos = glm::vec2(m_Parented ? own.localPosition() : own.position());
  m_InitialRot = m_Parented ? own.localRotation() : own.rotation();
  m_InitialScale = own.localScale();
  m_TargetPos = EndPoint();
}

glm::vec2 TranslatingMecanism::StartPoint() const {
  const platform::Transform& own = m_Tr ? m_Tr->transform() : transform();
  if (m_Parented && own.parent() != nullptr)
    return glm::vec2(own.parent()->TransformPoint(glm::vec3(m_InitialPos, 0.0f)));
  return m_InitialPos;
}

glm::vec2 TranslatingMecanism::EndPoint() const {
  glm::vec3 offset(m_MovementTarget, 0.0f);
  if (m_UseScale) offset *= m_InitialScale;
  if (m_UseRotation) {
    const platform::Transform& own = m_Tr ? m_Tr->transform() : transform();
    glm::quat turn = m_InitialRot;
    if (m_Parented && own.parent() != nullptr) turn = own.parent()->rotation() * m_InitialRot;
    offset = turn * offset;
  }
  return StartPoint() + glm::vec2(offset);
}

void TranslatingMecanism::ApplyMovement(float value) {
  m_TargetPos = EndPoint();
  const float v = std::clamp(value, 0.0f, 1.0f);
  const glm::vec2 start = StartPoint();
  const glm::vec2 at = start + v * (m_TargetPos - start);
  if (platform::RigidBody2D* body = MovingBody()) {
    body->MovePosition(at);
  } else if (platform::SceneObject* object = m_Tr.Get()) {
    object->transform().SetPosition(glm::vec3(at, 0.0f));
  }
}
