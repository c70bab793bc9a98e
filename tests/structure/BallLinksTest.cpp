/*
 * Pins down the bookkeeping that joining two nodes leaves behind: a link record on each node and a
 * path edge in each direction. The tests build small groups with Placed and Join, then connect,
 * freeze, destroy or relight them and read both sides to see that they still agree. Join takes the
 * newer node first, and that decides which side gets the primary record. Where clean-up waits for
 * a physics step, the test calls Steps before it looks.
 */
#include "StructureFixture.h"

#include "platform/render/components/ParticleEmitter.h"
#include "platform/scene/Destroy.h"

namespace structuretest {
namespace {

class BallLinksTest : public StructureFixture {
 protected:
  /// Names of the path neighbours of `ball`, dead ones as "<gone>".
  static std::vector<std::string> Neighbours(const Ball& ball) {
    std::vector<std::string> names;
    // A dead neighbour is listed as a marker instead of being skipped, so a dangling edge makes
    // the comparison with an expected list fail.
    for (const auto& neighbour : ball.m_PathfindingData->m_ConnectedNodes) {
      names.push_back(neighbour ? neighbour->gameObject().GetName() : "<gone>");
    }
    return names;
  }
  // Hands back the same node, so that naming can wrap Placed in one expression; Neighbours later
  // reports these names.
  static Ball& Named(Ball& ball, const std::string& name) {
    ball.gameObject().SetName(name);
    return ball;
  }
};

TEST_F(BallLinksTest, EveryJointIsAPrimaryOnTheNewerNodeAndASecondaryOnTheOlder) {
  BallManager& manager = Manager();
  Ball& older = Placed(manager, 0.0f, 0.0f);
  Ball& newer = Placed(manager, 2.0f, 0.0f);
  Join(newer, older);
  ASSERT_EQ(newer.m_Links.size(), 1u);
  ASSERT_EQ(older.m_Links.size(), 1u);
  // The size checks above must stop the test first, because index 0 of an empty list is undefined.
  Link& primary = *newer.m_Links[0];
  Link& secondary = *older.m_Links[0];
  EXPECT_TRUE(primary.IsPrimary());
  EXPECT_EQ(primary.m_PrimaryLink.Get(), nullptr);
  EXPECT_FALSE(secondary.IsPrimary());
  EXPECT_EQ(secondary.m_PrimaryLink.Get(), &primary);
  EXPECT_EQ(primary.FirstBall(), &newer);
  EXPECT_EQ(primary.SecondBall(), &older);
  EXPECT_EQ(secondary.FirstBall(), &older) << "each record holds its own node first";
  EXPECT_EQ(secondary.SecondBall(), &newer);
  EXPECT_EQ(newer.m_MostRecentLink.Get(), &primary);
  EXPECT_EQ(older.m_MostRecentLink.Get(), nullptr) << "a reverse link is not a recent link";
  EXPECT_TRUE(newer.m_IsLinked);
  EXPECT_TRUE(older.m_IsLinked);
  EXPECT_EQ(primary.gameObject().GetParent(), &newer.gameObject());
}

TEST_F(BallLinksTest, PropagateConnectionReachesEveryLinkedNodeAndStopsAtConnectedOnes) {
  BallManager& manager = Manager();
  Ball& root = Placed(manager, 0.0f, 0.0f, true);
  Ball& a = Placed(manager, 2.0f, 0.0f);
  Ball& b = Placed(manager, 4.0f, 0.0f);
  Ball& c = Placed(manager, 6.0f, 0.0f);
  Ball& island = Placed(manager, 10.0f, 0.0f);
  // The chain a-b-c is built while none of it is connected, so the single join to root has to
  // carry the state on across two more links.
  Join(b, a);
  Join(c, b);
  EXPECT_FALSE(a.m_IsConnected) << "joining unconnected nodes connects nothing";
  Join(a, root);  // a is new here but not connected; root's reverse link carries it over
  EXPECT_TRUE(a.m_IsConnected);
  EXPECT_TRUE(b.m_IsConnected);
  EXPECT_TRUE(c.m_IsConnected);
  EXPECT_FALSE(island.m_IsConnected);

  // Here the connected node is the newer one, so the state travels along its primary link, the
  // opposite direction from the join to root.
  Ball& late = Placed(manager, 8.0f, 0.0f, true);
  Join(late, island);
  EXPECT_TRUE(island.m_IsConnected) << "a connected new node connects what it links to";
}

TEST_F(BallLinksTest, LinksMadeFrozenOrByAGoalNodeFreezeBothNodes) {
  BallManager& manager = Manager();
  Ball& a = Placed(manager, 0.0f, 0.0f);
  Ball& b = Placed(manager, 2.0f, 0.0f);
  Join(b, a, true);
  EXPECT_TRUE(a.IsFrozen());
  EXPECT_TRUE(b.IsFrozen());
  EXPECT_TRUE(b.m_Links[0]->IsFrozen());
  EXPECT_EQ(b.m_Links[0]->m_LineRenderer->m_StartColor, platform::Color::White());

  Ball& goal = Placed(manager, 4.0f, 0.0f);
  Ball& plain = Placed(manager, 6.0f, 0.0f);
  // This has to come before AddLink: the link is requested with false, so its frozen state can
  // only come from the goal node.
  goal.MakeGoalNode();
  goal.AddLink(plain.transform(), false);
  EXPECT_TRUE(goal.m_Links[0]->IsFrozen()) << "a goal node's own links are frozen";
  EXPECT_TRUE(plain.IsFrozen());
  EXPECT_EQ(goal.CurrentSprite(), c_GoalSprite);
}

TEST_F(BallLinksTest, DestroyingANodeLeavesNoLinkOrPathEdgeBehind) {
  BallManager& manager = Manager();
  Ball& a = Named(Placed(manager, 0.0f, 0.0f), "A");
  Ball& b = Named(Placed(manager, 2.0f, 0.0f), "B");
  Ball& c = Named(Placed(manager, 4.0f, 0.0f), "C");
  // After both joins b holds its primary to a and the reverse record of c's primary, so destroying
  // b exercises both directions at once.
  Join(b, a);
  Join(c, b);
  // These are Refs and not plain references because they are asked again after the links are
  // destroyed, when a dead one tests false.
  const platform::Ref<Link> aToB = a.m_Links[0];  // a's secondary, primary on b
  const platform::Ref<Link> cToB = c.m_Links[0];  // c's primary
  EXPECT_EQ(Neighbours(b), (std::vector<std::string>{"A", "C"}));

  platform::Destroy(b.gameObject());  // by anyone: a power-up, a hazard
  Steps(1);
  EXPECT_FALSE(aToB) << "the record on A follows its node";
  EXPECT_FALSE(cToB) << "C's link to the gone node is destroyed at the next physics step";
  EXPECT_TRUE(Neighbours(a).empty()) << "no dangling path neighbour";
  EXPECT_TRUE(Neighbours(c).empty());
  Steps(3);  // and nothing reads the gone node afterwards
}

TEST_F(BallLinksTest, DestroyingALinkPartsBothPathEdges) {
  BallManager& manager = Manager();
  Ball& a = Named(Placed(manager, 0.0f, 0.0f), "A");
  Ball& b = Named(Placed(manager, 2.0f, 0.0f), "B");
  Ball& c = Named(Placed(manager, 2.0f, 2.0f), "C");
  Join(b, a);
  Join(c, b);
  // Only the record on b is destroyed by hand, yet the edge has to go from a as well, while the
  // edge between b and c stays. No step runs before the checks, so the edges must part at once.
  b.m_Links[0]->DestroyLink();  // b's primary to a
  EXPECT_EQ(Neighbours(a), std::vector<std::string>{});
  EXPECT_EQ(Neighbours(b), std::vector<std::string>{"C"});
  EXPECT_EQ(Neighbours(c), std::vector<std::string>{"B"});
}

TEST_F(BallLinksTest, ALinkTemplateWithoutALinkIsAContentErrorNotACrash) {
  auto broken = platform::SceneObject::CreateTemplate("NotALink");
  BallManager& manager = Manager(NodeTemplate({}, broken));
  Ball& a = Placed(manager, 0.0f, 0.0f);
  Ball& b = Placed(manager, 2.0f, 0.0f);
  platform::LogCapture log;
  Join(b, a);
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "holds no link"));
  EXPECT_TRUE(b.m_Links.empty());
  EXPECT_TRUE(a.m_Links.empty()) << "no reverse record without a primary";
  EXPECT_FALSE(b.m_IsLinked);
}

TEST_F(BallLinksTest, LightLookReachesEveryLinkRecord) {
  BallManager& manager = Manager();
  Ball& a = Placed(manager, 0.0f, 0.0f);
  Ball& b = Placed(manager, 2.0f, 0.0f);
  Join(b, a);
  // Set after the join, the look passes to b's own record, while the reverse record on a keeps the
  // look it had.
  b.SetLightSprite();
  EXPECT_EQ(b.CurrentSprite(), c_LightSprite);
  EXPECT_TRUE(b.m_Links[0]->m_IsLight);
  EXPECT_FALSE(a.m_Links[0]->m_IsLight);
  b.m_Links[0]->FreezeLink();
  EXPECT_FALSE(b.m_Links[0]->m_IsLight) << "freezing ends the light look";
  EXPECT_TRUE(b.m_Links[0]->IsFrozen());
}

}  // namespace
}  // namespace structuretest
