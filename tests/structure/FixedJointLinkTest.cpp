#include "LinkTemplates.h"
#include "StructureFixture.h"

#include "platform/physics/colliders/EdgeCollider2D.h"
#include "platform/physics/joints/FixedJoint2D.h"
#include "platform/scene/Destroy.h"

#include <glm/geometric.hpp>

namespace structuretest {
namespace {

/// Names of the nodes a rigid link's support welds hold, in weld order; "<gone>" for a broken one.
std::vector<std::string> WeldedNames(const Link& link) {
  std::vector<std::string> names;
  for (const auto& joint : dynamic_cast<const FixedJointLink&>(link).m_SupportJoints) {
    names.push_back(joint ? joint->connectedBody()->gameObject().GetName() : "<gone>");
  }
  return names;
}

class FixedJointLinkTest : public StructureFixture {
 protected:
  /// A frozen anchor A at the origin and a 1 kg node B hanging 1 unit below, B joined to A.
  FixedJointLink& Hang(const RigidSetup& setup, float mass = 1.0f) {
    BallManager& manager = Manager(NodeTemplate({.mass = mass}, RigidLink(setup)));
    m_A = &Placed(manager, 0.0f, 0.0f);
    m_A->Freeze(true, false);
    m_B = &Placed(manager, 0.0f, -1.0f);
    Join(*m_B, *m_A);
    return *dynamic_cast<FixedJointLink*>(m_B->m_Links[0].Get());
  }

  Ball* m_A = nullptr;
  Ball* m_B = nullptr;
};

TEST_F(FixedJointLinkTest, APrimaryWeldsItsNodeAndASecondaryCarriesNoJoint) {
  FixedJointLink& primary = Hang({});
  auto& secondary = *dynamic_cast<FixedJointLink*>(m_A->m_Links[0].Get());
  ASSERT_NE(primary.MainJoint(), nullptr);
  EXPECT_EQ(primary.MainJoint()->attachedRigidbody(), m_B->RB()) << "on the newer node";
  EXPECT_EQ(primary.MainJoint()->connectedBody(), m_A->RB());
  EXPECT_TRUE(primary.MainJoint()->enableCollision());
  EXPECT_EQ(secondary.MainJoint(), nullptr);
  EXPECT_EQ(WeldedNames(primary), std::vector<std::string>{"Node"}) << "a support weld to A";
  EXPECT_TRUE(secondary.m_SupportJoints.empty());
  Steps(2);
  EXPECT_TRUE(primary.m_LineRenderer->enabled());
  EXPECT_FALSE(secondary.m_LineRenderer->enabled()) << "only the primary draws";
  EXPECT_FALSE(primary.m_LightingLineRenderer->enabled());
  ASSERT_TRUE(primary.m_Collider);
  EXPECT_FLOAT_EQ(primary.m_Collider->edgeRadius(), 0.05f) << "half the line's width";
}

TEST_F(FixedJointLinkTest, TheCapsuleStopsShortOfBothNodes) {
  FixedJointLink& link = Hang({});
  Steps(1);
  // Midpoint at (0, -0.5); each end (0.25 + 0.05) * 1.1 = 0.33 out from a node's centre.
  const glm::vec3 middle = link.transform().position();
  EXPECT_NEAR(middle.y, -0.5f, 1e-3f);
  const float half = 0.5f - 0.33f;
  EXPECT_NEAR(std::fabs(link.m_ColPoints[0].y), half, 1e-3f);
  EXPECT_NEAR(std::fabs(link.m_ColPoints[1].y), half, 1e-3f);
  EXPECT_NEAR(link.m_ColPoints[0].y, -link.m_ColPoints[1].y, 1e-4f);
}

TEST_F(FixedJointLinkTest, AZeroBreakForceNeverBreaksAndAlwaysDrawsWhite) {
  FixedJointLink& link = Hang({.breakForce = 0.0f}, 200.0f);
  Steps(50);
  ASSERT_NE(link.MainJoint(), nullptr);
  EXPECT_GT(glm::length(link.MainJoint()->reactionForce()), 100.0f) << "heavily loaded";
  EXPECT_FALSE(link.IsLinkDestroyed());
  EXPECT_EQ(link.m_LineRenderer->m_StartColor, platform::Color::White());
  EXPECT_EQ(link.m_LineRenderer->m_EndColor, platform::Color::White());
}

TEST_F(FixedJointLinkTest, TheLineReddensWithTheLoad) {
  FixedJointLink& link = Hang({.breakForce = 1000.0f});
  Steps(30);
  ASSERT_NE(link.MainJoint(), nullptr);
  const float s = link.Stress();
  EXPECT_GT(s, 0.0f);
  EXPECT_LT(s, 0.01f) << "a light load against a high limit";
  EXPECT_NEAR(link.m_LineRenderer->m_StartColor.g, 1.0f - s, 1e-5f);
  EXPECT_FLOAT_EQ(link.m_LineRenderer->m_StartColor.r, 1.0f);
}

TEST_F(FixedJointLinkTest, ALoadExactlyAtTheLimitBreaksAfterTheDelayNotAtOnce) {
  // At gravity 10 a hanging 1 kg node settles to a steady weld load; that load, to the last
  // bit, becomes the limit, which the engine's own check (strictly over) lets pass.
  m_World->SetGravity({0.0f, -10.0f});
  FixedJointLink& link = Hang({.breakForce = 0.0f, .breakDelay = 0.1f});
  Steps(30);
  const glm::vec2 load = link.MainJoint()->reactionForce();
  Steps(1);
  ASSERT_EQ(link.MainJoint()->reactionForce(), load) << "a steady load";
  link.m_JointBreakForce = glm::length(load);
  ASSERT_EQ(link.m_JointBreakForce * link.m_JointBreakForce, glm::dot(load, load));
  link.MainJoint()->SetBreakForce(link.m_JointBreakForce);
  Steps(4);
  EXPECT_NE(link.MainJoint(), nullptr) << "0.08 s at the limit";
  EXPECT_EQ(link.m_LineRenderer->m_StartColor, platform::Color(1.0f, 0.0f, 0.0f, 1.0f))
      << "red at the limit";
  Steps(1);
  EXPECT_EQ(link.MainJoint(), nullptr) << "0.1 s at the limit";
}

TEST_F(FixedJointLinkTest, AnOverloadBreaksTheMainWeldOnlyAndPartsThePath) {
  FixedJointLink& link = Hang({.breakForce = 0.5f, .breakDelay = 1.0f});
  const platform::Ref<FixedJointLink> primary(link);
  const platform::Ref<Link> secondary = m_A->m_Links[0];
  Steps(2);
  EXPECT_EQ(link.MainJoint(), nullptr) << "the engine breaks the weld at once";
  EXPECT_TRUE(primary) << "the link object stays";
  EXPECT_TRUE(secondary) << "and so does its record on the older node";
  EXPECT_TRUE(link.IsLinkDestroyed());
  EXPECT_TRUE(m_A->m_PathfindingData->m_ConnectedNodes.empty()) << "workers cannot walk it";
  EXPECT_TRUE(m_B->m_PathfindingData->m_ConnectedNodes.empty());
  const float y = m_B->transform().position().y;
  Steps(25);
  EXPECT_NEAR(m_B->transform().position().y, y, 0.01f) << "the support weld still holds B";
}

TEST_F(FixedJointLinkTest, AHardHitBreaksTheLink) {
  FixedJointLink& link = Hang({.hitBreak = 2.0f});
  Steps(1);
  platform::SceneObject* rock = platform::SceneManager::CreateObject("Rock");
  rock->transform().SetPosition({-2.0f, -0.5f, 0.0f});
  auto* body = rock->AddComponent<platform::RigidBody2D>();
  body->SetGravityScale(0.0f);
  rock->AddComponent<platform::CircleCollider2D>()->SetRadius(0.1f);
  body->SetCollisionDetectionMode(platform::CollisionDetectionMode2D::CONTINUOUS);
  body->SetVelocity({6.0f, 0.0f});
  Steps(30);
  EXPECT_EQ(link.MainJoint(), nullptr);
}

// --- The support-weld walk -----------------------------------------------------------------------

class SupportWalkTest : public StructureFixture {
 protected:
  Ball& Node(BallManager& manager, const std::string& name, float x, float y) {
    Ball& ball = Placed(manager, x, y);
    ball.gameObject().SetName(name);
    ball.Freeze(true, false);
    return ball;
  }
  /// Sets the vertex's neighbours in exactly this order.
  static void Neighbours(Ball& ball, std::vector<Ball*> neighbours) {
    std::vector<platform::Ref<PathNode>> vertices;
    for (Ball* neighbour : neighbours) vertices.push_back(neighbour->m_PathfindingData);
    ball.m_PathfindingData->ConnectNodeList(vertices);
  }
};

TEST_F(SupportWalkTest, WeldsDepthFirstInNeighbourOrderAndStopsAtNodesWithOneConnection) {
  // S - X - Z, S - Y, S - F (the new node, already in the graph), X - W (gone).
  BallManager& manager = Manager(NodeTemplate({}, RigidLink()));
  Ball& f = Node(manager, "F", 0.0f, 3.0f);
  Ball& s = Node(manager, "S", 0.0f, 1.5f);
  Ball& x = Node(manager, "X", 1.5f, 0.0f);
  Ball& y = Node(manager, "Y", -1.5f, 0.0f);
  Ball& z = Node(manager, "Z", 1.5f, -1.5f);
  Ball& w = Node(manager, "W", 3.0f, 0.0f);
  Ball& v = Node(manager, "V", -3.0f, 0.0f);
  Neighbours(s, {&f, &x, &y});
  Neighbours(x, {&s, &w, &z});
  Neighbours(y, {&v});  // one connection: welded, not passed
  Neighbours(z, {&x});
  Neighbours(v, {&y});
  Neighbours(f, {&s});
  platform::Destroy(w.gameObject());  // a dead neighbour, not cleaned from X's list yet

  f.AddLink(s.transform(), false);
  EXPECT_EQ(WeldedNames(*f.m_Links[0]), (std::vector<std::string>{"S", "X", "Z", "Y"}))
      << "never F itself, never the gone W, and not past Y";
  const auto& jointed = dynamic_cast<const FixedJointLink&>(*f.m_Links[0]).m_JointedNodes;
  EXPECT_EQ(jointed.size(), 5u) << "F first, then each welded node";
  EXPECT_EQ(jointed[0].Get(), &f.transform());
}

TEST_F(SupportWalkTest, EachNewLinkOfAPlacementRepeatsTheWalkWithItsOwnList) {
  // A triangle base A, B, D (D lowest), then C above joined to A, then to B, as one placement
  // does: its second walk meets C itself through the edge its first link added.
  BallManager& manager = Manager(NodeTemplate({}, RigidLink()));
  Ball& a = Node(manager, "A", 0.0f, 0.0f);
  Ball& b = Node(manager, "B", 2.0f, 0.0f);
  Ball& d = Node(manager, "D", 1.0f, -1.5f);
  Join(b, a);
  Join(d, b);
  Join(d, a);
  Ball& c = Node(manager, "C", 1.0f, 1.5f);
  Join(c, a);
  Join(c, b);
  EXPECT_EQ(WeldedNames(*c.m_Links[0]), (std::vector<std::string>{"A", "B", "D"}));
  EXPECT_EQ(WeldedNames(*c.m_Links[1]), (std::vector<std::string>{"B", "A", "D"}))
      << "A now lists C first (highest), and C is never welded to itself";
}

TEST_F(SupportWalkTest, TheWalkStopsAtOnceAtANeighbourWithOneConnection) {
  BallManager& manager = Manager(NodeTemplate({}, RigidLink()));
  Ball& a = Node(manager, "A", 0.0f, 0.0f);
  Ball& b = Node(manager, "B", 2.0f, 0.0f);
  Ball& c = Node(manager, "C", 4.0f, 0.0f);
  Join(b, a);
  Join(c, b);
  Ball& e = Node(manager, "E", -1.5f, 1.0f);
  Join(e, a);  // A lists only B before this placement's edge
  EXPECT_EQ(WeldedNames(*e.m_Links[0]), std::vector<std::string>{"A"});
}

}  // namespace
}  // namespace structuretest
