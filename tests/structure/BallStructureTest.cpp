/*
 * Checks what a BallManager does to a structure as a whole: building it from shape data, freezing
 * it after a delay, destroying or clearing its nodes, and taking its tuning and node template from
 * parameters or an A/B test. A test gets its manager from Floating() or WithTestShape(), adds
 * nodes, lets time pass with RunSeconds where the outcome depends on it, and reads the manager's
 * fields. Nodes are known by slot index: GetBall gives null for an emptied slot, while BallsCount
 * still counts that slot. The test shape and the A/B test must be set before the manager starts.
 */
#include "PlacementFixture.h"

#include "core/abtests/ABTestSet.h"
#include "core/tuning/StructureParams.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "structure/accessories/NodeAccessory.h"
#include "structure/freeze/StructureFreeze.h"
#include "structure/nodes/StartingShapeData.h"

namespace structuretest {
namespace {

class BallStructureTest : public PlacementFixture {
 protected:
  /// A manager over floating nodes that builds `shape` at start-up.
  BallManager& WithTestShape(std::shared_ptr<StartingShapeData> shape) {
    m_NodeTemplate = FloatingNode();
    platform::SceneObject* object = platform::SceneManager::CreateObject("BallManager");
    // The object stays inactive while its component is added and filled in, so start-up runs at
    // SetActive(true) with the prefab and the shape already there. On an active object the manager
    // would start without either.
    object->SetActive(false);
    BallManager* manager = object->AddComponent<BallManager>();
    manager->m_BallPrefab = TemplateAsset(m_NodeTemplate);
    manager->m_TestShape = std::move(shape);
    object->SetActive(true);
    return *manager;
  }

  static std::shared_ptr<StartingShapeData> Square() {
    auto shape = std::make_shared<StartingShapeData>();
    // A new shape has no nodes, and OnValidate fills an empty list. A list that already holds
    // nodes is left as it is.
    shape->OnValidate();  // the default square
    return shape;
  }
};

// Four nodes make six pairs. The diagonal, about 2.83 units, is still under the 4.5-unit link
// limit, so the double loop below expects twelve primary links, one for each ordered pair.
TEST_F(BallStructureTest, ShapeNodesInReachAreJoinedTwiceOnceFromEachSide) {
  BallManager& manager = WithTestShape(Square());
  ASSERT_EQ(manager.BallsCount(), 4) << "the test shape is built at creation";
  const glm::vec2 corners[] = {{-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 at = manager.GetBall(i)->transform().position();
    EXPECT_EQ(glm::vec2(at.x, at.y), corners[i]) << "node " << i;
  }
  // Each node searches as a new node does and finds the other three (2 and 2.83 units away);
  // each joint is made from both sides: a primary link on each end.
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      if (i == j) continue;
      int primaries = 0;
      for (const platform::Ref<Link>& link : manager.GetBall(i)->m_Links) {
        // The link is tested first because an entry of m_Links may refer to nothing. Counting
        // instead of stopping at the first match lets the check below catch a pair joined twice
        // from the same side.
        if (link && link->SecondBall() == manager.GetBall(j) && link->IsPrimary()) ++primaries;
      }
      EXPECT_EQ(primaries, 1) << i << " to " << j;
    }
  }
  EXPECT_TRUE(manager.m_GoalBalls.empty()) << "the test shape is not a goal";
}

TEST_F(BallStructureTest, AShapeFileWithoutNodesGetsTheDefaultSquare) {
  struct Case {
    const char* json;
    std::vector<glm::vec2> positions;
  };
  // A missing list and an empty one must give the same result, while a single node is enough to
  // keep the square out.
  const std::vector<Case> cases{
      {R"({})", {{-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}}},
      {R"({"m_Balls": []})", {{-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}}},
      {R"({"m_Balls": [{"m_Pos": [0, 3], "m_Fixed": true}]})", {{0.0f, 3.0f}}},
  };
  for (const Case& c : cases) {
    StartingShapeData shape;
    platform::FieldList::FromJson(shape, nlohmann::json::parse(c.json));
    // Validation has to follow loading, because it judges the list that the JSON left behind.
    shape.OnValidate();
    std::vector<glm::vec2> positions;
    for (const BallData& node : shape.m_Balls) positions.push_back(node.m_Pos);
    EXPECT_EQ(positions, c.positions) << c.json;
  }
}

TEST_F(BallStructureTest, AShapeFreezesItsFixedNodesRecordsGoalNodesAndCarriesAccessories) {
  BallManager& manager = Floating();
  auto accessory = platform::SceneObject::CreateTemplate("Balloon");
  accessory->AddComponent<NodeAccessory>();
  // The first two nodes are 2 units apart and get linked. The third is 50 units away with nothing
  // in reach and is not fixed, so it cannot stay.
  std::vector<BallData> nodes{BallData(0.0f, 0.0f, true), BallData(0.0f, 2.0f, false),
                              BallData(50.0f, 0.0f, false)};
  nodes[1].m_Accessory = TemplateAsset(accessory);
  // The offset is added to each node's own position: (0, 2) plus (10, 5) puts the second node at
  // (10, 7). The third argument says whether this is a goal shape.
  manager.CreateShape(nodes, glm::vec2(10.0f, 5.0f), false, true);

  ASSERT_EQ(manager.BallsCount(), 3);
  Ball* fixed = manager.GetBall(0);
  Ball* loose = manager.GetBall(1);
  EXPECT_TRUE(fixed->IsFrozen());
  EXPECT_FALSE(loose->IsFrozen());
  EXPECT_TRUE(loose->m_IsConnected);
  EXPECT_EQ(loose->transform().position(), glm::vec3(10.0f, 7.0f, 0.0f));
  ASSERT_EQ(loose->m_Accessories.size(), 1u);
  EXPECT_EQ(loose->m_Accessories[0]->AttachedBall(), loose);
  EXPECT_EQ(manager.GetBall(2), nullptr) << "a lone, loose shape node is cancelled";
  EXPECT_TRUE(manager.m_GoalBalls.empty());

  // A goal shape: its nodes show the goal look, are recorded, and their links freeze.
  manager.CreateShape(
      std::vector<BallData>{BallData(0.0f, 0.0f, true), BallData(2.0f, 0.0f, false)},
      glm::vec2(-20.0f, 0.0f), true, false);
  // The cancelled node left slot 2 empty, so the first goal node takes it and the second opens
  // slot 3. That is why the count below is 4 and not 5.
  EXPECT_EQ(manager.m_GoalBalls, (std::vector<int>{2, 3})) << "the freed slot is reused";
  EXPECT_TRUE(manager.GetBall(2)->IsGoal() && manager.GetBall(3)->IsGoal());
  // This node is not fixed in its data. It is frozen through its link to the fixed node, since
  // freezing a link freezes both its ends.
  EXPECT_TRUE(manager.GetBall(3)->IsFrozen());

  manager.CreateShape(nullptr, glm::vec2(0.0f), false, false);
  manager.CreateShape(std::vector<BallData>{}, glm::vec2(0.0f), false, false);
  EXPECT_EQ(manager.BallsCount(), 4) << "nothing for an absent or empty shape";
}

TEST_F(BallStructureTest, FreezeAllBallsFreezesConnectedNodesThatExistedAfterTheDelay) {
  // A column 3 units apart: each node links only to its neighbours.
  BallManager& manager = Floating();
  // Lets the node at x = 20 survive its validation with nothing in reach; a lone, loose node is
  // otherwise cancelled.
  manager.m_AllowDisconnectedBalls = true;
  Base(manager, 0.0f, 0.0f);
  const int low = Drop(manager, 0.0f, 3.0f);
  const int mid = Drop(manager, 0.0f, 6.0f);
  const int high = Drop(manager, 0.0f, 9.0f);
  const int loose = manager.CreateBall({20.0f, 0.0f, 0.0f}, false);
  manager.ValidateBall(loose, false, false, ECheckLinkType::NORMAL, false);
  ASSERT_NE(manager.GetBall(loose), nullptr);

  // With lowerOnly, only the start and what lies below it are frozen directly. Low takes its links
  // with it, which freezes mid at the other end of one, but mid's own link to high is not touched,
  // so high stays loose. Without lowerOnly, high is frozen as well.
  struct Case {
    bool lowerOnly;
    bool highFrozen;
  };
  for (const Case& c : std::vector<Case>{{true, false}, {false, true}}) {
    // Both cases share one column, so the nodes are thawed first. Nodes still frozen from the
    // first pass would make the second one prove nothing.
    for (const int index : {low, mid, high}) manager.GetBall(index)->Freeze(false, true);
    manager.FreezeAllBalls(manager.GetBall(low), 0.5f, c.lowerOnly);
    ASSERT_NE(manager.m_StructureFreezer.Get(), nullptr);
    EXPECT_EQ(manager.m_StructureFreezer->gameObject().GetName(), "Freezer");
    const platform::Ref<StructureFreeze> freezer = manager.m_StructureFreezer;
    // The wave freezes what it crosses on its own; only the timed freeze is looked at here.
    freezer->ClearEffect();
    manager.GetBall(low)->Freeze(false, true);  // the wave froze its start at once
    // A connected node made after the call is not among those it freezes.
    const int later = manager.CreateBall({-20.0f, 0.0f, 0.0f}, false, false, true);
    manager.ValidateBall(later, false, false, ECheckLinkType::NORMAL, false);

    // The two runs straddle the 0.5 s delay: 0.3 s is before it, 0.6 s after it.
    RunSeconds(0.3f);
    EXPECT_FALSE(manager.GetBall(low)->IsFrozen()) << "not before the delay";
    RunSeconds(0.3f);
    EXPECT_TRUE(manager.GetBall(low)->IsFrozen());
    for (const platform::Ref<Link>& link : manager.GetBall(low)->m_Links) {
      ASSERT_TRUE(link);
      EXPECT_TRUE(link->IsFrozen()) << "its links freeze with it";
    }
    EXPECT_TRUE(manager.GetBall(mid)->IsFrozen()) << "a frozen link freezes both its nodes";
    EXPECT_EQ(manager.GetBall(high)->IsFrozen(), c.highFrozen) << "lower only " << c.lowerOnly;
    EXPECT_FALSE(manager.GetBall(loose)->IsFrozen()) << "not connected";
    EXPECT_FALSE(manager.GetBall(later)->IsFrozen()) << "made after the call";
    EXPECT_EQ(manager.m_StructureFreezer, freezer) << "one freezer";
    // Removed so that the next pass does not find it among the existing connected nodes, nor
    // create its own late node on top of it.
    manager.CancelBall(later, false);
  }
}

TEST_F(BallStructureTest, DestroyAllNonFrozenNodesKeepsTheFrozenOnes) {
  BallManager& manager = Floating();
  const int base = Base(manager, 0.0f, 0.0f);
  const int loose = Drop(manager, 1.5f, 0.0f);
  manager.DestroyAllNonFrozenNodes();
  EXPECT_NE(manager.GetBall(base), nullptr);
  EXPECT_EQ(manager.GetBall(loose), nullptr);
  // Destroying a node empties its slot without removing it, so the indices of the surviving nodes
  // stay valid.
  EXPECT_EQ(manager.BallsCount(), 2);
}

TEST_F(BallStructureTest, ClearEmptiesEverySlotAndForgetsTheLevel) {
  BallManager& manager = Floating();
  Base(manager, 0.0f, 0.0f);
  Drop(manager, 1.5f, 0.0f);
  manager.m_GoalBalls = {0};
  // Called only so that a freezer exists for Clear to remove; no time passes here for the delay to
  // run out.
  manager.FreezeAllBalls(manager.GetBall(0), 0.1f, false);
  // A Ref reads false once its object is destroyed. It can therefore tell a node that merely left
  // its slot from one that is gone, which GetBall cannot, as it gives null for both.
  const platform::Ref<Ball> first = manager.m_Balls[0];
  const platform::Ref<StructureFreeze> freezer = manager.m_StructureFreezer;

  manager.ClearWithPrevLevel();
  EXPECT_EQ(manager.BallsCount(), 2) << "slots stay";
  EXPECT_EQ(manager.GetBall(0), nullptr);
  EXPECT_TRUE(first) << "the previous level's nodes stay on screen";
  EXPECT_EQ(manager.m_PrevBalls.size(), 2u);
  EXPECT_EQ(manager.CreateBall({5.0f, 0.0f, 0.0f}, false), 0) << "their slots are free";

  // Only one earlier level is kept. This call destroys the two nodes held in m_PrevBalls and moves
  // the single node created since into their place, hence the size of 1.
  manager.ClearWithPrevLevel();
  EXPECT_FALSE(first) << "a second level change destroys them";
  ASSERT_EQ(manager.m_PrevBalls.size(), 1u);
  const platform::Ref<Ball> kept = manager.m_PrevBalls[0];

  manager.CreateBall({7.0f, 0.0f, 0.0f}, false);
  // Unlike ClearWithPrevLevel, this keeps nothing on screen: the current nodes and those of the
  // previous level are both destroyed.
  manager.Clear();
  EXPECT_EQ(manager.GetBall(0), nullptr);
  EXPECT_FALSE(kept);
  EXPECT_TRUE(manager.m_PrevBalls.empty());
  EXPECT_FALSE(freezer) << "the freezer goes with the level";
  EXPECT_TRUE(manager.m_GoalBalls.empty());
}

TEST_F(BallStructureTest, TuningReadsTheManagersParametersElseTheConstants) {
  // These getters are static and look up the current manager, so the fallback values have to be
  // read before Floating() creates one.
  EXPECT_EQ(BallManager::s_MaxLinkCount(), 5) << "no manager";
  EXPECT_FLOAT_EQ(BallManager::s_MaxSqrDistance(), 20.25f);
  EXPECT_FLOAT_EQ(BallManager::s_FixPointDetectionRange(), 0.75f);
  BallManager& manager = Floating();
  EXPECT_FLOAT_EQ(BallManager::s_MinSqrDistance(), 1.0f) << "no parameters";
  EXPECT_FLOAT_EQ(manager.m_RealMaxSqrDist(), 24.25f);

  auto params = std::make_shared<StructureParams>();
  params->m_MaxLinkCount = 3;
  params->m_MinDistance = 1.5f;
  params->m_MaxDistance = 3.0f;
  params->m_FixPointDetectionRange = 0.5f;
  params->m_MaxDistanceMargin = 1.0f;
  params->m_DetectionAngleRange = 30.0f;
  manager.m_StructureParams = params;
  EXPECT_EQ(BallManager::s_MaxLinkCount(), 3);
  EXPECT_FLOAT_EQ(BallManager::s_MinSqrDistance(), 2.25f) << "squared";
  EXPECT_FLOAT_EQ(BallManager::s_MaxSqrDistance(), 9.0f) << "squared";
  EXPECT_FLOAT_EQ(BallManager::s_FixPointDetectionRange(), 0.5f);
  EXPECT_FLOAT_EQ(BallManager::s_MaxDistanceMargin(), 1.0f);
  EXPECT_FLOAT_EQ(BallManager::s_DetectionAngleRange(), 30.0f);

  // The search keeps its own reach: a node 4 units away is still found, with no preview.
  Base(manager, 0.0f, 0.0f);
  const int dragged = manager.CreateBall({4.0f, 0.0f, 0.0f}, true);
  // The squared distance is 16. That is over the 9 allowed by the parameters, so no preview shows,
  // yet within the 24.25 read above, so the node remains a candidate.
  manager.SetBallPosition(dragged, {4.0f, 0.0f, 0.0f}, true, ECheckLinkType::NORMAL);
  EXPECT_EQ(Candidates(manager).size(), 1u);
  EXPECT_EQ(ShownPreviews(manager), 0);
}

TEST_F(BallStructureTest, TheABTestsStructureParametersAndNodeTemplateWinWhenActive) {
  auto set = std::make_shared<ABTestSet>();
  auto params = std::make_shared<StructureParams>();
  params->m_MaxLinkCount = 7;
  set->m_StructureParams = {true, params};
  auto other = FloatingNode();
  set->m_BallPrefab = {true, TemplateAsset(other)};
  // Must be set before Floating(), because the manager takes over the test's parameters and
  // template as it starts.
  ABTestManager::m_CurrentTest = set;

  BallManager& manager = Floating();
  EXPECT_EQ(manager.m_StructureParams, params);
  EXPECT_EQ(manager.m_BallPrefab.Get(), other.get());
  EXPECT_EQ(manager.m_DefaultBall.Get(), m_NodeTemplate.get()) << "the authored one is kept";
  EXPECT_EQ(manager.m_LinkPreviews.size(), 7u) << "a preview for every link shown";

  // The fallback is the authored template in m_DefaultBall, even while the A/B test is active.
  // Only the Clear below brings the test's template back.
  manager.SetBall(TemplateAsset());
  EXPECT_EQ(manager.m_BallPrefab.Get(), m_NodeTemplate.get()) << "an absent template falls back";
  manager.Clear();
  EXPECT_EQ(manager.m_BallPrefab.Get(), other.get()) << "a level change applies it again";

  // The set stays the current test; switching off its two flags alone must be enough for a new
  // manager to ignore the values it holds.
  set->m_StructureParams.m_Active = false;
  set->m_BallPrefab.m_Active = false;
  platform::Destroy(manager.gameObject());
  Steps(1);
  BallManager& plain = Floating();
  EXPECT_EQ(plain.m_StructureParams, nullptr);
  EXPECT_EQ(plain.m_BallPrefab.Get(), m_NodeTemplate.get());
}

TEST_F(BallStructureTest, SwitchBallVisualsTogglesEveryNodeButGoalNodes) {
  BallManager& manager = Floating();
  const int node = manager.CreateBall({0.0f, 0.0f, 0.0f}, false);
  const int goal = manager.CreateBall({3.0f, 0.0f, 0.0f}, false, true);
  manager.SwitchBallVisuals();
  EXPECT_EQ(manager.GetBall(node)->CurrentSprite(), c_LightSprite);
  EXPECT_EQ(manager.GetBall(goal)->CurrentSprite(), c_GoalSprite);
  // The switch is a toggle, so a second call has to bring back the normal picture.
  manager.SwitchBallVisuals();
  EXPECT_EQ(manager.GetBall(node)->CurrentSprite(), c_NodeSprite);
}

}  // namespace
}  // namespace structuretest
