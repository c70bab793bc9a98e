/// @file BallManager: the node slots, node creation and cancellation, gravity and events.
#include "structure/manager/BallManager.h"

#include "platform/log/Log.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/nodes/Ball.h"

REGISTER_COMPONENT(BallManager);

platform::Signal<Ball&, bool>& BallManager::OnBallCreated() {
  static platform::Signal<Ball&, bool> s_Event;
  return s_Event;
}

platform::Signal<Ball&, bool>& BallManager::OnBallValidated() {
  static platform::Signal<Ball&, bool> s_Event;
  return s_Event;
}

void BallManager::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_BallPrefab", m_BallPrefab);
}

void BallManager::Awake() {
  m_Balls.clear();
  m_BallTrs.clear();
  m_BallRgdbdies.clear();
  m_DefaultBall = m_BallPrefab;
  m_BallsGravityScale = 1.0f;
}

// --- Nodes ---------------------------------------------------------------------------------------

int BallManager::CreateBall(glm::vec3 position, bool feedback, bool objectiveNode,
                            bool isConnected) {
  return CreateBall(position, feedback, m_BallPrefab, objectiveNode, isConnected);
}

int BallManager::CreateBall(glm::vec3 position, bool feedback, const TemplateAsset& ballPrefab,
                            bool objectiveNode, bool isConnected) {
  const TemplateAsset& source =
      ballPrefab ? ballPrefab : (m_BallPrefab ? m_BallPrefab : m_DefaultBall);
  if (!source) {
    platform::Log::Error("BallManager: no node template; no node is made");
    return -1;
  }
  platform::SceneObject* object =
      platform::Instantiate(*source.Get(), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  Ball* ball = object != nullptr ? object->GetComponent<Ball>() : nullptr;
  if (ball == nullptr) {
    platform::Log::Error("BallManager: the node template '{}' holds no Ball", source.m_Path);
    if (object != nullptr) platform::Destroy(*object);
    return -1;
  }

  platform::RigidBody2D* body = ball->RB();
  if (body != nullptr) {
    // The template's own scale times the factor, as SetGravity gives every node.
    const platform::RigidBody2D* authored = source.Get()->GetComponent<platform::RigidBody2D>();
    const float templateScale = authored != nullptr ? authored->gravityScale() : 1.0f;
    body->SetGravityScale(templateScale * m_BallsGravityScale);
    body->SetBodyType(platform::RigidbodyType2D::KINEMATIC);
  }
  ball->EnableCollider(false);
  if (objectiveNode) ball->MakeGoalNode();
  if (feedback) ball->OnCreation();

  const std::size_t slot = TakeSlot();
  m_Balls[slot] = ball;
  m_BallTrs[slot] = &ball->transform();
  m_BallRgdbdies[slot] = body;
  ball->m_Index = static_cast<int>(slot);
  ball->m_IsConnected = isConnected;

  OnBallCreated().Invoke(*ball, feedback);
  return static_cast<int>(slot);
}

std::size_t BallManager::TakeSlot() {
  for (std::size_t i = 0; i < m_Balls.size(); ++i) {
    if (!m_Balls[i]) return i;
  }
  m_Balls.emplace_back();
  m_BallTrs.emplace_back();
  m_BallRgdbdies.emplace_back();
  return m_Balls.size() - 1;
}

void BallManager::CancelBall(int index, bool feedback) {
  if (index < 0 || index >= BallsCount()) return;
  const std::size_t slot = static_cast<std::size_t>(index);
  Ball* ball = m_Balls[slot].Get();
  if (ball == nullptr) return;
  // The fixing point under a dragged node and the link previews are let go here once placement
  // exists.
  if (feedback) ball->OnCancel();
  ball->ClearAccessories();
  platform::Destroy(ball->gameObject());
  m_Balls[slot].Reset();
  m_BallTrs[slot].Reset();
  m_BallRgdbdies[slot].Reset();
}

Ball* BallManager::GetBall(int index) const {
  if (index < 0) {
    platform::Log::Error("Index is < 0");
    return nullptr;
  }
  if (m_Balls.empty()) return nullptr;
  return m_Balls[static_cast<std::size_t>(index) % m_Balls.size()].Get();
}

void BallManager::GetBallTransforms(
    std::vector<platform::Ref<platform::Transform>>& targetList) const {
  for (const platform::Ref<platform::Transform>& transform : m_BallTrs) {
    if (transform) targetList.push_back(transform);
  }
}

// --- Gravity -------------------------------------------------------------------------------------

float BallManager::TemplateGravityScale() const {
  const TemplateAsset& source = m_BallPrefab ? m_BallPrefab : m_DefaultBall;
  const platform::RigidBody2D* authored =
      source ? source.Get()->GetComponent<platform::RigidBody2D>() : nullptr;
  return authored != nullptr ? authored->gravityScale() : 1.0f;
}

void BallManager::SetGravity(float newGravity) {
  m_BallsGravityScale = newGravity;
  const float scale = TemplateGravityScale() * newGravity;
  for (const platform::Ref<platform::RigidBody2D>& body : m_BallRgdbdies) {
    if (platform::RigidBody2D* alive = body.Get()) alive->SetGravityScale(scale);
  }
}
