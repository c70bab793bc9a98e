/*
 * Puts nodes within a circle under heavy, damped physics and gives them ordinary values once they
 * are found outside. Switching the zone on subscribes to node validation and phase changes and
 * scans at once; the physics step then repeats the scan whenever the delay has passed. A scan
 * takes in new nodes through Enter and lets go of those outside through Leave. The list of
 * affected nodes ties these paths together: it is checked before each Enter, so a node already
 * held is not slowed again.
 */
#include "elements/NoGravityZoneController.h"

#include "core/phases/FSMManager.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/Collider2D.h"
#include "platform/physics/layers/LayerMaskField.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <span>

void NoGravityZoneController::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_ZoneGravity", m_ZoneGravity);
  fields.Add("m_Radius", m_Radius);
  fields.Add("m_AffectedElementsLayerMask", m_AffectedElementsLayerMask);
  fields.Add("m_MaxAffectedColliders", m_MaxAffectedColliders);
  fields.Add("m_ScanDelay", m_ScanDelay);
}

void NoGravityZoneController::ActivateZone(bool active) {
  // Without this, switching on twice would subscribe and scan again.
  if (active == m_Active) return;
  m_Active = active;
  if (!active) {
    m_ValidatedToken.Reset();
    m_PhaseToken.Reset();
    return;
  }
  m_ValidatedToken = BallManager::OnBallValidated().Subscribe([this](Ball& ball, bool) {
    // Enter appends without looking for duplicates, so callers check Affects first. A second Enter
    // would cut the speed again, to 0.1 * 0.1 = 0.01 of what it was.
    if (Inside(ball) && !Affects(ball)) Enter(ball);
  });
  // With no phase manager the zone still works, only without the clearing at the end of a level.
  if (FSMManager* fsm = FSMManager::Instance()) {
    m_PhaseToken = fsm->onGamePhaseStarted.Subscribe([this](GamePhase phase) { OnPhaseStarted(phase); });
  }
  Scan();
}

// The subscribed lambdas hold this, so the tokens have to be dropped before the component goes.
void NoGravityZoneController::OnDestroy() { ActivateZone(false); }

void NoGravityZoneController::FixedUpdate() {
  // With a delay of 0.3 and a scan at 10.0, a step at 10.2 returns and one at 10.32 scans.
  if (!m_Active || platform::Time::time - m_LastScan <= m_ScanDelay) return;
  Scan();
}

int NoGravityZoneController::AffectedCount() const {
  // Nodes destroyed since the last scan are still listed as empty Refs, so the list's size would
  // count too many.
  return static_cast<int>(std::count_if(m_AffectedBalls.begin(), m_AffectedBalls.end(),
                                        [](const platform::Ref<Ball>& ball) { return static_cast<bool>(ball); }));
}

bool NoGravityZoneController::Affects(const Ball& ball) const {
  return std::any_of(m_AffectedBalls.begin(), m_AffectedBalls.end(),
                     [&ball](const platform::Ref<Ball>& held) { return held.Get() == &ball; });
}

bool NoGravityZoneController::Inside(const Ball& ball) const {
  return glm::distance(ball.transform().position(), transform().position()) <= m_Radius;
}

void NoGravityZoneController::Scan() {
  m_LastScan = platform::Time::time;
  // Has to come first: the removal at the end of the scan dereferences each Ref without checking
  // it.
  std::erase_if(m_AffectedBalls, [](const platform::Ref<Ball>& ball) { return !ball; });
  if (platform::Physics2D* world = platform::Physics2D::Active()) {
    // The limit counts colliders, not nodes, and a negative one is taken as zero.
    m_CollidersBuffer.assign(static_cast<std::size_t>(std::max(0, m_MaxAffectedColliders)), nullptr);
    const int found = world->OverlapCircleNonAlloc(glm::vec2(transform().position()), m_Radius,
                                                   std::span(m_CollidersBuffer), m_AffectedElementsLayerMask);
    for (int i = 0; i < found; ++i) {
      platform::Collider2D* collider = m_CollidersBuffer[static_cast<std::size_t>(i)];
      // The collider may sit on a child object of the node, so the node is looked up through the
      // parents.
      Ball* ball = collider != nullptr ? collider->GetComponentInParent<Ball>() : nullptr;
      if (ball != nullptr && !Affects(*ball)) Enter(*ball);
    }
  }
  // The predicate also restores each node it removes; erase_if calls it once per element, so Leave
  // runs once for each.
  std::erase_if(m_AffectedBalls, [this](const platform::Ref<Ball>& ball) {
    if (Inside(*ball.Get())) return false;
    Leave(*ball.Get());
    return true;
  });
}

void NoGravityZoneController::Enter(Ball& ball) {
  // Recorded before the body check, so a node without a body still counts as affected.
  m_AffectedBalls.emplace_back(&ball);
  platform::RigidBody2D* body = ball.RB();
  if (body == nullptr) return;
  body->SetGravityScale(m_ZoneGravity);
  body->SetDrag(c_ZoneDrag);
  body->SetAngularDrag(c_ZoneAngularDrag);
  body->SetMass(c_ZoneMass);
  // A single cut on entry: a speed of 5 becomes 0.5, and from then on the drag does the slowing.
  body->SetVelocity(body->velocity() * c_ZoneSpeedKept);
  body->SetAngularVelocity(body->angularVelocity() * c_ZoneSpeedKept);
}

void NoGravityZoneController::Leave(Ball& ball) {
  platform::RigidBody2D* body = ball.RB();
  if (body == nullptr) return;
  // Restores fixed values, not ones remembered from before entry. The speed lost on entry is not
  // given back.
  body->SetGravityScale(1.0f);
  body->SetDrag(0.0f);
  body->SetAngularDrag(c_NodeAngularDrag);
  body->SetMass(c_NodeMass);
}

void NoGravityZoneController::OnPhaseStarted(GamePhase phase) {
  // The level is over or left: forget the nodes without touching them (they go with it).
  if (phase == GamePhase::MAIN_MENU || phase == GamePhase::SUCCESS) m_AffectedBalls.clear();
}
