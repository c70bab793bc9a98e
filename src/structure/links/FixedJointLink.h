/// @file FixedJointLink: a rigid link, welded to the structure it joins.
#pragma once

#include "platform/physics/colliders/PhysicsMaterial2D.h"
#include "structure/links/JointLink.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace platform {
class FixedJoint2D;
}  // namespace platform

/// A weld between the two nodes (on the primary), plus support welds from the new node to every
/// node reachable through the path graph from its neighbour, so a rigid tower holds as one
/// piece. It breaks when its weld carries m_JointBreakForce or more for m_BreakDelay seconds,
/// or when something hits it faster than m_HitBreakForce; breaking parts the path edges and
/// drops the main weld only, so the nodes stay welded through the support welds. The line shows
/// the load from white (relaxed) to red (at the limit).
class FixedJointLink : public JointLink {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void OnCollisionEnter2D(const platform::Collision2D& collision) override;

  void Define(platform::CircleCollider2D& firstBall, platform::CircleCollider2D& secondBall,
              Link* primaryLink) override;
  void RefreshVisuals() override;
  void RefreshPhysics() override;
  bool IsLinkDestroyed() const override;
  void DestroyLink() override;

  /// Welds the first node to `node` and, through nodes with two or more connections, to every
  /// node reachable from it that is not welded yet.
  void AttachFirstBallToAllNodes(const platform::Ref<PathNode>& node);

  platform::FixedJoint2D* MainJoint() const { return m_MainJoint.Get(); }
  /// The weld's squared load over the squared limit, 0..1 (0 without a limit).
  float Stress() const;

  // --- Authored ----------------------------------------------------------------------------------
  /// Damping ratio of the main weld.
  float m_Damp = 0.0f;
  /// Speed above which a hit breaks the link; 0 never.
  float m_HitBreakForce = 0.0f;
  /// Force the weld may carry; 0 never breaks.
  float m_JointBreakForce = 0.0f;
  std::shared_ptr<platform::PhysicsMaterial2D> m_PhysMat;
  /// Seconds the load must last to break the link.
  float m_BreakDelay = 0.0f;
  bool m_DebugBreakForce = false;

  // --- Run time (the capsule and the load are JointLink's) ---------------------------------------
  platform::Ref<platform::FixedJoint2D> m_MainJoint;
  std::vector<platform::Ref<platform::FixedJoint2D>> m_SupportJoints;
  /// Transforms of the nodes already welded to the first node (the first node itself first).
  std::vector<platform::Ref<platform::Transform>> m_JointedNodes;

 private:
  void WeldTo(PathNode& node);
  bool IsJointed(const PathNode& node) const;

  /// Handles of m_JointedNodes, for a constant-time membership test on long walks.
  std::unordered_set<std::uint64_t> m_JointedSet;
};
