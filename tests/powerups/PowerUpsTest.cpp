/// @file The pick-ups: collection, coins, extra nodes, the blast, the shrapnel's bursts and the
/// platform's layout.
#include "powerups/PowerUpsFixture.h"

#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Destroy.h"
#include "powerups/CurrencyPowerup.h"
#include "powerups/NodeShrapnelPowerup.h"
#include "powerups/StructurePlatformPowerup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <span>

namespace powerupstest {
namespace {

class PowerUpsTest : public PowerUpsFixture {};

// Two nodes entering one coin in the same physics step: the first collects it, and the engine
// skips the callbacks of the object it destroyed, so the coins come once.
TEST_F(PowerUpsTest, TwoNodesInOnePickUpInOneStepCollectOnce) {
  auto economy = std::make_unique<RecordingEconomy>(1.0f);
  RecordingEconomy* coins = economy.get();
  CoinEconomy::Set(std::move(economy));
  BallManager& manager = Manager();
  CurrencyPowerup& coin = PickUp<CurrencyPowerup>(0.0f, 0.0f);
  coin.m_CurrencyValue = 10;
  const platform::Ref<CurrencyPowerup> held(&coin);
  for (Ball* ball : {&Placed(manager, -0.3f, 0.0f), &Placed(manager, 0.3f, 0.0f)}) ball->RB()->SetGravityScale(0.0f);
  Steps(3);
  EXPECT_EQ(coins->m_Added, std::vector<int>{10});
  EXPECT_EQ(RewardManager::LevelRewardValue(), 10);
  EXPECT_FALSE(held);
}

TEST_F(PowerUpsTest, ASprayedNodeCollectsNothing) {
  auto economy = std::make_unique<RecordingEconomy>(1.0f);
  RecordingEconomy* coins = economy.get();
  CoinEconomy::Set(std::move(economy));
  BallManager& manager = Manager();
  const platform::Ref<CurrencyPowerup> coin(&PickUp<CurrencyPowerup>(0.0f, 0.0f));
  Ball& sprayed = Placed(manager, 0.0f, 0.0f);
  sprayed.SetInvoked(true);
  sprayed.RB()->SetGravityScale(0.0f);
  Steps(3);
  EXPECT_TRUE(coins->m_Added.empty());
  EXPECT_TRUE(coin);
}

TEST_F(PowerUpsTest, CoinsAreScaledByTheIncomeAndRoundedUpWithoutFloatError) {
  struct Case {
    float income;
    int value;
    int coins;
  };
  for (const Case& c : {Case{1.25f, 10, 13}, Case{1.1f, 10, 11}, Case{2.3f, 10, 23}, Case{1.2f, 25, 30}}) {
    auto economy = std::make_unique<RecordingEconomy>(c.income);
    RecordingEconomy* coins = economy.get();
    CoinEconomy::Set(std::move(economy));
    BallManager& manager = Manager();
    CurrencyPowerup& coin = PickUp<CurrencyPowerup>(0.0f, 0.0f);
    coin.m_CurrencyValue = c.value;
    coin.OnPickup(Placed(manager, 0.0f, 0.0f));
    EXPECT_EQ(coins->m_Added, std::vector<int>{c.coins}) << c.income << " x " << c.value;
  }
}

TEST_F(PowerUpsTest, TheTestersGivenNodesOverrideEveryPickUp) {
  struct Case {
    int override;
    int own;
    int given;
  };
  for (const Case& c : {Case{-1, 4, 4}, Case{-1, 2, 2}, Case{5, 4, 5}, Case{5, 2, 5}}) {
    ExtraNodesPowerup::s_GivenNodes = c.override;
    ExtraNodesPowerup& pickUp = PickUp<ExtraNodesPowerup>(0.0f, 0.0f);
    pickUp.m_GivenNodes = c.own;
    EXPECT_EQ(pickUp.GivenNodes(), c.given) << c.override << ", own " << c.own;
  }
}

// Twelve crates in reach: the 8-slot buffer takes eight, destroyed from the last found to the
// first; the other four stand.
TEST_F(PowerUpsTest, ABlastDestroysAtMostEightCollidersTheLastFoundFirst) {
  std::vector<platform::Ref<platform::SceneObject>> crates;
  for (int i = 0; i < 12; ++i) {
    const float angle = static_cast<float>(i) * 0.5236f;
    crates.emplace_back(&Crate(2.0f * std::cos(angle), 2.0f * std::sin(angle)));
  }
  Steps(1);
  std::array<platform::Collider2D*, 8> expected{};
  const platform::LayerMask blast = platform::LayerMask::Of(c_DestructibleLayer);
  ASSERT_EQ(m_World->OverlapCircleNonAlloc({0.0f, 0.0f}, 3.0f, std::span(expected), blast), 8);
  std::vector<platform::Collider2D*> announced;
  const platform::SignalToken token =
      DestructionUtility::EventOnExplode().Subscribe([&](platform::Collider2D& c) { announced.push_back(&c); });
  EXPECT_EQ(DestructionUtility::Explode({0.0f, 0.0f, 0.0f}, 3.0f, blast), 8);
  EXPECT_EQ(announced, std::vector<platform::Collider2D*>(expected.rbegin(), expected.rend()));
  Steps(1);
  EXPECT_EQ(std::count_if(crates.begin(), crates.end(), [](const auto& c) { return static_cast<bool>(c); }), 4);
}

// A node, or a trigger (queries hit triggers), left on the blast layer by mistake is spared.
TEST_F(PowerUpsTest, ABlastSparesNodesAndTriggersOnItsLayer) {
  BallManager& manager = Manager();
  Ball& node = Placed(manager, 0.5f, 0.0f);
  node.gameObject().SetLayer(c_DestructibleLayer);
  platform::SceneObject& area = Crate(-0.5f, 0.0f);
  area.GetComponent<platform::BoxCollider2D>()->SetTrigger(true);
  platform::SceneObject& crate = Crate(0.0f, 1.0f);
  const platform::Ref<Ball> heldNode(&node);
  const platform::Ref<platform::SceneObject> heldArea(&area);
  const platform::Ref<platform::SceneObject> heldCrate(&crate);
  Steps(1);
  platform::LogCapture log;
  EXPECT_EQ(DestructionUtility::Explode({0.0f, 0.0f, 0.0f}, 3.0f, platform::LayerMask::Of(c_DestructibleLayer)), 1);
  Steps(1);
  EXPECT_TRUE(heldNode);
  EXPECT_TRUE(heldArea);
  EXPECT_FALSE(heldCrate);
  EXPECT_EQ(log.Count(platform::LogLevel::WARNING), 2);
}

TEST_F(PowerUpsTest, ShrapnelBurstsPauseAfterEveryFullBurst) {
  struct Case {
    int count;
    int perBurst;
    std::vector<int> bursts;
  };
  for (const Case& c : {Case{4, 2, {2, 2}}, Case{5, 2, {2, 2, 1}}, Case{3, 5, {3}}, Case{6, 3, {3, 3}},
                        Case{4, 0, {4}}, Case{4, -2, {4}}, Case{0, 2, {}}}) {
    EXPECT_EQ(NodeShrapnelPowerup::Bursts(c.count, c.perBurst), c.bursts) << c.count << " by " << c.perBurst;
  }
}

// Four nodes two at a time, 0.5 s apart: two at once, two after the first pause, and the
// power-up goes only after the second pause.
TEST_F(PowerUpsTest, ShrapnelSpraysInBurstsAndGoesAfterTheLastPause) {
  BallManager& manager = Manager();
  NodeShrapnelPowerup& shrapnel = PickUp<NodeShrapnelPowerup>(0.0f, 5.0f);
  shrapnel.m_NodeCount = {4, 4};
  shrapnel.m_NodesPerDelay = 2;
  shrapnel.m_Delay = 0.5f;
  shrapnel.m_NodePrefab = TemplateAsset(m_NodeTemplate);
  const platform::Ref<NodeShrapnelPowerup> held(&shrapnel);
  Ball& toucher = Placed(manager, 10.0f, 0.0f);
  shrapnel.OnPickup(toucher);
  shrapnel.OnPickup(toucher);  // a second touch starts nothing
  EXPECT_EQ(NodeCount(manager), 1 + 2);
  RunSeconds(0.3f);
  EXPECT_EQ(NodeCount(manager), 1 + 2);
  RunSeconds(0.3f);
  EXPECT_EQ(NodeCount(manager), 1 + 4);
  EXPECT_TRUE(held);
  RunSeconds(0.6f);
  EXPECT_FALSE(held);
  int invoked = 0;
  for (const platform::Ref<Ball>& ball : manager.m_Balls) invoked += ball && ball->IsInvoked() ? 1 : 0;
  EXPECT_EQ(invoked, 4);
}

TEST_F(PowerUpsTest, ShrapnelCountsRunOverTheWholeRangeAndAReversedRangeIsSwapped) {
  std::set<int> seen;
  for (int seed = 0; seed < 40; ++seed) {
    platform::Random::InitState(seed);
    BallManager& manager = Manager();
    NodeShrapnelPowerup& shrapnel = PickUp<NodeShrapnelPowerup>(0.0f, 5.0f);
    shrapnel.m_NodeCount = {3, 5};
    shrapnel.m_NodesPerDelay = 0;
    shrapnel.m_NodePrefab = TemplateAsset(m_NodeTemplate);
    shrapnel.OnPickup(Placed(manager, 10.0f, 0.0f));
    seen.insert(NodeCount(manager) - 1);
    platform::Destroy(manager.gameObject());
    Steps(1);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
  platform::LogCapture log;
  NodeShrapnelPowerup& reversed = PickUp<NodeShrapnelPowerup>(0.0f, 0.0f);
  reversed.m_NodeCount = {6, 4};
  reversed.OnValidate();
  EXPECT_EQ(reversed.m_NodeCount, (IntRange{4, 6}));
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "runs high to low"));
}

// With the defaults: the centre, then columns at 3.5, 7, 10.5, 14 and 17.5, double and single
// in turn; 17 nodes.
TEST_F(PowerUpsTest, APlatformWithTheDefaultsLaysSeventeenNodes) {
  const std::vector<std::vector<glm::vec2>> steps = StructurePlatformPowerup::Layout(15.0f, 3.5f, 3.5f);
  const std::vector<std::vector<glm::vec2>> expected{
      {{0.0f, 0.0f}},
      {{-3.5f, 1.75f}, {-3.5f, -1.75f}, {3.5f, 1.75f}, {3.5f, -1.75f}},
      {{-7.0f, 0.0f}, {7.0f, 0.0f}},
      {{-10.5f, 1.75f}, {-10.5f, -1.75f}, {10.5f, 1.75f}, {10.5f, -1.75f}},
      {{-14.0f, 0.0f}, {14.0f, 0.0f}},
      {{-17.5f, 1.75f}, {-17.5f, -1.75f}, {17.5f, 1.75f}, {17.5f, -1.75f}}};
  EXPECT_EQ(steps, expected);
}

// An offset that never reaches the side (none, negative, not a number, infinite), or a side
// that is not finite, would build for ever: the platform is its centre alone.
TEST_F(PowerUpsTest, APlatformThatWouldNeverEndIsItsCentreAlone) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const auto& [side, offset] : std::vector<std::pair<float, float>>{
           {15.0f, 0.0f}, {15.0f, -3.5f}, {15.0f, nan}, {15.0f, inf}, {inf, 3.5f}, {nan, 3.5f}}) {
    const auto steps = StructurePlatformPowerup::Layout(side, offset, 3.5f);
    EXPECT_EQ(steps.size(), 1u) << side << " by " << offset;
  }
  EXPECT_LE(StructurePlatformPowerup::ColumnDistances(15.0f, 1e-6f).size(), 64u);
}

// The whole construction through the node manager: with no pauses all 17 nodes stand, locked,
// and the power-up goes.
TEST_F(PowerUpsTest, APlatformBuildsItsNodesLockedAndGoes) {
  BallManager& manager = Manager();
  StructurePlatformPowerup& platform = PickUp<StructurePlatformPowerup>(0.0f, 20.0f);
  platform.m_StartDelay = 0.0f;
  platform.m_DelayBasedOnDistance.m_MinMaxValue = {0.0f, 0.0f};
  platform.m_UseExplosions = false;
  const platform::Ref<StructurePlatformPowerup> held(&platform);
  platform.OnPickup(Placed(manager, 0.0f, 0.0f));
  RunSeconds(0.5f);
  EXPECT_FALSE(held);
  int locked = 0;
  for (const platform::Ref<Ball>& ball : manager.m_Balls) {
    if (ball && ball->transform().position().y > 10.0f && ball->IsFrozen()) ++locked;
  }
  EXPECT_EQ(locked, 17);
}

}  // namespace
}  // namespace powerupstest
