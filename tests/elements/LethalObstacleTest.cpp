/// @file The lethal obstacle: what touches it, and the spread that cuts the structure's links
/// along the path graph until five link objects are gone.
#include "structure/StructureFixture.h"
#include "structure/LinkTemplates.h"

#include "elements/ElementsTypes.h"
#include "crowd/workers/CrowdCharacter.h"
#include "elements/hazards/LethalObstacle.h"
#include "level/terrain/Generator2D_Block.h"
#include "level/terrain/LevelTerrainTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Destroy.h"
#include "structure/links/RopeLink.h"

#include <gtest/gtest.h>

namespace structuretest {
namespace {

/// Link objects between two nodes, on either node.
int LinksBetween(const Ball& a, const Ball& b) {
  int count = 0;
  // A joint's link objects may hang under either end, so both nodes' children are searched. An
  // ordinary joint gives 2, a rope 1.
  for (const Ball* self : {&a, &b}) {
    const Ball* other = self == &a ? &b : &a;
    platform::SceneObject& object = self->gameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
      const platform::SceneObject& child = object.GetChildAt(i);
      // A destroyed child can still be listed under its node, so it is passed over before its
      // component is asked for.
      const Link* link = child.IsDestroyed() ? nullptr : child.GetComponent<Link>();
      // The link may name its two ends in either order, so the other node is looked for in both.
      if (link != nullptr && !link->IsDestroyed() &&
          (link->FirstBall() == other || link->SecondBall() == other))
        ++count;
    }
  }
  return count;
}

/// Live link records (Ball::m_Links) of either node that join it to the other: unlike the
/// children, these hold a rope's primary, which lives at the world root.
int RecordsBetween(const Ball& a, const Ball& b) {
  int count = 0;
  for (const Ball* self : {&a, &b}) {
    const Ball* other = self == &a ? &b : &a;
    for (const platform::Ref<Link>& record : self->m_Links) {
      // A record whose link has been destroyed gives null here and is not counted, so 0 means that
      // no live link is left even if old records remain.
      const Link* link = record.Get();
      if (link != nullptr && (link->FirstBall() == other || link->SecondBall() == other)) ++count;
    }
  }
  return count;
}

// Path edges have a direction, and a negative index means there is none. One edge either way is
// enough for true, so false proves that both are gone.
bool PathJoined(const Ball& a, const Ball& b) {
  return a.m_PathfindingData->IndexOfNeighbour(b.m_PathfindingData) >= 0 ||
         b.m_PathfindingData->IndexOfNeighbour(a.m_PathfindingData) >= 0;
}

// The spread runs on frames, so these tests advance with RunFrames. Most of them start it by
// calling TouchBall or TouchLink directly, which fixes the moment of contact; one lets a node fall
// on a lethal terrain piece instead.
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

  // It gets no collider here, so a spread begins just when a test reports a touch.
  LethalObstacle& Obstacle() {
    platform::SceneObject* object = platform::SceneManager::CreateObject("Spikes");
    return *object->AddComponent<LethalObstacle>();
  }

  /// A chain of four; an effect from the first node loses chain[gone] half way across the
  /// first link.
  void CheckEffectEndsWhenGone(int gone) {
    BallManager& manager = Floating();
    std::vector<Ball*> chain;
    for (int i = 0; i < 4; ++i) {
      // Joints are 1.5 long, and each new node is joined to the one before it, so chain[i] and
      // chain[i + 1] are neighbours on the path.
      Ball& node = Placed(manager, 1.5f * static_cast<float>(i), 0);
      if (!chain.empty()) Join(node, *chain.back());
      chain.push_back(&node);
    }
    LethalObstacle& obstacle = Obstacle();
    obstacle.TouchBall(*chain[0]);
    // Three frames bring the effect onto the first link without letting it arrive, so the node
    // disappears in mid-crossing.
    RunFrames(3);
    ASSERT_EQ(obstacle.SpreadEffects().size(), 1u);
    platform::Destroy(chain[static_cast<std::size_t>(gone)]->gameObject());
    RunFrames(2);
    EXPECT_TRUE(obstacle.SpreadEffects().empty()) << "the effect ended with its link";
    // Another second of frames, in which an effect that had wrongly lived on would have time to
    // cut further links.
    RunFrames(60);
    // With gone at 1, chain[1] itself is destroyed and must not be read, so this joint is checked
    // only when the first node went. The last joint's nodes survive in both cases.
    if (gone == 0) {
      EXPECT_EQ(LinksBetween(*chain[1], *chain[2]), 2) << "nothing beyond the gone node was cut";
    }
    EXPECT_EQ(LinksBetween(*chain[2], *chain[3]), 2);
  }

  /// Frames of 1/60 s until the obstacle has no effect left (or `limit` frames).
  int RunUntilSpent(const LethalObstacle& obstacle, int limit = 200) {
    // A result equal to the limit means that effects were still left, so callers can tell a spread
    // that ended from one that hung.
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
  // The touch alone must cut nothing: right after it, each joint still has both of its link
  // objects.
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
  // Despite its name the count is of link objects: three joints of two make 6. The spokes are
  // equally long, so the effects arrive together.
  EXPECT_EQ(obstacle.DestroyedNodes(), 6);
}

TEST_F(LethalObstacleTest, ASpreadStopsAfterFiveLinkObjectsUntilAFreshContact) {
  BallManager& manager = Floating();
  std::vector<Ball*> chain;
  // Seven nodes make six joints, enough to leave some uncut beyond the limit and to start a second
  // spread at the far end.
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
  // The count goes 2, 4, 6. At 4 it is still under five, so the third joint is cut whole; at 6 the
  // spread halts before the fourth.
  EXPECT_EQ(LinksBetween(*chain[3], *chain[4]), 2) << "the spread stopped";
  ASSERT_EQ(obstacle.SpreadEffects().size(), 1u) << "the effect stays on the link it crossed";
  EXPECT_TRUE(obstacle.SpreadEffects()[0].ReachedTarget());

  // The last node has a single joint, so its first record is the link to chain[5]. Using at makes
  // a missing record throw instead of reading past the end.
  obstacle.TouchLink(*chain[6]->m_Links.at(0));
  EXPECT_EQ(obstacle.DestroyedNodes(), 0) << "a fresh contact starts a new count";
  RunFrames(60);
  // The two cuts checked here add up to 4 in the new count, which leaves both of them under the
  // limit.
  EXPECT_EQ(LinksBetween(*chain[3], *chain[4]), 0) << "the waiting effect moves on again";
  EXPECT_EQ(LinksBetween(*chain[5], *chain[6]), 0) << "and the new one cuts its link";
}

TEST_F(LethalObstacleTest, EffectsTravelAlongTheLinkTheyCross) {
  BallManager& manager = Floating();
  Ball& a = Placed(manager, 0, 0);
  // Both nodes lie on the x axis, so an effect that keeps to the link has y 0 throughout and x
  // between 0 and 2.
  Ball& b = Placed(manager, 2, 0);
  Join(b, a);
  LethalObstacle& obstacle = Obstacle();
  std::vector<glm::vec2> seen;
  const platform::SignalToken token =
      obstacle.onEffectMoved.Subscribe([&](glm::vec2 at) { seen.push_back(at); });
  obstacle.TouchBall(a);
  RunUntilSpent(obstacle);
  ASSERT_GE(seen.size(), 3u);
  // Starts below the first node's x of 0, so the first place passes the order check.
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
  // The default set-up is kept here, not the floating one, because the node has to fall onto the
  // piece.
  NodeSetup setup;
  BallManager& manager = Manager(NodeTemplate(setup));
  platform::SceneObject* piece = platform::SceneManager::CreateObject("LethalSlab");
  piece->SetActive(false);
  auto* block = piece->AddComponent<Generator2D_Block>();
  block->m_Size = {6, 1};
  block->m_IsLethal = true;
  piece->SetActive(true);
  block->Generate();
  // Looked up after Generate, because the obstacle sits on the shape made there and not on a
  // component added by the test.
  auto* obstacle = piece->GetComponentInChildren<LethalObstacle>();
  ASSERT_NE(obstacle, nullptr) << "the lethal shape carries the real obstacle";
  int touched = 0;
  const platform::SignalToken token = obstacle->onBallTouched.Subscribe([&](Ball&) { ++touched; });
  Ball& falling = Placed(manager, 0, 2);
  Ball& partner = Placed(manager, 1.5f, 2);
  Join(partner, falling);
  RunSeconds(1.0f);
  // At least one and not exactly one: the partner falls as well, and the handler counts a touch by
  // either node.
  EXPECT_GE(touched, 1) << "the node entered the trigger";
  EXPECT_EQ(LinksBetween(falling, partner), 0) << "and its link was cut";
}

TEST_F(LethalObstacleTest, RopesAreCutAndCountedByTheNodesLinkRecords) {
  NodeSetup setup;
  setup.gravityScale = 0.0f;
  BallManager& manager = Manager(NodeTemplate(setup, RopeLinkTemplate()));
  std::vector<Ball*> chain;
  // Five nodes make four ropes, one more than the spread may cut.
  for (int i = 0; i < 5; ++i) {
    Ball& node = Placed(manager, 2.0f * static_cast<float>(i), 0);
    if (!chain.empty()) Join(node, *chain.back());
    chain.push_back(&node);
  }
  // Both ways of counting are pinned down before the spread: a rope has two records but one child
  // link, so the checks after it must use the records to see the whole rope.
  ASSERT_EQ(RecordsBetween(*chain[0], *chain[1]), 2);
  ASSERT_EQ(LinksBetween(*chain[0], *chain[1]), 1) << "a rope's primary is not among its node's children";
  LethalObstacle& obstacle = Obstacle();
  obstacle.TouchBall(*chain[0]);
  RunFrames(120);
  // Two link objects a rope, as for any joint: three ropes make six, past the cap. Counted from
  // the children, each rope was one and the spread cut every rope of the chain.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(RecordsBetween(*chain[i], *chain[i + 1]), 0) << "rope " << i;
    EXPECT_FALSE(PathJoined(*chain[i], *chain[i + 1]));
  }
  EXPECT_EQ(obstacle.DestroyedNodes(), 6);
  EXPECT_EQ(RecordsBetween(*chain[3], *chain[4]), 2) << "the spread stopped at the cap";
}

TEST_F(LethalObstacleTest, APassingEffectKillsTheWorkersWithinOneUnit) {
  BallManager& manager = Floating();
  Ball& a = Placed(manager, 0, 0);
  Ball& b = Placed(manager, 2, 0);
  Join(b, a);
  struct Case {
    float away;
    bool killed;
  };
  // The values lie close to the limit on both sides of the link, 0.9 within and 1.1 beyond, and
  // zero stands right on the effect's way.
  const Case cases[] = {{0.0f, true}, {0.9f, true}, {-0.9f, true}, {1.1f, false}, {-1.1f, false}, {3.0f, false}};
  // Weak references, because a killed worker's object may be gone by the time it is checked.
  std::vector<platform::Ref<CrowdCharacter>> workers;
  for (const Case& c : cases) {
    platform::SceneObject* object = platform::SceneManager::CreateObject("Worker");
    // Beside the link's middle: the effect passes (1, 0), so the nearest it comes is |away|.
    object->transform().SetPosition(glm::vec3(1.0f, c.away, 0.0f));
    workers.emplace_back(object->AddComponent<CrowdCharacter>());
  }
  LethalObstacle& obstacle = Obstacle();
  obstacle.TouchBall(a);
  RunUntilSpent(obstacle);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // The reference is tested first, so IsDead is not called on a destroyed worker. A worker that
    // is gone counts as dead, like one that is still there but killed.
    const bool dead = !workers[i] || workers[i]->IsDead();
    EXPECT_EQ(dead, cases[i].killed) << "a worker " << cases[i].away << " from the link";
  }
}

TEST_F(LethalObstacleTest, AnEffectEndsWhenTheNodeItCameFromIsGone) {
  // Before, it crossed on to its target and kept spreading from there.
  CheckEffectEndsWhenGone(0);
}

// Here the far end of the first link goes, so the effect loses its target and not its origin.
TEST_F(LethalObstacleTest, AnEffectEndsWhenTheNodeItHeadsForIsGone) { CheckEffectEndsWhenGone(1); }

TEST_F(LethalObstacleTest, EffectsThatAllFinishInOneFrameLeaveTheObstacleIdle) {
  BallManager& manager = Floating();
  Ball& hub = Placed(manager, 0, 0);
  // Equal lengths of 1.5 make the three effects arrive in the same frame, so several entries have
  // to leave the list at once.
  for (const glm::vec2 at : {glm::vec2(1.5f, 0), glm::vec2(-1.5f, 0), glm::vec2(0, 1.5f)}) Join(Placed(manager, at.x, at.y), hub);
  LethalObstacle& obstacle = Obstacle();
  obstacle.TouchBall(hub);
  std::size_t before = obstacle.SpreadEffects().size();
  int framesWithFewer = 0;
  for (int frame = 0; frame < 120 && !obstacle.SpreadEffects().empty(); ++frame) {
    RunFrames(1);
    // Counts changes of size, not effects: going from 3 straight to 0 is one change, while ending
    // one by one would give three.
    if (obstacle.SpreadEffects().size() != before) {
      ++framesWithFewer;
      before = obstacle.SpreadEffects().size();
    }
  }
  EXPECT_TRUE(obstacle.SpreadEffects().empty());
  EXPECT_EQ(framesWithFewer, 1) << "the three effects started together and ended in the same frame";
  // Shows that frames still run with an emptied list and that the count stays at 6.
  RunFrames(10);  // and the frames after it run as usual
  EXPECT_EQ(obstacle.DestroyedNodes(), 6);
}

TEST_F(LethalObstacleTest, EffectObjectsGoWithTheirObstacle) {
  BallManager& manager = Floating();
  Ball& a = Placed(manager, 0, 0);
  // The link is 3 long, twice that of the chains, so the effect is still on its way when the
  // obstacle is destroyed.
  Ball& b = Placed(manager, 3, 0);
  Join(b, a);
  auto spark = platform::SceneObject::CreateTemplate("Spark");
  LethalObstacle& obstacle = Obstacle();
  // Set before the touch, because the effect and its visible object are made by TouchBall.
  obstacle.m_SpreadParticlesPrefab = TemplateAsset(spark);
  obstacle.TouchBall(a);
  ASSERT_EQ(obstacle.SpreadEffects().size(), 1u);
  // A copy of the reference, because the obstacle's list may not be read once the obstacle is
  // destroyed.
  const platform::Ref<platform::SceneObject> effect = obstacle.SpreadEffects()[0].m_Effect;
  ASSERT_TRUE(effect) << "an effect with a template is seen";
  RunFrames(3);
  EXPECT_GT(effect->transform().position().x, 0.0f) << "it travels along the link";
  platform::Destroy(obstacle.gameObject());
  // No frame runs after the Destroy, so the effect object must go within that same call and not at
  // a later update.
  EXPECT_FALSE(effect) << "and it goes with its obstacle";
}

}  // namespace
}  // namespace structuretest
