/*
 * Checks how a node manager finds link candidates for a dragged node, previews them, and then
 * joins or cancels the node when it is let go. CreateBall returns a slot index that the later
 * calls take; SetBallPosition moves the node and renews the candidates and previews, and
 * ValidateBall settles it, which may move it back to a recent position first. Slots are reused
 * once freed, so an index names a place and not a lasting node. Table-driven tests build a fresh
 * manager for each case and destroy it with its nodes at the end, so that no leftover node becomes
 * a candidate in the next case. The later tests add a level or a view to observe spending, goal
 * reports and tracking.
 */
#include "PlacementFixture.h"

#include "platform/physics/colliders/BoxCollider2D.h"
#include "platform/scene/Destroy.h"
#include "structure/nodes/BallData.h"

#include <cmath>
#include <string>

namespace structuretest {
namespace {

class BallPlacementTest : public PlacementFixture {};

TEST_F(BallPlacementTest, ReachIsOneToTheSquareRootOf24Point25InTheDraggedPlane) {
  // The dragged node sits at an offset from a node at the origin; the direction back to it
  // points left and down, so the exactly-left case (180 degrees) is in the table too.
  struct Case {
    glm::vec3 offset;
    bool candidate;
    const char* what;
  };
  // Both ends of the range are included. 4.5 and 2 are exact as floats and give 20.25 + 4 = 24.25,
  // so the upper limit is met without rounding, while 4.93 squared is about 24.30 and falls
  // outside. With depth 50 the planar distance is still 3; with depth 3 it is still 0.5, too
  // close, although the distance in space would be about 3.04.
  const std::vector<Case> cases{
      {{1.0f, 0.0f, 0.0f}, true, "exactly 1 unit, the node exactly to the left"},
      {{0.0f, 1.0f, 0.0f}, true, "exactly 1 unit straight down"},
      {{4.5f, 2.0f, 0.0f}, true, "exactly sqrt(24.25)"},
      {{0.99f, 0.0f, 0.0f}, false, "0.99 units"},
      {{4.93f, 0.0f, 0.0f}, false, "4.93 units"},
      {{3.0f, 0.0f, 50.0f}, true, "depth is ignored: the search is planar"},
      {{0.5f, 0.0f, 3.0f}, false, "depth does not bring a close node into reach"},
  };
  for (const Case& c : cases) {
    BallManager& manager = Floating();
    const int other = manager.CreateBall(glm::vec3(0.0f), false);
    const int dragged = manager.CreateBall(c.offset, false);
    manager.SetBallPosition(dragged, c.offset, false, ECheckLinkType::NORMAL);
    EXPECT_EQ(Candidates(manager), c.candidate ? std::vector<int>{other} : std::vector<int>{})
        << c.what;
    manager.CancelBall(dragged, false);
    manager.CancelBall(other, false);
    DestroyManagerAndNodes(manager);
  }
}

TEST_F(BallPlacementTest, TheLowerSlotWinsATieInItsSectorAndTheOtherIsNotTaken) {
  // Both nodes stand on the same spot, so distance and direction are equal and nothing but the
  // slot can decide. The squared distance to the dragged node is 4 + 0.25 = 4.25, well within
  // reach, so the missing second candidate is due to the shared sector.
  BallManager& manager = Floating();
  const int first = manager.CreateBall({2.0f, -0.5f, 0.0f}, false);
  const int second = manager.CreateBall({2.0f, -0.5f, 0.0f}, false);
  // Frees the lower slot while the second node keeps the higher one. The assertion below makes
  // sure that the slot really is reused, without which the test would prove nothing about age.
  manager.CancelBall(first, false);
  // The newer node takes the lower, freed slot: slot order decides, not age.
  const int newer = manager.CreateBall({2.0f, -0.5f, 0.0f}, false);
  ASSERT_EQ(newer, first);
  const int dragged = manager.CreateBall({0.0f, 0.0f, 0.0f}, false);
  manager.SetBallPosition(dragged, {0.0f, 0.0f, 0.0f}, false, ECheckLinkType::NORMAL);
  EXPECT_EQ(Candidates(manager), std::vector<int>{newer});
  (void)second;
}

TEST_F(BallPlacementTest, GoalNodesAloneAreNeverCandidates) {
  struct Case {
    bool withOrdinary;
    bool draggedIsGoal;
    std::size_t expected;
  };
  // A goal node alone gives an ordinary node nothing to link to. With an ordinary node also in
  // reach both count, which makes 2. A dragged goal node may link to a goal node alone, hence 1.
  for (const Case& c :
       std::vector<Case>{{false, false, 0u}, {true, false, 2u}, {false, true, 1u}}) {
    BallManager& manager = Floating();
    // The third argument marks the node as a goal node.
    manager.CreateBall({2.0f, 0.0f, 0.0f}, false, true);  // a goal node to the left
    if (c.withOrdinary) manager.CreateBall({0.0f, -2.0f, 0.0f}, false);
    const int dragged = manager.CreateBall({0.0f, 0.0f, 0.0f}, false, c.draggedIsGoal);
    manager.SetBallPosition(dragged, {0.0f, 0.0f, 0.0f}, false, ECheckLinkType::NORMAL);
    EXPECT_EQ(Candidates(manager).size(), c.expected)
        << "ordinary " << c.withOrdinary << ", dragged goal " << c.draggedIsGoal;
    EXPECT_EQ(manager.HasCandidates(), c.expected > 0);
    DestroyManagerAndNodes(manager);
  }
}

TEST_F(BallPlacementTest, PreviewsReachLessFarThanLinks) {
  BallManager& manager = Floating();
  ASSERT_EQ(manager.m_LinkPreviews.size(), 5u) << "s_MaxLinkCount previews";
  const int base = Base(manager, 0.0f, 0.0f);
  const int near = Base(manager, 0.0f, 6.0f);
  const int dragged = manager.CreateBall({4.7f, 6.0f, 0.0f}, true);
  Ball& ball = *manager.GetBall(dragged);

  // 4.7 units from the base (squared 22.09: past the previews' 20.25, within the search's
  // 24.25); the other node is out of reach.
  manager.SetBallPosition(dragged, {4.7f, 0.0f, 0.0f}, true, ECheckLinkType::NORMAL);
  EXPECT_EQ(Candidates(manager), std::vector<int>{base});
  EXPECT_EQ(ShownPreviews(manager), 0) << "no preview for a far candidate";

  // From (3, 3) both nodes are 9 + 9 = 18 away, squared, which is below the previews' 20.25, so
  // each candidate gets a preview.
  manager.SetBallPosition(dragged, {3.0f, 3.0f, 0.0f}, true, ECheckLinkType::NORMAL);
  EXPECT_EQ(Candidates(manager).size(), 2u);
  EXPECT_EQ(ShownPreviews(manager), 2);

  manager.SetBallPosition(dragged, {4.7f, 0.0f, 0.0f}, true, ECheckLinkType::NORMAL);
  EXPECT_EQ(ShownPreviews(manager), 0) << "shown previews are hidden again";
  // Validation may release the node at a recent position that links better. The stop at (3, 3) had
  // two candidates against one here, so without the clearing the node could go back there and link
  // to the upper node as well.
  ball.m_PositionHistory.clear();
  manager.ValidateBall(dragged, true, false, ECheckLinkType::NORMAL, false);
  // Links follow the search's reach and not the previews', so a player can get a link that was not
  // shown. LinksBetween is directional, hence the second check with the nodes exchanged.
  EXPECT_EQ(LinksBetween(ball, *manager.GetBall(base)), 1) << "linked without a preview";
  EXPECT_EQ(LinksBetween(*manager.GetBall(base), ball), 1) << "and the other way";
  EXPECT_EQ(LinksBetween(ball, *manager.GetBall(near)), 0);
  EXPECT_EQ(ShownPreviews(manager), 0);
  // Once validated, the node takes part in the physics: its body is dynamic and its collider is
  // on.
  EXPECT_EQ(ball.RB()->bodyType(), platform::RigidbodyType2D::DYNAMIC);
  EXPECT_TRUE(ball.Collider()->enabled());
}

TEST_F(BallPlacementTest, ValidationJoinsLinksAndPathEdgesBothWays) {
  BallManager& manager = Floating();
  const int a = Base(manager, 0.0f, 0.0f);
  const int b = Base(manager, 2.0f, 0.0f);
  std::vector<std::pair<Ball*, bool>> validated;
  // Subscribed after both base nodes are placed, so the single entry expected below belongs to the
  // dropped node.
  const platform::SignalToken token = BallManager::OnBallValidated().Subscribe(
      [&](Ball& ball, bool player) { validated.emplace_back(&ball, player); });

  // The node is 1 + 2.25 = 3.25 from each base node, squared, so both are in reach. The last
  // argument says that the player placed it, and it arrives as the signal's second value.
  const int c = Drop(manager, 1.0f, 1.5f, true);
  Ball& node = *manager.GetBall(c);
  for (const int other : {a, b}) {
    Ball& older = *manager.GetBall(other);
    EXPECT_EQ(LinksBetween(node, older), 1);
    EXPECT_EQ(LinksBetween(older, node), 1);
    // Links and path edges are kept separately, so both are checked in both directions. An index
    // of 0 or more means that the neighbour was found.
    EXPECT_GE(node.m_PathfindingData->IndexOfNeighbour(older.m_PathfindingData), 0);
    EXPECT_GE(older.m_PathfindingData->IndexOfNeighbour(node.m_PathfindingData), 0);
  }
  EXPECT_TRUE(node.m_IsConnected) << "joined to the connected base";
  EXPECT_EQ(manager.HighestBall(), &node);
  ASSERT_EQ(validated.size(), 1u);
  EXPECT_EQ(validated.back(), std::make_pair(&node, true));
}

TEST_F(BallPlacementTest, ANodeWithoutCandidatesIsCancelledUnlessAllowedFrozenOrLinked) {
  struct Case {
    bool allowDisconnected;
    bool frozen;
    bool stays;
  };
  // The node is alone in the scene, so it never has a candidate. It stays if the manager allows
  // loose nodes or if it is frozen; otherwise validation cancels it and its slot reads as null.
  for (const Case& c :
       std::vector<Case>{{false, false, false}, {true, false, true}, {false, true, true}}) {
    BallManager& manager = Floating();
    manager.m_AllowDisconnectedBalls = c.allowDisconnected;
    const int index = manager.CreateBall({0.0f, 0.0f, 0.0f}, true);
    if (c.frozen) manager.GetBall(index)->Freeze(true, true);
    manager.ValidateBall(index, true, false, ECheckLinkType::NORMAL, false);
    EXPECT_EQ(manager.GetBall(index) != nullptr, c.stays)
        << "allowed " << c.allowDisconnected << ", frozen " << c.frozen;
    DestroyManagerAndNodes(manager);
  }
}

TEST_F(BallPlacementTest, OperationsOnEmptyOrOutOfRangeSlotsDoNothing) {
  BallManager& manager = Floating();
  const int base = Base(manager, 0.0f, 0.0f);
  const int dragged = manager.CreateBall({2.0f, 0.0f, 0.0f}, true);
  manager.SetBallPosition(dragged, {2.0f, 0.0f, 0.0f}, true, ECheckLinkType::NORMAL);
  // A preview has to be showing first, or the later check that previews get hidden would pass
  // without proving anything.
  ASSERT_EQ(ShownPreviews(manager), 1);
  // The two nodes hold slots 0 and 1, so -1 lies below the range, 2 is the first unused slot and
  // 99 is far past the nodes.
  for (const int bad : {-1, 2, 99}) {
    manager.SetBallPosition(bad, {0.0f, 0.0f, 0.0f}, true, ECheckLinkType::NORMAL);
    EXPECT_EQ(Candidates(manager), std::vector<int>{base}) << "the last search stays";
  }
  manager.ValidateBall(7, true, false, ECheckLinkType::NORMAL, false);
  EXPECT_EQ(ShownPreviews(manager), 0) << "an empty slot's validation still hides previews";
  // Validating the empty slot hid the dragged node's preview but left the node itself in place.
  EXPECT_NE(manager.GetBall(dragged), nullptr);
}

TEST_F(BallPlacementTest, AFlickIsReleasedAtTheRecentPositionThatLinksBest) {
  // A row of nodes along y = 0: a position right above the middle of the row links to more of
  // them than one at its end.
  struct Case {
    glm::vec3 current;
    // The same order as m_PositionHistory, with the most recent position at the front.
    std::vector<glm::vec3> historyNewestFirst;
    glm::vec2 released;
    const char* what;
  };
  // The row covers x = 0 to 4. From (9, 1.5) the nearest node is 25 + 2.25 = 27.25 away, squared,
  // past 24.25, so nothing is in reach. From x = 8 one node is in reach, from 7 two, and from 2
  // the whole row. On equal counts the current position comes first, then the older entry before
  // the newer.
  const std::vector<Case> cases{
      {{9.0f, 1.5f, 0.0f},
       {{8.0f, 1.5f, 0.0f}, {2.0f, 1.5f, 0.0f}, {7.0f, 1.5f, 0.0f}},
       {2.0f, 1.5f},
       "the entry with the most links"},
      {{2.0f, 1.5f, 0.0f}, {{2.0f, 1.6f, 0.0f}}, {2.0f, 1.5f}, "the current position wins a tie"},
      {{9.0f, 1.5f, 0.0f},
       {{2.0f, 1.6f, 0.0f}, {2.0f, 1.5f, 0.0f}},
       {2.0f, 1.5f},
       "an older entry wins a tie with a newer one"},
      {{2.0f, 1.5f, 4.0f}, {}, {2.0f, 1.5f}, "no history: where it is, at depth 0"},
  };
  for (const Case& c : cases) {
    BallManager& manager = Floating();
    for (int i = 0; i < 5; ++i) Base(manager, static_cast<float>(i), 0.0f);
    const int dragged = manager.CreateBall(c.current, true);
    Ball& ball = *manager.GetBall(dragged);
    manager.SetBallPosition(dragged, c.current, true, ECheckLinkType::NORMAL);
    // Set after the move so that the history holds exactly the case's entries when validation
    // reads it, whatever the move recorded.
    ball.m_PositionHistory = c.historyNewestFirst;
    manager.ValidateBall(dragged, true, false, ECheckLinkType::NORMAL, false);
    ASSERT_NE(manager.GetBall(dragged), nullptr) << c.what;
    const glm::vec3 at = ball.transform().position();
    EXPECT_EQ(glm::vec3(at), glm::vec3(c.released, 0.0f)) << c.what;
    // The best count found among the positions has to match the links really made at the chosen
    // one.
    EXPECT_EQ(manager.m_MaxConnections, static_cast<int>(ball.m_Links.size())) << c.what;
    DestroyManagerAndNodes(manager);
  }
}

TEST_F(BallPlacementTest, LineOfSightFollowsTheKindOfCheck) {
  platform::LayerMask::SetLayerName(8, "Terrain");
  platform::LayerMask::SetLayerName(9, "Soft");
  struct Case {
    int wallLayer;
    ECheckLinkType type;
    bool checks;
    bool clear;
  };
  // NORMAL looks at the first mask, layer 8, and SOFT at the second, layer 9; a wall on the other
  // layer does not block. NONE ignores walls, and so does any kind of check once the manager's
  // switch is off, as in the last case.
  const std::vector<Case> cases{
      {8, ECheckLinkType::NORMAL, true, false}, {8, ECheckLinkType::SOFT, true, true},
      {9, ECheckLinkType::SOFT, true, false},   {9, ECheckLinkType::NORMAL, true, true},
      {8, ECheckLinkType::NONE, true, true},    {8, ECheckLinkType::NORMAL, false, true},
  };
  for (const Case& c : cases) {
    BallManager& manager = Floating();
    manager.m_LinkCollisionMask = platform::LayerMask::Of(8);
    manager.m_LinkSoftCollisionMask = platform::LayerMask::Of(9);
    manager.m_CheckForLinkCollisions = c.checks;
    platform::SceneObject* wall = platform::SceneManager::CreateObject("Wall");
    wall->SetLayer(c.wallLayer);
    wall->transform().SetPosition({1.5f, 0.0f, 0.0f});
    // The wall covers x from 1.4 to 1.6 and y from -1 to 1. It cuts the line along y = 0, while
    // the one at y = 1.5 passes over it.
    wall->AddComponent<platform::BoxCollider2D>()->SetSize({0.2f, 2.0f});
    // Lets the physics world take in the wall's place before the line is tested.
    Steps(1);
    EXPECT_EQ(manager.IntersectionCheck({0.0f, 0.0f}, {3.0f, 0.0f}, c.type), c.clear)
        << "wall layer " << c.wallLayer << ", type " << static_cast<int>(c.type);
    EXPECT_TRUE(manager.IntersectionCheck({0.0f, 1.5f}, {3.0f, 1.5f}, c.type)) << "above it";

    const int other = manager.CreateBall({3.0f, 0.0f, 0.0f}, false);
    const int dragged = manager.CreateBall({0.0f, 0.0f, 0.0f}, false);
    // The search applies the same check: the other node is 3 units away and in reach, so a blocked
    // line is the one thing that can remove it from the candidates.
    manager.SetBallPosition(dragged, {0.0f, 0.0f, 0.0f}, false, c.type);
    EXPECT_EQ(Candidates(manager), c.clear ? std::vector<int>{other} : std::vector<int>{});
    platform::Destroy(*wall);
    DestroyManagerAndNodes(manager);
  }
}

TEST_F(BallPlacementTest, PlacedNodesSpendTheSupplyAndAGoalLinkIsReportedOnce) {
  TestLevel* level = platform::SceneManager::CreateObject("Level")->AddComponent<TestLevel>();
  BallManager& manager = Floating();
  Base(manager, 0.0f, 0.0f);
  const int goal = manager.CreateBall({0.0f, 6.0f, 0.0f}, false, true);
  // The goal node is 6 units from the base, out of reach. Frozen before validation, it is kept
  // although it has no candidate.
  manager.GetBall(goal)->Freeze(true, true);
  manager.ValidateBall(goal, false, false, ECheckLinkType::NORMAL, false);
  // The node was made with CreateBall and not as a goal shape, so the test enters its slot in the
  // goal list itself.
  manager.m_GoalBalls.push_back(goal);

  // Halfway between the base and the goal node, 3 units from each, so one placement joins both. It
  // takes slot 2, the one checked as the highest below, although the goal node stands higher at y
  // = 6.
  Drop(manager, 0.0f, 3.0f, true);
  EXPECT_EQ(level->m_Spent, 1);
  EXPECT_TRUE(level->ConnectedToChief()) << "linked to the goal's node";
  EXPECT_EQ(level->m_ChiefReports, 1);
  EXPECT_EQ(manager.GetBall(goal)->CurrentSprite(), c_FrozenSprite) << "the goal node reacts";
  EXPECT_EQ(manager.HighestBall(), manager.GetBall(2)) << "goal nodes are never the highest";

  // The squared distance to the goal node is 1 + 2.25 = 3.25, so this node can reach the goal as
  // well, yet the report count stays at 1.
  Drop(manager, 1.0f, 4.5f, false);
  EXPECT_EQ(level->m_Spent, 1) << "only the player's nodes are spent";
  EXPECT_EQ(level->m_ChiefReports, 1) << "the goal link is reported once";
}

TEST_F(BallPlacementTest, ASlotTheGoalShapeLeftBehindIsNotAGoalForTheNodeThatTakesItNext) {
  // The goal's node is blown away (by anything: a power-up, a hazard), an ordinary node takes
  // its slot, and a node linked to that one has not reached the goal.
  TestLevel* level = platform::SceneManager::CreateObject("Level")->AddComponent<TestLevel>();
  BallManager& manager = Floating();
  Base(manager, 0.0f, 0.0f);
  manager.CreateShape(std::vector<BallData>{BallData(0.0f, 20.0f, true)}, glm::vec2(0.0f), true,
                      false);
  ASSERT_EQ(manager.m_GoalBalls, std::vector<int>{1});
  // Destroyed through its object and not through CancelBall, so the manager gets no call telling
  // it that the slot's goal node is gone.
  platform::Destroy(manager.GetBall(1)->gameObject());

  ASSERT_EQ(Drop(manager, 1.5f, 0.0f), 1) << "the goal's old slot";
  // This node is 0.5625 + 2.25 = 2.8125, squared, from both the base and the node in slot 1, so it
  // links to the reused slot. A stale goal entry for that slot would then report the goal as
  // reached.
  const int top = Drop(manager, 0.75f, 1.5f);
  EXPECT_EQ(LinksBetween(*manager.GetBall(top), *manager.GetBall(1)), 1);
  EXPECT_FALSE(level->ConnectedToChief());
  EXPECT_TRUE(manager.m_GoalBalls.empty()) << "the new node is not the goal shape's";

  // A goal shape made afterwards is still reached.
  manager.CreateShape(std::vector<BallData>{BallData(0.75f, 3.0f, true)}, glm::vec2(0.0f), true,
                      false);
  // The new goal node is 1.5 units to the right, in reach, so the goal list still works after the
  // old entry was dropped.
  Drop(manager, -0.75f, 3.0f);
  EXPECT_TRUE(level->ConnectedToChief());
}

TEST_F(BallPlacementTest, TrackingFollowsTheHighestTheRightMostAndTheHighestHiddenNode) {
  BallManager& manager = Floating();
  TestView* view = platform::SceneManager::CreateObject("View")->AddComponent<TestView>();
  Steps(1);
  const int base = Base(manager, 0.0f, 0.0f);
  const int right = Drop(manager, 2.0f, 0.0f);
  const int top = Drop(manager, 1.0f, 1.5f);
  Steps(1);
  EXPECT_EQ(manager.HighestBall(), manager.GetBall(top));
  EXPECT_EQ(manager.FurtherBall(), manager.GetBall(right));
  EXPECT_EQ(manager.ClosestNonVisibleNode(), nullptr) << "all in view";

  // The base and the right node are at y = 0, below the new lower edge, while the top one at 1.5
  // stays visible. The two hidden nodes are equally high, and the base, in the lower slot, is the
  // one reported.
  view->m_Bottom = 1.0f;  // the two lower nodes fall out of the view
  Steps(1);
  EXPECT_EQ(manager.ClosestNonVisibleNode(), manager.GetBall(base));
  view->m_Bottom = -5.0f;
  Steps(1);
  EXPECT_EQ(manager.ClosestNonVisibleNode(), nullptr) << "forgotten once seen";

  // The highest node only climbs; it is chosen again once destroyed.
  manager.GetBall(top)->transform().SetPosition({1.0f, 0.5f, 0.0f});
  // The tracked nodes are brought up to date during a step, so each change to the view or to a
  // node is followed by one before the checks.
  Steps(1);
  EXPECT_EQ(manager.HighestBall(), manager.GetBall(top));
  manager.CancelBall(top, false);
  Steps(1);
  EXPECT_EQ(manager.HighestBall(), manager.GetBall(base)) << "the first in slot order";
}

}  // namespace
}  // namespace structuretest
