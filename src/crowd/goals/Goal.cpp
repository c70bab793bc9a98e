/// @file Goal: its looks, the node it holds, its completion and its animation triggers.
#include "crowd/goals/Goal.h"

#include "core/abtests/ABTestManager.h"
#include "core/phases/FSMManager.h"
#include "platform/log/Log.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/Collider2D.h"
#include "platform/render/components/Animator.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/RoutineWait.h"
#include "structure/nodes/Ball.h"

#include <glm/vec2.hpp>

REGISTER_COMPONENT(Goal);

void Goal::Awake() {
  m_Complete = false;
  m_Animations.clear();
  for (platform::Animator* animator : GetComponentsInChildren<platform::Animator>(true)) {
    m_Animations.emplace_back(animator);
  }
  const bool threeD = static_cast<bool>(ABTestManager::s_3DMode());
  for (const platform::Ref<platform::SceneObject>& object : m_2DObjects) {
    if (object) object->SetActive(!threeD);
  }
  for (const platform::Ref<platform::SceneObject>& object : m_3DObjects) {
    if (object) object->SetActive(threeD);
  }
}

void Goal::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_2DObjects", m_2DObjects);
  fields.Add("m_3DObjects", m_3DObjects);
  fields.Add("m_FinalPositions", m_FinalPositions);
}

// --- Holding a node -------------------------------------------------------------------------------

Ball* Goal::NodeOf(const platform::Collider2D& other) const {
  Ball* ball = Ball::Of(other);
  // The goal's own nodes stand in the area from the start: they are what the structure must
  // reach, not a node that reached it.
  if (ball == nullptr || ball->IsDestroyed() || ball->IsGoal()) return nullptr;
  return ball;
}

float Goal::SqrDistance(const glm::vec3& position) const {
  const glm::vec3 centre = transform().position();
  const glm::vec2 d(position.x - centre.x, position.y - centre.y);
  return d.x * d.x + d.y * d.y;
}

void Goal::Hold(Ball& ball) {
  m_CurrentBall = &ball;
  m_BallRB = ball.RB();
}

void Goal::OnTriggerEnter2D(platform::Collider2D& other) {
  Ball* ball = NodeOf(other);
  if (ball == nullptr || m_Complete) return;
  Ball* held = m_CurrentBall.Get();
  if (held == nullptr) {
    Hold(*ball);
    return;
  }
  if (held == ball) return;
  const platform::RigidBody2D* heldBody = m_BallRB.Get();
  const glm::vec3 heldAt = heldBody != nullptr ? glm::vec3(heldBody->position(), 0.0f) : held->transform().position();
  if (SqrDistance(ball->transform().position()) < SqrDistance(heldAt)) Hold(*ball);
}

void Goal::OnTriggerStay2D(platform::Collider2D& other) {
  Ball* ball = NodeOf(other);
  if (ball != nullptr && !m_Complete && !m_CurrentBall) Hold(*ball);
}

void Goal::OnTriggerExit2D(platform::Collider2D& other) {
  const platform::RigidBody2D* body = other.attachedRigidbody();
  if (body != nullptr && body == m_BallRB.Get()) {
    m_CurrentBall.Reset();
    m_BallRB.Reset();
  }
}

// --- Completion -----------------------------------------------------------------------------------

void Goal::Update() {
  if (m_Complete) return;
  Ball* ball = m_CurrentBall.Get();
  if (ball == nullptr) return;
  // A node that became one of the goal's own after it came in no longer counts.
  if (ball->IsGoal()) {
    m_CurrentBall.Reset();
    m_BallRB.Reset();
    return;
  }
  const FSMManager* fsm = FSMManager::Instance();
  if (fsm == nullptr || fsm->currentPhase() != GamePhase::GAME) return;
  CompleteWith(*ball);
}

void Goal::CompleteWith(Ball& ball) {
  m_Complete = true;
  const platform::Ref<Ball> held(&ball);
  if (GoalListener* listener = Listener()) {
    listener->ReachedGoal(ball.m_Index, *this);
  } else {
    platform::Log::Warning("Goal '{}' was reached, but no level manager listens for it", gameObject().GetName());
  }
  // The listener may have destroyed the node (a level ending at once).
  if (!held) return;
  platform::RigidBody2D* body = held->RB();
  const glm::vec3 centre = transform().position();
  if (body == nullptr || body->IsFrozen()) {
    // A frozen body does not move in a step, and its transform no longer follows it: the
    // transform is set, and the body follows it at the next step.
    held->transform().SetPosition({centre.x, centre.y, held->transform().position().z});
    held->Freeze(true, true);
  } else {
    body->MovePosition({centre.x, centre.y});
    // Frozen now, the body would be held where it stands and the move lost: it is frozen
    // after the step that carries it to the centre.
    StartRoutine(FreezeWhenPlaced(held));
  }
}

platform::Routine Goal::FreezeWhenPlaced(platform::Ref<Ball> ball) {
  co_await platform::NextFixedStep();
  if (Ball* placed = ball.Get()) placed->Freeze(true, true);
}

GoalListener* Goal::Listener() {
  if (!m_LevelManager) m_LevelManager = FindInterface<GoalListener>();
  return m_LevelManager.Get();
}

// --- Animation triggers ---------------------------------------------------------------------------

void Goal::SetTrigger(const char* trigger) {
  for (const platform::Ref<platform::Animator>& animator : m_Animations) {
    if (animator) animator->SetTrigger(trigger);
  }
}

void Goal::Reached(int) {
  SetTrigger("Reached");
  const GoalListener* listener = Listener();
  if (listener != nullptr && listener->LevelComplete()) SetTrigger("Complete");
}

void Goal::ConnectToChief() { SetTrigger("Connected"); }
