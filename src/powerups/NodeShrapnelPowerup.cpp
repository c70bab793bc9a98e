/*
 * One pick-up starts one routine, which hides the visual, draws a random count, splits it into
 * bursts and launches the nodes with pauses between. The object stays alive, though unseen, until
 * the routine ends and removes it. The nodes are made by the ball manager and pushed off by an
 * impulse within the spread.
 */
#include "powerups/NodeShrapnelPowerup.h"

#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Transform.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <utility>

void NodeShrapnelPowerup::DescribeFields(platform::FieldList& fields) {
  PowerUpBase::DescribeFields(fields);
  fields.Add("m_SpawnPoint", m_SpawnPoint);
  fields.Add("m_NodePrefab", m_NodePrefab);
  fields.Add("m_NodeCount", m_NodeCount);
  fields.Add("m_Spread", m_Spread);
  fields.Add("m_MinMaxSpreadForce", m_MinMaxSpreadForce);
  fields.Add("m_GravityScale", m_GravityScale);
  fields.Add("m_Delay", m_Delay);
  fields.Add("m_NodesPerDelay", m_NodesPerDelay);
}

void NodeShrapnelPowerup::OnValidate() {
  // The random draw takes the range low to high, so 6..4 becomes 4..6 here.
  if (m_NodeCount.min > m_NodeCount.max) {
    platform::Log::Warning("Shrapnel '{}': node count {}..{} runs high to low; read as {}..{}", gameObject().GetName(),
                           m_NodeCount.min, m_NodeCount.max, m_NodeCount.max, m_NodeCount.min);
    std::swap(m_NodeCount.min, m_NodeCount.max);
  }
}

std::vector<int> NodeShrapnelPowerup::Bursts(int count, int perBurst) {
  std::vector<int> bursts;
  if (count <= 0) return bursts;
  if (perBurst <= 0) return {count};
  // Five nodes at 2 a burst give 2, 2, 1: the last burst takes what is left.
  for (int left = count; left > 0; left -= perBurst) bursts.push_back(std::min(left, perBurst));
  return bursts;
}

void NodeShrapnelPowerup::OnPickup(Ball&) {
  // The object lingers during the spray, so a further touch must not start a second one.
  if (m_Started) return;
  m_Started = true;
  m_Sequence = StartRoutine(Spray());
}

platform::Routine NodeShrapnelPowerup::Spray() {
  const platform::Transform& point = m_SpawnPoint ? *m_SpawnPoint.Get() : transform();
  // Start and direction are read once, before the first pause, so later bursts leave from the same
  // place even if the point moves.
  const glm::vec3 from = point.position();
  // The point's local up in the world (a chunk may stand rotated).
  const glm::vec3 up = point.rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
  if (m_NodesPerDelay <= 0) {
    platform::Log::Warning("Shrapnel '{}': {} nodes a burst; sprays all in one", gameObject().GetName(),
                           m_NodesPerDelay);
  }
  // Negative limits count as zero: -2..3 draws from 0..3. A draw of 0 gives no bursts, just the
  // particles and the removal.
  const int count = platform::Random::RangeInclusive(std::max(0, m_NodeCount.min), std::max(0, m_NodeCount.max));
  SetVisible(false);
  SpawnParticles();
  for (const int burst : Bursts(count, m_NodesPerDelay)) {
    for (int i = 0; i < burst; ++i) {
      // Looked up for each node rather than held, since the manager may change or go during a
      // pause.
      if (BallManager* balls = BallManager::Instance()) SprayOne(*balls, from, up);
    }
    // Only a full burst pauses: a short last one ends the spray at once.
    if (burst == m_NodesPerDelay || m_NodesPerDelay <= 0) co_await platform::Wait(m_Delay);
  }
  Die();
}

void NodeShrapnelPowerup::SprayOne(BallManager& balls, glm::vec3 from, glm::vec3 up) {
  const int index = balls.CreateBall(from, false, m_NodePrefab, false, false);
  Ball* ball = index >= 0 ? balls.GetBall(index) : nullptr;
  if (ball == nullptr) return;
  // Marked before the collider is switched on, so PowerUpBase's trigger check already ignores the
  // node when it can first touch something.
  ball->SetInvoked(true);
  ball->EnableCollider(true);
  platform::RigidBody2D* body = ball->RB();
  if (body == nullptr) return;
  body->SetBodyType(platform::RigidbodyType2D::DYNAMIC);
  const float force = platform::Random::Range(m_MinMaxSpreadForce.x, m_MinMaxSpreadForce.y);
  const float angle = glm::radians(platform::Random::Range(-m_Spread, m_Spread));
  // A point turned so that its up runs along z has no direction in the plane, and normalising a
  // zero vector would give NaN; world up stands in.
  const glm::vec2 aim = glm::length(glm::vec2(up)) > 0.0f ? glm::normalize(glm::vec2(up)) : glm::vec2(0.0f, 1.0f);
  // Turns the aim anticlockwise by the angle: straight up (0, 1) at 30 degrees becomes about
  // (-0.5, 0.87), up and to the left.
  const glm::vec2 direction(aim.x * std::cos(angle) - aim.y * std::sin(angle), aim.x * std::sin(angle) + aim.y * std::cos(angle));
  body->AddForce(force * direction, platform::ForceMode2D::IMPULSE);
  body->SetGravityScale(m_GravityScale);
}
