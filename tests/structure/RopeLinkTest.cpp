/*
 * Builds a rope between a frozen node and a free one, and checks the chain of segment bodies and
 * springs, the distance joint that limits its length, and the line drawn along it. Build makes the
 * manager, both nodes and the join, and the tests then read the rope or run steps on it. The
 * breaking tests follow what goes when a single spring is lost. The last ones cover spans and
 * segment sizes that give no usable chain.
 */
#include "LinkTemplates.h"
#include "StructureFixture.h"

#include "platform/physics/joints/DistanceJoint2D.h"
#include "platform/physics/joints/SpringJoint2D.h"
#include "platform/scene/Destroy.h"

#include <glm/geometric.hpp>

namespace structuretest {
namespace {

class RopeLinkTest : public StructureFixture {
 protected:
  /// Node B at (distance, 0) joined by a rope to a frozen node A at the origin.
  RopeLink* Build(float distance, const RopeSetup& setup = {}, float radius = 0.25f) {
    m_Manager = &Manager(NodeTemplate({.radius = radius}, RopeLinkTemplate(setup)));
    // A is placed first and is therefore the older node. Joining from B makes B's link the primary
    // one, which carries the chain, while A's link is only the record of it.
    m_A = &Placed(*m_Manager, 0.0f, 0.0f);
    // Frozen so that the rope has a fixed end to hang from; B stays free to move.
    m_A->Freeze(true, false);
    m_B = &Placed(*m_Manager, distance, 0.0f);
    Join(*m_B, *m_A);
    // Null when the join made no link, or when the link is not a rope.
    return m_B->m_Links.empty() ? nullptr : dynamic_cast<RopeLink*>(m_B->m_Links[0].Get());
  }

  // Set again by each Build, so after a second call they refer to the new manager and nodes.
  BallManager* m_Manager = nullptr;
  Ball* m_A = nullptr;
  Ball* m_B = nullptr;
};

TEST_F(RopeLinkTest, ThreeUnitsApartMakeTwelveSegmentsAndAMaximumOfThreePointTwo) {
  // Free span 3 - 2 * (0.25 + 0.1) = 2.3: ceil(2.3 / 0.2) = 12 segments.
  RopeLink& rope = *Build(3.0f);
  EXPECT_EQ(rope.m_RBs.size(), 12u);
  EXPECT_EQ(rope.m_Joints.size(), 13u) << "one spring per segment and the closing one";
  ASSERT_NE(rope.m_DistanceJoint.Get(), nullptr);
  // That is 0.2 more than the 3 units between the nodes, so the rope starts with some slack. The
  // joint only limits the maximum, so the nodes are free to come closer.
  EXPECT_NEAR(rope.m_DistanceJoint->distance(), 3.2f, 1e-5f);
  EXPECT_TRUE(rope.m_DistanceJoint->maxDistanceOnly());
  EXPECT_FALSE(rope.m_DistanceJoint->autoConfigureDistance());
  EXPECT_EQ(rope.m_DistanceJoint->attachedRigidbody(), m_B->RB());
  EXPECT_EQ(rope.m_DistanceJoint->connectedBody(), m_A->RB());
  // The 12 segments plus a node at each end.
  EXPECT_EQ(rope.m_LinePoints.size(), 14u);
  EXPECT_EQ(rope.m_LineRenderer->positionCount(), 14);

  // The segments are centred on the midpoint, one segment size apart, named in order.
  const glm::vec3 first = rope.m_RBs.front()->transform().position();
  const glm::vec3 last = rope.m_RBs.back()->transform().position();
  // Twelve segments have 11 gaps of 0.2, or 2.2 in all, so around the midpoint 1.5 they run from
  // 0.4 to 2.6. The absolute value leaves open which end comes first.
  EXPECT_NEAR((first.x + last.x) * 0.5f, 1.5f, 1e-4f);
  EXPECT_NEAR(std::fabs(first.x - last.x), 11 * 0.2f, 1e-4f);
  EXPECT_EQ(rope.m_RBs.front()->gameObject().GetName(), "Joint_0");
  EXPECT_EQ(rope.m_RBs.back()->gameObject().GetName(), "Joint_11");
  EXPECT_EQ(rope.m_Joints.back()->attachedRigidbody(), m_A->RB()) << "closed on the second node";
  EXPECT_EQ(rope.gameObject().GetParent(), nullptr) << "the rope lives in the world";
  EXPECT_EQ(rope.m_RBs.front()->gameObject().GetLayer(), rope.gameObject().GetLayer());
}

TEST_F(RopeLinkTest, TheSecondaryDrawsNothingAndTheLineFollowsTheChain) {
  RopeLink& rope = *Build(3.0f);
  auto& secondary = *dynamic_cast<RopeLink*>(m_A->m_Links[0].Get());
  EXPECT_FALSE(secondary.m_LineRenderer) << "its lines are destroyed";
  EXPECT_TRUE(secondary.m_Joints.empty());
  Steps(30);
  // Point 0 is B, the node that owns the primary link, and point 13 is A. The points between are
  // the segments shifted by one, so point 5 is body 4.
  EXPECT_EQ(rope.m_LineRenderer->GetPosition(0), m_B->transform().position());
  EXPECT_EQ(rope.m_LineRenderer->GetPosition(13), m_A->transform().position());
  EXPECT_EQ(glm::vec2(rope.m_LineRenderer->GetPosition(5)), rope.m_RBs[4]->position());
  EXPECT_LT(rope.m_RBs[6]->position().y, -0.05f) << "the chain sags between its ends";
}

TEST_F(RopeLinkTest, OneBrokenSegmentBreaksTheWholeRope) {
  RopeLink& rope = *Build(3.0f);
  // References are taken before the break because `rope` itself must not be used once the link is
  // destroyed; a reference turns false instead.
  const platform::Ref<RopeLink> primary(rope);
  const platform::Ref<Link> secondary = m_A->m_Links[0];
  std::vector<platform::Ref<platform::SceneObject>> segments;
  for (const auto& body : rope.m_RBs) segments.emplace_back(&body->gameObject());
  // The closing spring sits on A and the distance joint on B, not on the segments, so destroying
  // the segment objects alone would leave both behind.
  const platform::Ref<platform::SpringJoint2D> closing = rope.m_Joints.back();
  const platform::Ref<platform::DistanceJoint2D> distance = rope.m_DistanceJoint;
  Steps(2);
  platform::Destroy(*rope.m_Joints[5]);  // as the engine does when a segment spring breaks
  Steps(2);
  EXPECT_FALSE(primary);
  EXPECT_FALSE(secondary) << "the record on the older node follows its primary";
  for (const auto& segment : segments) EXPECT_FALSE(segment);
  EXPECT_FALSE(closing) << "the closing spring leaves the second node";
  EXPECT_FALSE(distance);
  // Both nodes must also forget each other for pathfinding, or a path could still lead over the
  // lost rope.
  EXPECT_TRUE(m_A->m_PathfindingData->m_ConnectedNodes.empty());
  EXPECT_TRUE(m_B->m_PathfindingData->m_ConnectedNodes.empty());
}

TEST_F(RopeLinkTest, ASegmentSpringThatBreaksByForceTakesTheRopeWithIt) {
  RopeLink& rope = *Build(3.0f, {.breakForce = 0.05f});
  const platform::Ref<RopeLink> primary(rope);
  // The heavy node loads the chain against a break force of only 0.05, so here the physics breaks
  // a spring and the test destroys nothing itself.
  m_B->RB()->SetMass(5.0f);
  Steps(30);
  EXPECT_FALSE(primary);
}

TEST_F(RopeLinkTest, NoSegmentsIsAContentErrorNotACrash) {
  struct BadCase {
    std::string name;
    float distance;
    float segment;
    float radius;
  };
  // With a size of 0 the free span is 3 - 2 * 0.25 = 2.5, which no number of segments can fill. In
  // the second case the span itself is 0.
  const std::vector<BadCase> cases = {
      {"segment size 0", 3.0f, 0.0f, 0.25f},
      {"a span that needs no segment", 1.0f, 0.5f, 0.25f},  // 1 - 2 * (0.25 + 0.25) = 0
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Engine::ResetGlobals();
    // Must exist before Build, since the error is logged while the nodes are being joined.
    platform::LogCapture log;
    RopeLink* rope = Build(c.distance, {.segment = c.segment}, c.radius);
    ASSERT_NE(rope, nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "segments over a span"));
    EXPECT_TRUE(rope->m_RBs.empty());
    ASSERT_NE(rope->m_DistanceJoint.Get(), nullptr) << "still held within its length";
    Steps(20);
    const platform::Ref<RopeLink> ref(rope);
    EXPECT_TRUE(ref) << "a rope without segments is not a broken rope";
    // The rope is B's link, yet destroying the node at its other end must remove it too.
    platform::Destroy(m_A->gameObject());
    Steps(1);
    EXPECT_FALSE(ref) << "it goes with its node";
  }
}

TEST_F(RopeLinkTest, MeasureSpanMatchesTheWorkedExample) {
  const RopeLink::Span span =
      RopeLink::MeasureSpan(glm::vec3(0.0f), glm::vec3(3.0f, 0.0f, 0.0f), 0.25f, 0.2f);
  EXPECT_NEAR(span.freeSpan, 2.3f, 1e-5f);
  EXPECT_EQ(span.segments, 12);
  // The free span is about 2.5, and dividing it by 1e-9 gives 2.5 billion, more than a 32-bit int
  // can hold. The result stops one above the maximum, so a caller can still tell it from a count
  // that is allowed.
  EXPECT_EQ(
      RopeLink::MeasureSpan(glm::vec3(0.0f), glm::vec3(3.0f, 0.0f, 0.0f), 0.25f, 1e-9f).segments,
      RopeLink::c_MaxSegments + 1)
      << "a far too small segment is capped, not allocated";
}

}  // namespace
}  // namespace structuretest
