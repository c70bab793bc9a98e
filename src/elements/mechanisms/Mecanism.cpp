/// @file Mecanism: switching, the use-once rule and the targets moved.
#include "elements/mechanisms/Mecanism.h"

#include "platform/physics/body/RigidBody2D.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

void Mecanism::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_StartActive", m_StartActive);
  fields.Add("m_UseOnlyOnce", m_UseOnlyOnce);
  fields.Add("m_MoveRB", m_MoveRB);
  fields.Add("m_Tr", m_Tr);
}

void Mecanism::FillTargets() {
  if (!m_Tr) m_Tr = &gameObject();
  if (!m_MoveRB) m_MoveRB = GetComponent<platform::RigidBody2D>();
}

void Mecanism::Awake() {
  FillTargets();
  OnAwake();
  if (m_StartActive) {
    Activate();
    // Starting active is not a use: a use-once part that starts active can still change once.
    m_Used = false;
  }
}

void Mecanism::Activate() {
  if (m_UseOnlyOnce && m_Used) return;
  m_IsActive = true;
  m_Used = true;
  OnStarting();
}

void Mecanism::Deactivate() {
  if (m_UseOnlyOnce && m_Used) return;
  m_IsActive = false;
  m_Used = true;
  OnStopping();
}

void Mecanism::Toggle() {
  if (m_IsActive) {
    Deactivate();
  } else {
    Activate();
  }
}

glm::vec2 Mecanism::MovedPosition() const {
  if (const platform::RigidBody2D* body = m_MoveRB.Get()) return body->position();
  if (const platform::SceneObject* object = m_Tr.Get()) return glm::vec2(object->transform().position());
  return glm::vec2(transform().position());
}
