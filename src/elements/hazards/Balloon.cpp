/// @file Balloon: tying, lifting and the string.
#include "elements/hazards/Balloon.h"

#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/physics/joints/DistanceJoint2D.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "structure/nodes/Ball.h"

#include <algorithm>

namespace {
/// Points of the drawn string.
constexpr int c_StringPointCount = 6;
/// Where a tied balloon starts, above what holds it.
constexpr float c_TieHeight = 1.0f;
/// Radius of the random offset of a dispenser's balloons.
constexpr float c_DispenserSpread = 0.5f;
}  // namespace

void Balloon::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_LiftMethod", m_LiftMethod);
  fields.Add("m_MinMaxLift", m_MinMaxLift);
  fields.Add("m_MinMaxHeight", m_MinMaxHeight);
  fields.Add("m_JointDistance", m_JointDistance);
  fields.Add("m_HorizontalDrag", m_HorizontalDrag);
  fields.Add("m_BalloonString", m_BalloonString);
}

void Balloon::Awake() {
  m_RB = GetComponent<platform::RigidBody2D>();
  m_Collider = GetComponent<platform::CircleCollider2D>();
  // An authored string wins; the search through the children is only the fallback.
  if (!m_BalloonString) m_BalloonString = GetComponentInChildren<platform::LineRenderer>();
  m_StringPoints.assign(c_StringPointCount, glm::vec3(0.0f));
}

// Reuses the joint of an earlier tie, so tying again moves the string instead of adding a second
// one. With a body the string ends at that body's origin and worldAnchor is ignored; with null it
// hangs from the world point.
void Balloon::Tie(platform::RigidBody2D* body, glm::vec2 worldAnchor) {
  platform::DistanceJoint2D* joint = m_Link.Get();
  if (joint == nullptr) {
    joint = gameObject().AddComponent<platform::DistanceJoint2D>();
    m_Link = joint;
  }
  joint->SetMaxDistanceOnly(true);
  joint->SetAutoConfigureConnectedAnchor(false);
  joint->SetConnectedBody(body);
  joint->SetConnectedAnchor(body != nullptr ? glm::vec2(0.0f) : worldAnchor);
  joint->SetDistance(m_JointDistance);
}

void Balloon::AttachToBall(Ball& ball) {
  NodeAccessory::AttachToBall(ball);
  m_TiedToBall = true;
  m_TiedToDispenser = false;
  const glm::vec3 at = ball.transform().position();
  // Starts 1 above the node, inside the default string length of 1.6, so the rope begins slack.
  transform().SetPosition(glm::vec3(at.x, at.y + c_TieHeight, at.z));
  m_BallRB = ball.RB();
  Tie(ball.RB(), glm::vec2(at));
}

void Balloon::AttachToDispenser(platform::Component& dispenser) {
  NodeAccessory::AttachToDispenser(dispenser);
  m_TiedToBall = false;
  m_TiedToDispenser = true;
  m_DispenserAnchor = glm::vec2(dispenser.transform().position());
  // The random offset keeps balloons of one dispenser from starting on the same spot. It is at
  // most 0.5 long, so the start is at most 1.5 from the anchor, still within the default string
  // length.
  const glm::vec2 offset = platform::Random::insideUnitCircle() * c_DispenserSpread;
  transform().SetPosition(glm::vec3(m_DispenserAnchor + glm::vec2(0.0f, c_TieHeight) + offset,
                                    transform().position().z));
  Tie(nullptr, m_DispenserAnchor);
}

// Maps the height to a fraction of m_MinMaxHeight and blends the two lifts by it. With the
// defaults, height 20 is halfway, giving 0.6 + 0.5 * (0.25 - 0.6) = 0.425.
float Balloon::LiftAt(float y) const {
  using platform::Mathf::InverseLerp;
  using platform::Mathf::Lerp;
  return Lerp(m_MinMaxLift.x, m_MinMaxLift.y, InverseLerp(m_MinMaxHeight.x, m_MinMaxHeight.y, y));
}

void Balloon::FixedUpdate() {
  // The flag tells a balloon that lost its node from one that hangs on a dispenser or was never
  // tied, which also has no node.
  if (m_TiedToBall && !m_AttachedBall) {
    // Its node went without a cancel (blasted, cleared with the level): the balloon goes too.
    platform::Destroy(gameObject());
    return;
  }
  platform::RigidBody2D* body = m_RB.Get();
  if (body == nullptr) return;
  m_Lift = LiftAt(transform().position().y);
  if (m_LiftMethod == LiftMethods::Gravity) {
    // A negative scale turns gravity round: a lift of 0.6 pushes the balloon against gravity at
    // 0.6 of its strength. This method ends here, so the drag below belongs to ConstantVelocity
    // alone.
    body->SetGravityScale(-m_Lift);
    return;
  }
  const float step = platform::Time::deltaTime;
  Ball* ball = m_AttachedBall.Get();
  platform::RigidBody2D* ballBody = m_BallRB.Get();
  if (ball != nullptr && ball->m_IsLinked && ballBody != nullptr) {
    glm::vec2 velocity = ballBody->velocity();
    const float drag = m_HorizontalDrag * step;
    // The clamp at zero stops drag from reversing the motion. With a drag of 2 and a step of 0.02
    // the loss is 0.04, so a speed of 0.03 becomes 0, not -0.01.
    velocity.x = velocity.x > 0.0f ? std::max(0.0f, velocity.x - drag) : std::min(0.0f, velocity.x + drag);
    ballBody->SetVelocity(velocity);
  }
  m_TmpVelocity = body->velocity();
  // Lift is added whole, not approached: at lift 0.5 a rise of 0.4 becomes 0.9 and is then left
  // alone until it drops below 0.5 again. A negative lift mirrors this downwards, and zero changes
  // nothing.
  if ((m_Lift > 0.0f && m_TmpVelocity.y < m_Lift) || (m_Lift < 0.0f && m_TmpVelocity.y > m_Lift)) {
    m_TmpVelocity.y += m_Lift;
    body->SetVelocity(m_TmpVelocity);
  }
}

void Balloon::LateUpdate() {
  platform::LineRenderer* string = m_BalloonString.Get();
  // Fewer than two points would make the last index 0 or wrap it round, and the fraction below
  // divides by it.
  if (string == nullptr || m_StringPoints.size() < 2) return;
  const glm::vec3 from = transform().position();
  glm::vec3 to = from;
  // The flag is needed as well as the body, because m_BallRB is not cleared when the balloon moves
  // to a dispenser. Tied to neither, the string shrinks to a single point at the balloon.
  if (const platform::RigidBody2D* ballBody = m_BallRB.Get(); ballBody != nullptr && m_TiedToBall) {
    to = glm::vec3(ballBody->position(), 0.0f);
  } else if (m_TiedToDispenser) {
    to = glm::vec3(m_DispenserAnchor, 0.0f);
  }
  const std::size_t last = m_StringPoints.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    // Six points give fractions 0, 0.2 and so on up to 1, so both ends are met exactly.
    const float t = static_cast<float>(i) / static_cast<float>(last);
    m_StringPoints[i] = from + t * (to - from);
  }
  string->SetPositions(m_StringPoints);
}
