/*
 * Exercises the manager's slot table, in which a node's index is its lasting handle. Creating
 * fills the first empty slot or appends one, cancelling empties a slot without shifting the
 * others, and lookup wraps around the slot count. The remaining tests follow what goes with a
 * node: its accessories, its gravity scale, its transform and the template it is made from.
 */
#include "StructureFixture.h"

#include "platform/scene/Destroy.h"
#include "structure/accessories/NodeAccessory.h"

namespace structuretest {
namespace {

class BallManagerTest : public StructureFixture {};

TEST_F(BallManagerTest, GetBallWrapsPastTheEndAndAnswersNothingForNegativeOrNoSlots) {
  BallManager& manager = Manager();
  platform::LogCapture log;
  EXPECT_EQ(manager.GetBall(0), nullptr) << "no slots: nothing, and no crash";
  EXPECT_EQ(manager.GetBall(7), nullptr);
  // The same capture is read again below, so this check shows that the error comes from the
  // negative index and not from the empty table.
  EXPECT_FALSE(log.Contains(platform::LogLevel::ERROR, "Index is < 0"));

  const int a = manager.CreateBall({0.0f, 0.0f, 0.0f}, false);
  const int b = manager.CreateBall({2.0f, 0.0f, 0.0f}, false);
  Ball* first = manager.GetBall(a);
  Ball* second = manager.GetBall(b);
  struct Case {
    int index;
    Ball* expected;
  };
  // With two slots the index is taken modulo 2: 2 wraps to slot 0 and 5 to slot 1.
  for (const Case& c : std::vector<Case>{{0, first}, {1, second}, {2, first}, {5, second}}) {
    EXPECT_EQ(manager.GetBall(c.index), c.expected) << "index " << c.index;
  }
  EXPECT_EQ(manager.GetBall(-1), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "Index is < 0"));
}

TEST_F(BallManagerTest, SlotsAreStableAndTheFirstEmptyOneIsReused) {
  BallManager& manager = Manager();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(manager.CreateBall({2.0f * i, 0.0f, 0.0f}, false), i);
  // Slot 2 is emptied before slot 1, yet 1 is refilled first: reuse follows slot order, not the
  // order of freeing.
  manager.CancelBall(2, false);
  manager.CancelBall(1, false);
  EXPECT_EQ(manager.BallsCount(), 4) << "slots are never removed";
  EXPECT_EQ(manager.GetBall(1), nullptr);
  EXPECT_FALSE(manager.m_BallTrs[1]);
  EXPECT_FALSE(manager.m_BallRgdbdies[1]);
  EXPECT_EQ(manager.GetBall(3)->m_Index, 3) << "other nodes keep their index";

  EXPECT_EQ(manager.CreateBall({9.0f, 0.0f, 0.0f}, false), 1) << "the first free slot";
  EXPECT_EQ(manager.CreateBall({9.0f, 3.0f, 0.0f}, false), 2);
  EXPECT_EQ(manager.CreateBall({9.0f, 6.0f, 0.0f}, false), 4) << "then a new one";

  // CancelBall is bypassed here, so the slot has to count as empty merely because its node is
  // gone.
  platform::Destroy(manager.GetBall(0)->gameObject());  // destroyed by someone else
  EXPECT_EQ(manager.CreateBall({9.0f, 9.0f, 0.0f}, false), 0) << "a gone node frees its slot";
}

TEST_F(BallManagerTest, CancelIgnoresEmptyAndOutOfRangeSlots) {
  BallManager& manager = Manager();
  const int index = manager.CreateBall({0.0f, 0.0f, 0.0f}, true);
  // One slot exists, so 1 is already past the end. CancelBall must not wrap as GetBall does, or 1
  // and 100 would both land on slot 0 and remove the node.
  for (int bad : {-1, 1, 100}) manager.CancelBall(bad, true);
  EXPECT_NE(manager.GetBall(index), nullptr);
  manager.CancelBall(index, false);
  manager.CancelBall(index, true);  // already empty
  EXPECT_EQ(manager.GetBall(index), nullptr);
}

TEST_F(BallManagerTest, CancelDestroysTheNodesAccessories) {
  BallManager& manager = Manager();
  Ball& ball = *manager.GetBall(manager.CreateBall({0.0f, 0.0f, 0.0f}, false));
  auto* accessory = platform::SceneManager::CreateObject("Balloon")->AddComponent<NodeAccessory>();
  const platform::Ref<platform::SceneObject> balloon = &accessory->gameObject();
  accessory->AttachToBall(ball);
  accessory->AttachToBall(ball);
  EXPECT_EQ(ball.m_Accessories.size(), 1u) << "recorded once";
  manager.CancelBall(ball.m_Index, false);
  EXPECT_FALSE(balloon);
}

TEST_F(BallManagerTest, GravityScalesEveryNodeFromTheTemplatesOwnScale) {
  BallManager& manager = Manager(NodeTemplate({.gravityScale = 0.8f}));
  const int a = manager.CreateBall({0.0f, 0.0f, 0.0f}, false);
  const int b = manager.CreateBall({2.0f, 0.0f, 0.0f}, false);
  manager.CancelBall(b, false);
  // A node's scale is the template's 0.8 times the manager's 0.5, which gives 0.4. The slot
  // emptied by cancelling b has to be passed over.
  manager.SetGravity(0.5f);
  EXPECT_FLOAT_EQ(manager.BallsGravityScale(), 0.5f);
  EXPECT_FLOAT_EQ(manager.GetBall(a)->RB()->gravityScale(), 0.4f);
  const int c = manager.CreateBall({4.0f, 0.0f, 0.0f}, false);
  EXPECT_FLOAT_EQ(manager.GetBall(c)->RB()->gravityScale(), 0.4f) << "new nodes too";
  // Resetting leads back to the template's 0.8, not to 1.
  manager.ResetGravity();
  EXPECT_FLOAT_EQ(manager.GetBall(a)->RB()->gravityScale(), 0.8f);
}

TEST_F(BallManagerTest, GetBallTransformsListsOnlyExistingNodes) {
  BallManager& manager = Manager();
  for (int i = 0; i < 3; ++i) manager.CreateBall({2.0f * i, 0.0f, 0.0f}, false);
  manager.CancelBall(1, false);
  std::vector<platform::Ref<platform::Transform>> transforms;
  transforms.push_back(nullptr);  // appends, keeps what was there
  manager.GetBallTransforms(transforms);
  // The null already in the list plus nodes 0 and 2 make three; the emptied slot 1 adds no entry.
  ASSERT_EQ(transforms.size(), 3u);
  EXPECT_EQ(transforms[1].Get(), &manager.GetBall(0)->transform());
  EXPECT_EQ(transforms[2].Get(), &manager.GetBall(2)->transform());
}

TEST_F(BallManagerTest, WithoutATemplateNoNodeIsMade) {
  BallManager& manager = Manager();
  // Both members are emptied, since m_DefaultBall would otherwise stand in for the absent
  // m_BallPrefab.
  manager.m_BallPrefab = TemplateAsset();
  manager.m_DefaultBall = TemplateAsset();
  platform::LogCapture log;
  // A failed creation answers -1 and must not leave an empty slot behind, as the count below
  // confirms.
  EXPECT_EQ(manager.CreateBall({0.0f, 0.0f, 0.0f}, false), -1);
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "no node template"));
  EXPECT_EQ(manager.BallsCount(), 0);
}

TEST_F(BallManagerTest, TheAuthoredTemplateIsTheFallbackOfAnAbsentOne) {
  BallManager& manager = Manager();
  manager.m_BallPrefab = TemplateAsset();
  EXPECT_EQ(manager.CreateBall({0.0f, 0.0f, 0.0f}, false), 0) << "m_DefaultBall was kept";
}

}  // namespace
}  // namespace structuretest
