/// @file RopeLink: a chain of small segments between two nodes, held within a maximum length.
#pragma once

#include "structure/links/Link.h"
#include "structure/links/RopePartsParams.h"

#include <glm/vec3.hpp>

#include <vector>

namespace platform {
class DistanceJoint2D;
class RigidBody2D;
class SpringJoint2D;
}  // namespace platform

/// The primary leaves its node for the world and hangs a chain of segment bodies between the
/// nodes, each sprung to the one before, the last sprung to the second node, plus a
/// maximum-distance joint between the nodes so the rope never stretches past its length. The
/// rope breaks as a whole as soon as any of its springs breaks. The secondary only records the
/// joint: the primary draws the rope.
class RopeLink : public Link {
 public:
  /// More segments than this is a content error (a segment size far too small for the span).
  static constexpr int c_MaxSegments = 1000;

  void DescribeFields(platform::FieldList& fields) override;

  void Define(platform::CircleCollider2D& firstBall, platform::CircleCollider2D& secondBall,
              Link* primaryLink) override;
  void RefreshVisuals() override;
  void RefreshPhysics() override {}
  bool IsLinkDestroyed() const override;
  void DestroyLink() override;

  /// Segments for a span: the free span between the nodes (less a node radius and half a
  /// segment at each end) and how many segments of `segmentSize` fill it; 0 segments for a
  /// segment size that is not positive or a span that needs none.
  struct Span {
    float freeSpan = 0.0f;
    int segments = 0;
  };
  static Span MeasureSpan(glm::vec3 first, glm::vec3 second, float radius, float segmentSize);

  // --- Authored ----------------------------------------------------------------------------------
  RopePartsParams m_JointsParams;

  // --- Run time ----------------------------------------------------------------------------------
  /// The segment springs in chain order, then the closing spring on the second node.
  std::vector<platform::Ref<platform::SpringJoint2D>> m_Joints;
  std::vector<platform::Ref<platform::RigidBody2D>> m_RBs;
  /// Units: segment length, equal to the line's width.
  float m_JointSize = 0.0f;
  platform::Ref<platform::DistanceJoint2D> m_DistanceJoint;
  std::vector<glm::vec3> m_LinePoints;

 private:
  /// A segment at `position` whose up axis is `axis`, sprung to `previous`.
  platform::RigidBody2D* CreateJoint(glm::vec3 position, glm::vec3 axis,
                                     platform::RigidBody2D& previous);
  platform::RigidBody2D* AddRB(platform::SceneObject& segment);
  void AddJoint(platform::RigidBody2D& body, platform::RigidBody2D& previous);
  void AddDistanceJoint(Ball& first, Ball& second, float length);
};
