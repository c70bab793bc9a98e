/// @file JointLink: the capsule of rigid and spring links and how they read their load.
#include "structure/links/JointLink.h"

#include "platform/debug/draw/DebugDraw.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/physics/colliders/EdgeCollider2D.h"
#include "platform/physics/colliders/PhysicsMaterial2D.h"
#include "platform/physics/joints/Joint2D.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "structure/links/LinkStress.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

namespace {

// Places a link's edge collider between its two nodes and turns its joint's reaction force into a
// break decision, a stress ratio and a colour. DefineCapsule stores the radii and collider that
// PlaceCapsule later uses. For the load, ReadLoad comes first, then the derived link sets
// m_SqrBreakForce, then BreakDue judges the reaction against it; StressOf and StressColor reuse
// that same squared limit.
constexpr float c_Clearance = 1.1f;

float SqrLoad(const platform::Joint2D* joint) {
  if (joint == nullptr) return 0.0f;
  const glm::vec2 reaction = joint->reactionForce();
  return glm::dot(reaction, reaction);
}

}  // namespace

// --- The capsule ---------------------------------------------------------------------------------

void JointLink::DefineCapsule(const platform::CircleCollider2D& firstBall,
                              const platform::CircleCollider2D& secondBall,
                              const std::shared_ptr<platform::PhysicsMaterial2D>& material) {
  m_FirstBallRadius = firstBall.radius();
  m_SecondBallRadius = secondBall.radius();
  platform::EdgeCollider2D* collider = GetComponent<platform::EdgeCollider2D>();
  if (collider == nullptr) collider = gameObject().AddComponent<platform::EdgeCollider2D>();
  const glm::vec2 reset[] = {{-0.5f, 0.0f}, {0.5f, 0.0f}};
  collider->SetPoints(reset);
  collider->SetOffset({0.0f, 0.0f});
  collider->SetEdgeRadius(LineWidth() * 0.5f);
  collider->SetSharedMaterial(material);
  m_Collider = collider;
  // The radii and m_Collider must be set by now, because the derived class's override places the
  // capsule from them.
  RefreshPhysics();
}

void JointLink::PlaceCapsule() {
  glm::vec3 a;
  glm::vec3 b;
  if (!NodePositions(a, b)) return;
  const glm::vec3 middle = (a + b) * 0.5f;
  platform::Transform& own = transform();
  // The link moves before the ends are converted, since InverseTransformPoint depends on its
  // position; converting first would leave the capsule shifted by the move.
  own.SetPosition(middle);
  platform::EdgeCollider2D* collider = m_Collider.Get();
  if (collider == nullptr) return;
  const float edge = collider->edgeRadius();
  // With nodes at x = 0 and x = 4, radii 0.5 and edge radius 0.1, each end sits (0.5 + 0.1) * 1.1
  // = 0.66 from its centre, so the capsule runs from 0.66 to 3.34.
  const glm::vec3 start = a + LinkUnit(middle - a) * ((m_FirstBallRadius + edge) * c_Clearance);
  const glm::vec3 end = b + LinkUnit(middle - b) * ((m_SecondBallRadius + edge) * c_Clearance);
  const glm::vec3 localStart = own.InverseTransformPoint(start);
  const glm::vec3 localEnd = own.InverseTransformPoint(end);
  m_ColPoints = {glm::vec2(localStart), glm::vec2(localEnd)};
  // An unmoved capsule keeps its shape (a rebuild would cost Box2D a fixture).
  const std::vector<glm::vec2>& current = collider->points();
  if (current.size() != 2 || current[0] != m_ColPoints[0] || current[1] != m_ColPoints[1]) {
    collider->SetPoints(m_ColPoints);
  }
}

// --- The load ------------------------------------------------------------------------------------

bool JointLink::ReadLoad(const platform::Joint2D& joint, glm::vec2& reaction) {
  glm::vec3 first;
  glm::vec3 second;
  // Leaves reaction and m_StressDir untouched, so the caller must not use reaction after a false
  // result.
  if (!NodePositions(first, second)) return false;
  reaction = joint.reactionForce();
  m_StressDir = LinkStress::Direction(first, second, reaction);
  return true;
}

bool JointLink::BreakDue(glm::vec2 reaction, float breakDelay, bool drawDebug) {
  if (drawDebug) {
    if (const Ball* first = m_FirstBall.Get()) {
      const glm::vec2 from(first->transform().position());
      const float limit = std::sqrt(m_SqrBreakForce);
      // A limit of 20 draws a force of 10 half a unit long; with no limit the force is drawn
      // unscaled.
      const float scale = limit > 0.0f ? 1.0f / limit : 1.0f;
      platform::DebugDraw::Line(from, from + reaction * scale,
                                m_StressDir > 0 ? platform::Color::Red() : platform::Color::Blue());
    }
  }
  // Both sides are squared forces, so the limit must be squared too. The timer advances by the
  // fixed step, which expects one call per physics step.
  return LinkStress::Overloaded(m_BreakTimer, glm::dot(reaction, reaction), m_SqrBreakForce,
                                platform::Time::fixedDeltaTime, breakDelay);
}

float JointLink::StressOf(const platform::Joint2D* joint) const {
  return joint != nullptr ? LinkStress::Ratio(SqrLoad(joint), m_SqrBreakForce) : 0.0f;
}

platform::Color JointLink::StressColor(const platform::Joint2D* joint) const {
  return LinkStress::Color(SqrLoad(joint), m_SqrBreakForce);
}

bool JointLink::IsLinkDestroyedWith(bool jointExists) const {
  if (Link::IsLinkDestroyed()) return true;
  if (jointExists) return false;
  // A secondary carries no joint: it holds while its primary object does.
  return m_IsPrimary || !m_PrimaryLink;
}
