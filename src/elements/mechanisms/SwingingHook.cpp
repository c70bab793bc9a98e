/// @file SwingingHook: catching, holding and letting go.
#include "elements/mechanisms/SwingingHook.h"

#include "elements/mechanisms/HookedNode.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/Collider2D.h"
#include "platform/physics/joints/DistanceJoint2D.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/nodes/Ball.h"

// Ties a caught ball to the hook through a joint of length zero, and undoes that tie on release.
// ApplyBall records the ball in m_Held and m_Holding, then sets up two links back to the hook: a
// subscription to the ball's burnt signal and a HookedNode on the ball. Release takes both away,
// and Awake leaves the joint off so that it ties nothing before the first catch.
void SwingingHook::DescribeFields(platform::FieldList& fields) {
  GPESnap::DescribeFields(fields);
  fields.Add("m_Joint", m_Joint);
  fields.Add("m_Coll", m_Coll);
  fields.Add("m_IntermediateJoints", m_IntermediateJoints);
}

void SwingingHook::Awake() {
  for (const platform::Ref<platform::DistanceJoint2D>& link : m_IntermediateJoints) {
    if (platform::DistanceJoint2D* joint = link.Get()) joint->SetAutoConfigureDistance(false);
  }
  if (platform::DistanceJoint2D* joint = m_Joint.Get()) joint->SetEnabled(false);
}

// The burnt callback captures this, so its token is dropped along with the hook.
void SwingingHook::OnDestroy() { m_BurntToken.Reset(); }

void SwingingHook::ApplyBall(Ball& ball) {
  GPESnap::ApplyBall(ball);
  platform::RigidBody2D* body = ball.RB();
  const glm::vec3 hook = transform().position();
  if (body != nullptr) body->SetPosition(glm::vec2(hook));
  // The ball takes the hook's x and y but keeps its own z, so its depth does not change.
  ball.transform().SetPosition(glm::vec3(hook.x, hook.y, ball.transform().position().z));
  if (platform::DistanceJoint2D* joint = m_Joint.Get()) {
    joint->SetAutoConfigureConnectedAnchor(false);
    joint->SetConnectedAnchor(glm::vec2(0.0f));
    joint->SetConnectedBody(body);
    joint->SetDistance(0.0f);
    joint->SetEnabled(true);
  }
  if (platform::Collider2D* collider = m_Coll.Get()) collider->SetEnabled(false);
  ball.SetFrozenSprite();
  m_Held = &ball;
  m_Holding = true;
  m_BurntToken = ball.m_OnBurnt.Subscribe([this](Ball&) { Release(); });
  // A watch the ball already carries is reused and pointed at this hook, so no second one is
  // added.
  HookedNode* watch = ball.GetComponent<HookedNode>();
  if (watch == nullptr) watch = ball.gameObject().AddComponent<HookedNode>();
  watch->m_Hook = this;
}

void SwingingHook::Release() {
  if (!m_Holding) return;
  // Cleared before the rest, so a second call that arrives during the release returns at once.
  m_Holding = false;
  if (Ball* held = m_Held.Get()) {
    if (HookedNode* watch = held->GetComponent<HookedNode>()) platform::Destroy(*watch);
  }
  m_Held.Reset();
  m_BurntToken.Reset();
  SetEnabled(true);
  if (platform::Collider2D* collider = m_Coll.Get()) collider->SetEnabled(true);
  if (platform::DistanceJoint2D* joint = m_Joint.Get()) {
    joint->SetEnabled(false);
    joint->SetConnectedBody(nullptr);
  }
  OnRemoveEffect.Invoke();
}
