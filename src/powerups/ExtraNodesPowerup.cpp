/*
 * Two static options reach the pick-ups through signals: a setter stores the value and announces
 * it, and a living pick-up applies it to its fixing point. Awake subscribes and then applies the
 * stored values. Collecting is separate: it removes the object, adds the nodes to the level and
 * shows the optional text.
 */
#include "powerups/ExtraNodesPowerup.h"

#include "core/markers/ExtraNodesText.h"
#include "level/lifecycle/LevelManager.h"
#include "platform/log/Log.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/fixing/NodeFixingPoint.h"

#include <glm/gtc/quaternion.hpp>

namespace {

// The pick-up area with aim assist on (the fixing point shows where to aim) and off.
constexpr float c_AimAssistRadius = 0.3f;
constexpr float c_PlainRadius = 1.0f;

}  // namespace

void ExtraNodesPowerup::DescribeFields(platform::FieldList& fields) {
  PowerUpBase::DescribeFields(fields);
  fields.Add("m_GivenNodes", m_GivenNodes);
  fields.Add("m_TextFeedback", m_TextFeedback);
  fields.Add("m_FixingPoint", m_FixingPoint);
}

platform::Signal<bool>& ExtraNodesPowerup::OnFreezeChange() {
  static platform::Signal<bool> s_Signal;
  return s_Signal;
}

platform::Signal<bool>& ExtraNodesPowerup::OnAimAssistChange() {
  static platform::Signal<bool> s_Signal;
  return s_Signal;
}

void ExtraNodesPowerup::SetFreeze(bool freeze) {
  // Stored before the signal, so a listener that asks Freeze() gets the new value.
  s_Freeze = freeze;
  OnFreezeChange().Invoke(freeze);
}

void ExtraNodesPowerup::SetAimAssist(bool active) {
  s_AimAssist = active;
  OnAimAssistChange().Invoke(active);
}

void ExtraNodesPowerup::Awake() {
  m_FreezeToken = OnFreezeChange().Subscribe([this](bool freeze) { RefreshFreezeState(freeze); });
  m_AimAssistToken = OnAimAssistChange().Subscribe([this](bool active) { RefreshAimAssist(active); });
  // A pick-up that wakes after an option was set has missed its signal, so it starts from the
  // stored values.
  RefreshFreezeState(s_Freeze);
  RefreshAimAssist(s_AimAssist);
}

void ExtraNodesPowerup::OnDestroy() {
  // The subscribed lambdas hold `this`, so they must not outlast the object.
  m_FreezeToken.Reset();
  m_AimAssistToken.Reset();
}

void ExtraNodesPowerup::RefreshFreezeState(bool freeze) {
  if (NodeFixingPoint* point = m_FixingPoint.Get()) point->m_Freeze = freeze;
}

void ExtraNodesPowerup::RefreshAimAssist(bool active) {
  NodeFixingPoint* point = m_FixingPoint.Get();
  // Without a fixing point the pick-up area is left alone too: its collider keeps the radius it
  // was given.
  if (point == nullptr) return;
  point->gameObject().SetActive(active);
  if (auto* area = GetComponent<platform::CircleCollider2D>()) area->SetRadius(active ? c_AimAssistRadius : c_PlainRadius);
}

void ExtraNodesPowerup::OnPickup(Ball&) {
  // Count and place are read up front, before Die() asks for this object's removal.
  const int given = GivenNodes();
  const glm::vec3 at = transform().position();
  SpawnParticles();
  Die();
  if (LevelManager* level = LevelManager::Instance()) {
    level->AddExtraNodes(given);
  } else {
    platform::Log::Warning("An extra-node pick-up found no level manager; its {} nodes are lost", given);
  }
  // Reached without a level manager as well, so the text still shows the count.
  if (!m_TextFeedback) return;
  platform::SceneObject* text = platform::Instantiate(*m_TextFeedback.Get(), at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (text == nullptr) return;
  // A template without the text component still leaves its instance in the scene; what is missing
  // is the number, and the log names the template.
  if (auto* feedback = text->GetComponent<ExtraNodesText>()) {
    feedback->Show(given);
  } else {
    platform::Log::Warning("The extra-node text '{}' holds no ExtraNodesText", m_TextFeedback.m_Path);
  }
}
