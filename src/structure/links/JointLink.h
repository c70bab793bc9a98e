/// @file JointLink: what rigid and spring links share: a capsule between the nodes and a break
/// under a lasting load.
#pragma once

#include "platform/math/Color.h"
#include "platform/scene/SceneObject.h"
#include "structure/links/Link.h"
#include "structure/nodes/Ball.h"

#include <glm/vec2.hpp>

#include <array>
#include <memory>

namespace platform {
class EdgeCollider2D;
class Joint2D;
class PhysicsMaterial2D;
}  // namespace platform

/// The base of the links whose primary holds one joint between the two nodes: the weld of a
/// rigid link, the spring of a spring link. Both keep an edge collider that runs between the
/// nodes and stops short of their circles, read their joint's load every physics step and break
/// once it has stayed at or over the limit for their delay.
///
/// It adds no virtual operation: each kind overrides the link's operations itself, in the
/// link's slot order, and calls the pieces here. The run-time fields both kinds have are kept
/// here once, under the names both give them.
class JointLink : public Link {
 public:
  // --- Run time ----------------------------------------------------------------------------------
  platform::Ref<platform::EdgeCollider2D> m_Collider;
  float m_FirstBallRadius = 0.0f;
  float m_SecondBallRadius = 0.0f;
  /// The capsule's two ends in the link's local space.
  std::array<glm::vec2, 2> m_ColPoints{};
  /// +1 while the joint squeezes the link (pushes the second node away), -1 while it stretches
  /// it (pulls the second node in).
  int m_StressDir = 1;
  /// The limit of the last physics step, squared.
  float m_SqrBreakForce = 0.0f;
  /// How long the load has been at or over the limit.
  float m_BreakTimer = 0.0f;

 protected:
  /// Remembers both node radii and gives the link its capsule (reset, rounded by half the line's
  /// width, with `material`), then places it through RefreshPhysics.
  void DefineCapsule(const platform::CircleCollider2D& firstBall,
                     const platform::CircleCollider2D& secondBall,
                     const std::shared_ptr<platform::PhysicsMaterial2D>& material);
  /// Moves the link to the midpoint of its nodes and stretches the capsule between them, each end
  /// 1.1 times the node's radius plus the capsule's own radius out from the node's centre, so it
  /// never overlaps the node circles. Nothing when a node is gone.
  void PlaceCapsule();

  /// On a primary whose nodes both exist: a joint of type J on the first node's object,
  /// connected to the second node's body, the joined bodies colliding, with `dampingRatio`.
  /// Null on a secondary, which carries no joint.
  template <class J>
  J* AddJointToSecondBall(float dampingRatio) {
    Ball* first = m_FirstBall.Get();
    Ball* second = m_SecondBall.Get();
    if (!m_IsPrimary || first == nullptr || second == nullptr) return nullptr;
    J* joint = first->gameObject().AddComponent<J>();
    joint->SetConnectedBody(second->RB());
    joint->SetEnableCollision(true);
    joint->SetDampingRatio(dampingRatio);
    return joint;
  }

  /// Reads `joint`'s load of this step: its force on the first node into `reaction`, its
  /// direction into m_StressDir. False (nothing read) when a node is gone.
  bool ReadLoad(const platform::Joint2D& joint, glm::vec2& reaction);
  /// Counts this step's load against m_SqrBreakForce; true once it has stayed at or over it for
  /// `breakDelay`. With `drawDebug` the load is drawn from the first node, one unit long at the
  /// limit.
  bool BreakDue(glm::vec2 reaction, float breakDelay, bool drawDebug);
  /// The squared load of `joint` over m_SqrBreakForce, 0..1; 0 without a joint or a limit.
  float StressOf(const platform::Joint2D* joint) const;
  /// White when relaxed, red at the limit; white without a joint.
  platform::Color StressColor(const platform::Joint2D* joint) const;
  /// The link no longer holds: a node is gone, or, on a primary, its joint (`jointExists`
  /// false), or, on a secondary, its primary object.
  bool IsLinkDestroyedWith(bool jointExists) const;
};
