/// @file The freeze wave: where effects go, what they freeze, when they stop, and the shared
/// effect pool across scene loads.
#include "LinkTemplates.h"
#include "StructureFixture.h"

#include "platform/render/components/ParticleEmitter.h"
#include "platform/render/components/TrailRenderer.h"
#include "platform/scene/Destroy.h"
#include "structure/freeze/FXWithTrail.h"
#include "structure/freeze/StructureFreeze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace structuretest {
namespace {

using Effect = StructureFreeze::SpreadEffect;

/// A new freezer with the shipped spread effect, its wave started at `start` for `duration`
/// seconds (long enough to run out by itself unless told otherwise).
StructureFreeze& WaveFrom(Ball* start, float duration = 5.0f) {
  StructureFreeze& freezer =
      StructureFreeze::Create(TemplateAsset::Load(StructureFreeze::c_DefaultSpreadParticles));
  freezer.StartSpreading(start, duration);
  return freezer;
}

class StructureFreezeTest : public StructureFixture {
 protected:
  void SetUp() override {
    StructureFixture::SetUp();
    // Nodes stay where they are put, so the graph's height order is the one the test chose.
    m_Manager = &Manager(NodeTemplate({.gravityScale = 0.0f}));
  }

  Ball& Node(float x, float y) { return Placed(*m_Manager, x, y); }

  /// Frames of one physics step until the effects no longer all head for `target` (at most 2 s).
  void RunUntilLeaving(StructureFreeze& freezer, const Ball& target) {
    for (int frame = 0; frame < 100; ++frame) {
      const bool allThere = std::all_of(
          freezer.m_SpreadParticles.begin(), freezer.m_SpreadParticles.end(),
          [&](const auto& effect) { return effect->m_TargetNode == target.m_PathfindingData; });
      if (!allThere || freezer.m_SpreadParticles.empty()) return;
      Steps(1);
    }
    FAIL() << "the effects never left " << target.gameObject().GetName();
  }

  /// (came from, heading for) of every travelling effect, by node name.
  static std::set<std::pair<std::string, std::string>> Routes(const StructureFreeze& freezer) {
    std::set<std::pair<std::string, std::string>> routes;
    for (const auto& effect : freezer.m_SpreadParticles) {
      const PathNode* from = effect->m_PrevNode.Get();
      const PathNode* to = effect->m_TargetNode.Get();
      routes.emplace(from != nullptr ? from->gameObject().GetName() : "-",
                     to != nullptr ? to->gameObject().GetName() : "-");
    }
    return routes;
  }

  static std::vector<Link*> LinksUnder(const Ball& ball) {
    std::vector<Link*> links;
    platform::Transform& own = ball.transform();
    for (std::size_t i = 0; i < own.childCount(); ++i) {
      if (Link* link = own.GetChild(i)->GetComponent<Link>()) links.push_back(link);
    }
    return links;
  }

  /// Both link objects of the joint between `a` and `b` are frozen.
  static bool JointFrozen(const Ball& a, const Ball& b) {
    int frozen = 0;
    for (const auto& [own, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
      for (Link* link : LinksUnder(*own)) {
        if (link->SecondBall() == other && link->IsFrozen()) ++frozen;
      }
    }
    return frozen == 2;
  }

  static void Name(Ball& ball, std::string name) { ball.gameObject().SetName(std::move(name)); }

  BallManager* m_Manager = nullptr;
};

TEST_F(StructureFreezeTest, StartsOneEffectPerNeighbourAtTheStartingNode) {
  Ball& start = Node(0.0f, 0.0f);
  Ball& a = Node(-1.5f, 0.5f);
  Ball& b = Node(1.5f, 0.2f);
  Ball& c = Node(0.0f, -1.5f);
  for (Ball* other : {&a, &b, &c}) Join(*other, start);
  Name(start, "S");
  Name(a, "a");
  Name(b, "b");
  Name(c, "c");

  StructureFreeze& freezer = WaveFrom(&start);

  ASSERT_EQ(freezer.m_SpreadParticles.size(), 3u);
  // In the order of the start's neighbour list (highest first).
  const char* expected[] = {"a", "b", "c"};
  for (std::size_t i = 0; i < 3; ++i) {
    const Effect& effect = *freezer.m_SpreadParticles[i];
    EXPECT_EQ(effect.m_PrevNode, start.m_PathfindingData);
    EXPECT_EQ(effect.m_TargetNode->gameObject().GetName(), expected[i]);
    EXPECT_FLOAT_EQ(effect.m_TravelTimer, 0.0f);
    ASSERT_TRUE(effect.m_Effect) << "every effect is drawn by a pooled effect";
    EXPECT_TRUE(effect.m_Effect->gameObject().activeInHierarchy());
    EXPECT_EQ(effect.m_Effect->transform().position(), start.transform().position());
  }
  EXPECT_TRUE(start.IsFrozen());
  EXPECT_EQ(start.CurrentSprite(), c_FrozenSprite);
  EXPECT_FALSE(a.IsFrozen()) << "nothing else freezes before an effect arrives";
}

// The node an effect reaches, with the node it came from somewhere in its (height-ordered)
// neighbour list.
struct BranchCase {
  const char* name;
  glm::vec2 cameFrom;
  std::vector<glm::vec2> others;  // named a, b, c in order
  std::set<std::pair<std::string, std::string>> routesAfter;
};

void PrintTo(const BranchCase& param, std::ostream* os) {
  *os << param.name;
}

class StructureFreezeBranchTest : public StructureFreezeTest,
                                  public ::testing::WithParamInterface<BranchCase> {};

TEST_P(StructureFreezeBranchTest, BranchesToEveryOtherNeighbourAndRunsOnToTheLast) {
  const BranchCase& param = GetParam();
  Ball& target = Node(0.0f, 0.0f);
  Ball& origin = Node(param.cameFrom.x, param.cameFrom.y);
  Name(target, "T");
  Name(origin, "P");
  Join(target, origin);
  const char* names[] = {"a", "b", "c"};
  for (std::size_t i = 0; i < param.others.size(); ++i) {
    Ball& other = Node(param.others[i].x, param.others[i].y);
    Name(other, names[i]);
    Join(other, target);
  }

  StructureFreeze& freezer = WaveFrom(&origin);
  ASSERT_EQ(Routes(freezer), (std::set<std::pair<std::string, std::string>>{{"P", "T"}}));
  RunUntilLeaving(freezer, target);

  EXPECT_EQ(Routes(freezer), param.routesAfter);
  EXPECT_TRUE(JointFrozen(origin, target));
  EXPECT_TRUE(target.IsFrozen());
}

INSTANTIATE_TEST_SUITE_P(
    NeighbourOrders, StructureFreezeBranchTest,
    ::testing::Values(
        // [came-from, a, b, c]: a and b branch off, the effect itself runs on to c.
        BranchCase{"CameFromFirst",
                   {0.0f, 1.5f},
                   {{-1.5f, 0.5f}, {1.5f, -0.3f}, {0.0f, -1.5f}},
                   {{"T", "a"}, {"T", "b"}, {"T", "c"}}},
        // [a, b, came-from]: a and b branch off, the effect ends.
        BranchCase{
            "CameFromLast", {0.0f, -1.5f}, {{-1.5f, 1.0f}, {1.5f, 0.5f}}, {{"T", "a"}, {"T", "b"}}},
        // Only the node it came from: the effect ends, the joint it crossed still freezes.
        BranchCase{"DeadEnd", {0.0f, 1.5f}, {}, {}}),
    [](const ::testing::TestParamInfo<BranchCase>& info) { return info.param.name; });

TEST_F(StructureFreezeTest, NeverEntersNodesPlacedAfterTheWaveStarted) {
  Ball& start = Node(0.0f, 2.0f);
  Ball& middle = Node(0.0f, 1.0f);
  Join(middle, start);
  StructureFreeze& freezer = WaveFrom(&start);

  Ball& late = Node(1.0f, 0.0f);
  Join(late, middle);
  RunSeconds(2.0f);

  EXPECT_TRUE(JointFrozen(start, middle));
  EXPECT_TRUE(middle.IsFrozen());
  EXPECT_FALSE(late.IsFrozen());
  for (Link* link : LinksUnder(late)) EXPECT_FALSE(link->IsFrozen());
  EXPECT_TRUE(freezer.m_SpreadParticles.empty());
}

TEST_F(StructureFreezeTest, CrossesEachPairOnceAroundALoop) {
  // A square: the two effects from the top run down both sides and meet at the bottom.
  Ball& start = Node(0.0f, 1.0f);
  Ball& left = Node(-1.0f, 0.0f);
  Ball& right = Node(1.0f, 0.0f);
  Ball& bottom = Node(0.0f, -1.0f);
  Join(left, start);
  Join(right, start);
  Join(bottom, left);
  Join(bottom, right);

  StructureFreeze& freezer = WaveFrom(&start);
  RunSeconds(2.0f);

  EXPECT_TRUE(freezer.m_SpreadParticles.empty());
  for (const auto& [a, b] : {std::pair{&start, &left}, std::pair{&start, &right},
                             std::pair{&left, &bottom}, std::pair{&right, &bottom}}) {
    EXPECT_TRUE(JointFrozen(*a, *b));
  }
  // Each side is crossed once. At the bottom each effect finds the other side already crossed
  // and ends there instead of running back up and round again.
  EXPECT_EQ(freezer.m_FrozenLinks.size(), 2u);
}

TEST_F(StructureFreezeTest, StopsAfterItsDurationWhileEffectsStillTravel) {
  std::vector<Ball*> chain;
  for (int i = 0; i < 8; ++i) chain.push_back(&Node(0.0f, 8.0f - static_cast<float>(i)));
  for (std::size_t i = 1; i < chain.size(); ++i) Join(*chain[i], *chain[i - 1]);

  StructureFreeze& freezer = WaveFrom(chain.front(), 0.5f);
  std::vector<FXWithTrail*> shown;
  Steps(24);
  ASSERT_FALSE(freezer.m_SpreadParticles.empty());
  for (const auto& effect : freezer.m_SpreadParticles) shown.push_back(effect->m_Effect.Get());
  Steps(2);

  EXPECT_TRUE(freezer.m_SpreadParticles.empty());
  for (FXWithTrail* effect : shown) EXPECT_FALSE(effect->gameObject().activeSelf());
  // One link takes about a quarter of a second: in half a second the wave got one node down
  // and was on its way to the second.
  EXPECT_TRUE(chain[1]->IsFrozen());
  for (std::size_t i = 2; i < chain.size(); ++i) EXPECT_FALSE(chain[i]->IsFrozen()) << i;
  RunSeconds(2.0f);
  EXPECT_FALSE(chain[2]->IsFrozen()) << "a stopped wave freezes nothing more";
}

TEST_F(StructureFreezeTest, EffectsRideAlongTheLinkTheyCross) {
  Ball& start = Node(0.0f, 0.0f);
  Ball& end = Node(2.0f, 0.0f);
  Join(end, start);
  StructureFreeze& freezer = WaveFrom(&start);

  // Two updates of 0.02 s per frame. Each update places the effect by the timer it found, then
  // advances it: after 3 frames the timer is 0.12 and the effect 2 × 0.10 of the way along.
  Steps(3);
  const Effect& effect = *freezer.m_SpreadParticles.front();
  EXPECT_NEAR(effect.m_TravelTimer, 0.12f, 1e-5f);
  EXPECT_NEAR(effect.m_Effect->transform().position().x, 2.0f * 0.2f, 1e-4f);
  Steps(10);
  EXPECT_NEAR(freezer.m_SpreadParticles.front()->m_Effect->transform().position().x, 2.0f, 1e-4f);
}

TEST_F(StructureFreezeTest, EffectsWhoseNodesAreGoneEndWithoutFreezing) {
  Ball& start = Node(0.0f, 0.0f);
  Ball& gone = Node(1.0f, 0.0f);
  Join(gone, start);
  StructureFreeze& freezer = WaveFrom(&start);
  platform::Destroy(gone.gameObject());
  Steps(1);
  EXPECT_TRUE(freezer.m_SpreadParticles.empty());

  freezer.StartSpreading(nullptr, 5.0f);
  EXPECT_TRUE(freezer.m_SpreadParticles.empty());
  RunSeconds(0.2f);
}

TEST_F(StructureFreezeTest, AnEffectHandedOnByThePoolIsNotSwitchedOffByItsOldUser) {
  Ball& hub = Node(0.0f, 0.0f);
  std::vector<Ball*> rim;
  for (int i = 0; i <= StructureFreeze::c_FXCount; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / 51.0f;
    rim.push_back(&Node(5.0f * std::cos(angle), 5.0f * std::sin(angle)));
    hub.m_PathfindingData->ConnectNode(rim.back()->m_PathfindingData);
  }
  StructureFreeze& freezer = WaveFrom(&hub);
  ASSERT_EQ(freezer.m_SpreadParticles.size(), 51u);
  const Effect& oldest = *freezer.m_SpreadParticles.front();
  const Effect& newest = *freezer.m_SpreadParticles.back();
  ASSERT_EQ(oldest.m_Effect, newest.m_Effect) << "51 effects share 50 pooled ones";

  // The oldest effect's target disappears: it ends, but the pooled effect belongs to the newest.
  platform::Destroy(oldest.m_BallTarget->gameObject());
  Steps(1);
  ASSERT_EQ(freezer.m_SpreadParticles.size(), 50u);
  EXPECT_TRUE(freezer.m_SpreadParticles.back()->m_Effect->gameObject().activeSelf());
}

TEST_F(StructureFreezeTest, ThePoolSurvivesASceneLoadAndIsRefilledWhenDestroyed) {
  const int level = platform::SceneManager::RegisterScene("Level", [](platform::Scene&) {});
  Ball& start = Node(0.0f, 0.0f);
  Join(Node(1.0f, 0.0f), start);
  WaveFrom(&start);
  ASSERT_EQ(StructureFreeze::s_FXList.size(), static_cast<std::size_t>(StructureFreeze::c_FXCount));
  const std::vector<platform::Ref<FXWithTrail>> before = StructureFreeze::s_FXList;

  // The next level: the freezer and the nodes go with the old scene, the pool stays.
  platform::SceneManager::LoadScene(level);
  Steps(1);
  for (const auto& effect : StructureFreeze::s_FXList) ASSERT_TRUE(effect);
  m_Manager = &Manager(NodeTemplate({.gravityScale = 0.0f}));
  Ball& next = Node(0.0f, 0.0f);
  Join(Node(1.0f, 0.0f), next);
  StructureFreeze& freezer = WaveFrom(&next);
  ASSERT_EQ(freezer.m_SpreadParticles.size(), 1u);
  FXWithTrail* reused = freezer.m_SpreadParticles.front()->m_Effect.Get();
  ASSERT_NE(reused, nullptr);
  EXPECT_TRUE(reused->gameObject().activeSelf());
  EXPECT_NE(std::find(before.begin(), before.end(), platform::Ref<FXWithTrail>(reused)),
            before.end())
      << "the same pooled effects, not new ones";

  // Someone destroys every pooled effect anyway: the next wave makes them again.
  for (const auto& effect : StructureFreeze::s_FXList) platform::Destroy(effect->gameObject());
  Steps(1);
  freezer.StartSpreading(&next, 5.0f);
  ASSERT_EQ(freezer.m_SpreadParticles.size(), 1u);
  ASSERT_TRUE(freezer.m_SpreadParticles.front()->m_Effect);
  EXPECT_TRUE(freezer.m_SpreadParticles.front()->m_Effect->gameObject().activeSelf());
  for (const auto& effect : StructureFreeze::s_FXList) EXPECT_TRUE(effect);

  // The same when the pool is asked directly.
  for (const auto& effect : StructureFreeze::s_FXList) platform::Destroy(effect->gameObject());
  Steps(1);
  FXWithTrail* direct =
      StructureFreeze::GetFX(glm::vec3(1.0f, 2.0f, 0.0f), {1.0f, 0.0f, 0.0f, 0.0f});
  ASSERT_NE(direct, nullptr);
  EXPECT_FALSE(direct->IsDestroyed());
  EXPECT_EQ(direct->transform().position(), glm::vec3(1.0f, 2.0f, 0.0f));
  Steps(5);
}

TEST_F(StructureFreezeTest, TheShippedEffectIsParticlesWithATrailAndTheFallback) {
  platform::LogCapture log;
  StructureFreeze& freezer = StructureFreeze::Create(TemplateAsset());
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "no spread effect given"));
  ASSERT_TRUE(freezer.m_SpreadParticlesPrefab);
  const FXWithTrail* effect = freezer.m_SpreadParticlesPrefab.Get()->GetComponent<FXWithTrail>();
  ASSERT_NE(effect, nullptr);
  ASSERT_TRUE(effect->m_FX);
  ASSERT_TRUE(effect->m_Trail);
  EXPECT_FALSE(effect->m_FX->m_PlayOnAwake) << "pooled effects play when launched";
  EXPECT_EQ(effect->m_FX->m_SimulationSpace, platform::ParticleSpace::WORLD);

  Ball& start = Node(0.0f, 0.0f);
  Join(Node(1.0f, 0.0f), start);
  freezer.StartSpreading(&start, 5.0f);
  const FXWithTrail* launched = freezer.m_SpreadParticles.front()->m_Effect.Get();
  ASSERT_NE(launched, nullptr);
  EXPECT_TRUE(launched->m_FX->isPlaying());
  EXPECT_EQ(launched->m_Trail->positionCount(), 0) << "no streak from where it waited";
}

// The wave on real links: whatever the kind, crossing a joint freezes both of its link objects
// (a rope's primary too, though it lives at the world root) and both nodes.
enum class LinkKind { RIGID, SPRING, ROPE };

const char* const c_LinkKindNames[] = {"Rigid", "Spring", "Rope"};

void PrintTo(LinkKind kind, std::ostream* os) {
  *os << c_LinkKindNames[static_cast<int>(kind)];
}

class StructureFreezeLinkKindTest : public StructureFixture,
                                    public ::testing::WithParamInterface<LinkKind> {};

TEST_P(StructureFreezeLinkKindTest, ACrossedJointFreezesBothLinkObjectsAndBothNodes) {
  std::shared_ptr<platform::SceneObject> link;
  switch (GetParam()) {
    case LinkKind::RIGID:
      link = RigidLink({.breakForce = 1000.0f});
      break;
    case LinkKind::SPRING:
      link = SpringLink({.stretch = 1000.0f, .squish = 1000.0f});
      break;
    case LinkKind::ROPE:
      link = RopeLinkTemplate();
      break;
  }
  BallManager& manager = Manager(NodeTemplate({.gravityScale = 0.0f}, link));
  Ball& older = Placed(manager, 0.0f, 0.0f);
  Ball& newer = Placed(manager, 2.0f, 0.0f);
  Join(newer, older);
  ASSERT_EQ(older.m_Links.size(), 1u);
  ASSERT_EQ(newer.m_Links.size(), 1u);
  Link* primary = newer.m_Links.front().Get();
  Link* secondary = older.m_Links.front().Get();

  WaveFrom(&older);
  RunSeconds(1.0f);

  EXPECT_TRUE(older.IsFrozen());
  EXPECT_TRUE(newer.IsFrozen());
  EXPECT_EQ(newer.CurrentSprite(), c_FrozenSprite);
  EXPECT_TRUE(primary->IsFrozen());
  EXPECT_TRUE(secondary->IsFrozen());
  ASSERT_TRUE(primary->m_LineRenderer);
  EXPECT_EQ(primary->m_LineRenderer->sharedMaterial(), primary->m_FrozenMat)
      << "the drawn line takes the frozen look";
}

INSTANTIATE_TEST_SUITE_P(Kinds, StructureFreezeLinkKindTest,
                         ::testing::Values(LinkKind::RIGID, LinkKind::SPRING, LinkKind::ROPE),
                         [](const ::testing::TestParamInfo<LinkKind>& info) {
                           return std::string(c_LinkKindNames[static_cast<int>(info.param)]);
                         });

}  // namespace
}  // namespace structuretest
