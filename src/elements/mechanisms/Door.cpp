/// @file Door: its targets and the timed movement between the two marks.
#include "elements/mechanisms/Door.h"

#include "platform/physics/body/RigidBody2D.h"
#include "platform/scene/CurveField.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/RoutineWait.h"
#include "platform/time/Time.h"

#include <algorithm>

void Door::DescribeFields(platform::FieldList& fields) {
  Mecanism::DescribeFields(fields);
  fields.Add("m_OpenPos", m_OpenPos);
  fields.Add("m_ClosePos", m_ClosePos);
  fields.Add("m_MovementCurve", m_MovementCurve);
  fields.Add("m_OpenScaleMultiplier", m_OpenScaleMultiplier);
  fields.Add("m_OpenDuration", m_OpenDuration);
}

void Door::Awake() {
  // The base's targets, so a door without an authored body moves its own body or object; its
  // start flag stays unread (a door stands as authored until a button moves it).
  FillTargets();
  if (const platform::SceneObject* scaled = ScaledObject()) m_DefaultScale = scaled->transform().localScale();
}

void Door::OnStarting() { MoveTo(m_ClosePos, m_OpenScaleMultiplier); }

void Door::OnStopping() { MoveTo(m_OpenPos, 1.0f); }

platform::SceneObject* Door::ScaledObject() const {
  if (const platform::RigidBody2D* body = m_MoveRB.Get()) return &body->gameObject();
  return m_Tr.Get();
}

void Door::MoveTo(const platform::Ref<platform::SceneObject>& target, float scaleMultiplier) {
  if (m_MovementRoutine.IsRunning()) StopRoutine(m_MovementRoutine);
  const platform::SceneObject* mark = target.Get();
  if (mark == nullptr) return;
  if (!isActiveAndEnabled()) {
    // Switched off: no movement runs, the door is placed at once.
    Place(glm::vec2(mark->transform().position()));
    return;
  }
  m_MovementRoutine = StartRoutine(Movement(glm::vec2(mark->transform().position()), scaleMultiplier));
}

void Door::Place(glm::vec2 at) {
  if (platform::RigidBody2D* body = m_MoveRB.Get()) {
    body->MovePosition(at);
  } else if (platform::SceneObject* object = m_Tr.Get()) {
    const float z = object->transform().position().z;
    object->transform().SetPosition(glm::vec3(at, z));
  }
}

platform::Routine Door::Movement(glm::vec2 target, float scaleMultiplier) {
  const glm::vec2 start = MovedPosition();
  float elapsed = 0.0f;
  while (elapsed < m_OpenDuration) {
    elapsed += platform::Time::deltaTime;
    const float t = elapsed / m_OpenDuration;
    const float c = std::clamp(m_MovementCurve.length() > 0 ? m_MovementCurve.Evaluate(t) : t, 0.0f, 1.0f);
    Place(start + c * (target - start));
    if (platform::SceneObject* scaled = ScaledObject())
      scaled->transform().SetLocalScale(m_DefaultScale * (1.0f + (scaleMultiplier - 1.0f) * c));
    co_await platform::NextFrame();
  }
  Place(target);
}
