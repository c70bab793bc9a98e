/// @file The lethal obstacle: what touches it, and the spread that cuts the structure's links
/// along the path graph until five link objects are gone.
#include "structure/StructureFixture.h"

#include "elements/ElementsTypes.h"
#include "elements/hazards/LethalObstacle.h"
#include "level/terrain/Generator2D_Block.h"
#include "level/terrain/LevelTerrainTypes.h"
#include "platform/physics/PhysicsTypes.h"

#include <gtest/gtest.h>

namespace structuretest {
namespace {

/// Link objects between two nodes, on either node.
int LinksBetween(const Ball& a, const Ball& b) {
  int count = 0;
  for (const Ball* self : {&a, &b}) {
    const Ball* other = self == &a ? &b : &a;
    platform::SceneObject& object = self->gameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
      const platform::SceneObject& child = object.GetChildAt(i);
      const Link* link = child.IsDestroyed() ? nullptr : child.GetComponent<Link>();
      if (link != nullptr && !link->IsDestroyed() &&
          (link->FirstBall() == other || link->SecondBall() == other))
        ++count;
    }
  }
  return count;
}

bool PathJoined(const Ball& a, const Ball& b) {
  return a.m_PathfindingData->IndexOfNeighbour(b.m_PathfindingData) >= 0 ||
         b.m_PathfindingData->IndexOfNeighbour(a.m_PathfindingData) >= 0;
}

class LethalObstacleTest : public StructureFixture {
 protected:
  void SetUp() override {
    StructureFixture::SetUp();
    RegisterElementsTypes();
    RegisterLevelTerrainTypes();
  }

  /// Nodes that never fall: the spread, not gravity, is under test.
  BallManager& Floating() {
    NodeSetup setup;
    setup.gravityScale = 0.0f;
    return Manager(NodeTemplate(setup));
  }

  LethalObstacle& Obstacle() {
    platform::SceneObject* object = platform::SceneManager::CreateObject("Spikes");
    return *object->AddComponent<LethalObstacle>();
  }

  /// Frames of 1/60 s until the obstacle has no effect left (or `limit` frames).
  int RunUntilSpent(const LethalObstacle& obstacle, int limit = 200) {
    int frames = 0;
    while (!obstacle.SpreadEffects().empty() && frames < limit) {
      RunFrames(1);
      ++frames;
    }
    return frames;
  }
};

TEST_F(LethalObstacleTest, ATouchedNodeSendsAnEffectAlongEachLinkAndEachCutsItsLink) {
  BallManager& manager = Floating();
  Ball& hub = Placed(manager, 0, 0);
  std::vector<Ball*> spokes;
  for (const glm::vec2 at : {glm::vec2(1.5f, 0), glm::vec2(-1.5f, 0), glm::vec2(0, 1.5f)}) {
    Ball& spoke = Placed(manager, at.x, at.y);
    Join(spoke, hub);
    spokes.push_back(&spoke);
  }
  LethalObstacle& obstacle = Obstacle();
  int touched = 0;
  const platform::SignalToken token = obstacle.onBallTouched.Subscribe([&](Ball&) { ++touched; });
  obstacle.TouchBall(hub);
  EXPECT_EQ(touched, 1);
  ASSERT_EQ(obstacle.SpreadEffects().size(), 3u) << "one effect per path neighbour";
  for (const Ball* spoke : spokes) EXPECT_EQ(LinksBetween(hub, *spoke), 2);

  RunFrames(2);
  for (const Ball* spoke : spokes)
    EXPECT_EQ(LinksBetween(hub, *spoke), 2) << "an effect cuts its link once it has crossed it";
  const int frames = RunUntilSpent(obstacle);
  EXPECT_LT(frames, 200) << "effects with nowhere to go finish";
  for (const Ball* spoke : spokes) {
    EXPECT_EQ(LinksBetween(hub, *spoke), 0) << "both link objects of the joint are gone";
    EXPECT_FALSE(PathJoined(hub, *spoke)) << "and the path edges both ways";
  }
  EXPECT_EQ(obstacle.DestroyedNodes(), 6);
}

TEST_F(LethalObstacleTest, ASpreadStopsAfterFiveLinkObjectsUntilAFreshContact) {
  BallManager& manager = Floating();
  std::vector<Ball*> chain;
  for (int i = 0; i < 7; ++i) {
    Ball& node = Placed(manager, 1.5f * static_cast<float>(i), 0);
    if (!chain.empty()) Join(node, *chain.back());
    chain.push_back(&node);
  }
  LethalObstacle& obstacle = Obstacle();
  obstacle.TouchBall(*chain[0]);
  ASSERT_EQ(obstacle.SpreadEffects().size(), 1u);
  RunFrames(120);
  // Two link objects per joint: three joints cut make six, past the limit of five.
  EXPECT_EQ(LinksBetween(*chain[0], *chain[1]), 0);
  EXPECT_EQ(LinksBetween(*chain[1], *chain[2]), 0);
  EXPECT_EQ(LinksBetween(*chain[2], *chain[3]), 0);
  EXPECT_EQ(LinksBetween(*chain[3], *chain[4]), 2) << "the spread stopped";
  ASSERT_EQ(obstacle.SpreadEffects().size(), 1u) << "the effect stays on the link it crossed";
  EXPECT_TRUE(obstacle.SpreadEffects()[0].ReachedTarget());

  obstacle.TouchLink(*chain[6]->m_Links.at(0));
  EXPECT_EQ(obstacle.DestroyedNodes(), 0) << "a fresh contact starts a new count";
  RunFrames(60);
  EXPECT_EQ(LinksBetween(*chain[3], *chain[4]), 0) << "the waiting effect moves on again";
  EXPECT_EQ(LinksBetween(*chain[5], *chain[6]), 0) << "and the new one cuts its link";
}

TEST_F(LethalObstacleTest, EffectsTravelAlongTheLinkTheyCross) {
  BallManager& manager = Floating();
  Ball& a = Placed(manager, 0, 0);
  Ball& b = Placed(manager, 2, 0);
  Join(b, a);
  LethalObstacle& obstacle = Obstacle();
  std::vector<glm::vec2> seen;
  const platform::SignalToken token =
      obstacle.onEffectMoved.Subscribe([&](glm::vec2 at) { seen.push_back(at); });
  obstacle.TouchBall(a);
  RunUntilSpent(obstacle);
  ASSERT_GE(seen.size(), 3u);
  float lastX = -1.0f;
  for (const glm::vec2 at : seen) {
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);
    EXPECT_GE(at.x, lastX) << "from the touched node towards the other";
    EXPECT_LE(at.x, 2.0f + 1e-4f);
    lastX = at.x;
  }
  EXPECT_GT(seen.back().x, 1.7f) << "the last place reported is near the far node";
}

TEST_F(LethalObstacleTest, ANodeFallingOnALethalTerrainPieceStartsTheSpread) {
  NodeSetup setup;
  BallManager& manager = Manager(NodeTemplate(setup));
  platform::SceneObject* piece = platform::SceneManager::CreateObject("LethalSlab");
  piece->SetActive(false);
  auto* block = piece->AddComponent<Generator2D_Block>();
  block->m_Size = {6, 1};
  block->m_IsLethal = true;
  piece->SetActive(true);
  block->Generate();
  auto* obstacle = piece->GetComponentInChildren<LethalObstacle>();
  ASSERT_NE(obstacle, nullptr) << "the lethal shape carries the real obstacle";
  int touched = 0;
  const platform::SignalToken token = obstacle->onBallTouched.Subscribe([&](Ball&) { ++touched; });
  Ball& falling = Placed(manager, 0, 2);
  Ball& partner = Placed(manager, 1.5f, 2);
  Join(partner, falling);
  RunSeconds(1.0f);
  EXPECT_GE(touched, 1) << "the node entered the trigger";
  EXPECT_EQ(LinksBetween(falling, partner), 0) << "and its link was cut";
}

}  // namespace
}  // namespace structuretest
