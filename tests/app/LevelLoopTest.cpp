/// @file The level loop in the game's own scene with the shipped content: the supply given when
/// play starts, heights and progress, the empty-supply failure, the perfect-height bonus, the
/// checkpoint behind an interstitial, the delayed win and what cancels it, the revives' way
/// back, the delayed freeze of placed nodes, loads asked twice and the upgrades' subscriptions.
#include "core/support/CoreFixture.h"

#include "GameSceneSetup.h"
#include "core/incremental/IncrementalDataConfig.h"
#include "core/phases/FSMManager.h"
#include "core/phases/InputControl.h"
#include "core/remote/RemoteConfigLoader.h"
#include "core/ads/AdsManager.h"
#include "core/startup/GameScenes.h"
#include "core/tuning/LevelSettings.h"
#include "level/generation/ExoticLevel.h"
#include "level/generation/ProceduralLevel.h"
#include "level/lifecycle/LevelManager.h"
#include "level/progression/ProgressionManager.h"
#include "packages/incremental/IncrementalData.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "structure/StructureTypes.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"
#include "structure/placement/ECheckLinkType.h"
#include "ui/cameras/MainCamera.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace app {
namespace {

LevelManager& Level() { return *LevelManager::Instance(); }
FSMManager& Fsm() { return *FSMManager::Instance(); }
GamePhase Phase() { return Fsm().currentPhase(); }
bool InputOn() { return Fsm().GetInput() != nullptr && Fsm().GetInput()->InputsEnabled(); }

/// The game scene as a player starts it (the start-up scene skipped): the progression loads the
/// saved level, level 0 for the new player each test is, and it waits in the main menu.
class LevelLoopTest : public coretest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    platform::LayerMask::ResetLayerNames();
    platform::RegisterPhysicsTypes();
    RegisterStructureTypes();
    m_World = std::make_unique<platform::Physics2D>();
    m_World->ApplyProjectSettings();
    m_Engine.AddStage(*m_World);
    LevelManager::EventOnGameComplete().Clear();
    LevelManager::EventOnLevelInitialized().Clear();
    SetUpGameScene(false);
    m_Sdk->interstitialAvailable = false;
    platform::SceneManager::LoadScene(GameScenes::c_GameScene);
    WaitForMenu();
    m_Won = LevelManager::EventOnGameComplete().Subscribe([this](bool won, int) { (won ? m_Wins : m_Losses) += 1; });
  }

  void TearDown() override {
    m_Won.Reset();
    LevelManager::EventOnGameComplete().Clear();
    LevelManager::EventOnLevelInitialized().Clear();
    GameScenes::ResetSceneParts();
    platform::Engine::ResetGlobals();
    m_Engine.RemoveStage(*m_World);
    m_World.reset();
    platform::LayerMask::ResetLayerNames();
    CoreFixture::TearDown();
  }

  /// Runs frames until the level is loaded and waits in the main menu (at most 10 s).
  void WaitForMenu() {
    for (int frame = 0; frame < 600; ++frame) {
      const LevelManager* level = LevelManager::Instance();
      const FSMManager* fsm = FSMManager::Instance();
      if (level != nullptr && fsm != nullptr && level->m_CurrentLevel && !level->IsLoading() &&
          fsm->currentPhase() == GamePhase::MAIN_MENU) {
        return;
      }
      RunFrames(1);
    }
    FAIL() << "the level never waited in the main menu";
  }

  void Play() {
    ASSERT_EQ(Phase(), GamePhase::MAIN_MENU);
    Fsm().ChangePhase(GamePhase::GAME);
    ASSERT_EQ(Phase(), GamePhase::GAME);
  }

  /// Seconds of game frames of 1/60 s.
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  /// The structure's highest node held still at world height `y`.
  static Ball& RaiseHighest(float y) {
    Ball* highest = BallManager::Instance()->HighestBall();
    EXPECT_NE(highest, nullptr);
    highest->Freeze(true, false);
    const glm::vec3 at = highest->transform().position();
    highest->transform().SetPosition({at.x, y, at.z});
    if (platform::RigidBody2D* body = highest->RB()) body->SetPosition({at.x, y});
    return *highest;
  }

  /// A node placed by the player at `at`, linked to what is in reach; its slot.
  static int PlaceNode(glm::vec2 at) {
    BallManager* balls = BallManager::Instance();
    const glm::vec3 position(at, 0.0f);
    const int index = balls->CreateBall(position, false);
    balls->SetBallPosition(index, position, false, ECheckLinkType::NORMAL);
    balls->ValidateBall(index, true, false, ECheckLinkType::NORMAL, false);
    return index;
  }

  static std::shared_ptr<IncrementalFramework::IncrementalData> Record(EIncrementalDataType type) {
    return Level().m_CurrentIncrementalConfig->GetDataByKey(type);
  }

  static LevelSettings& Settings() { return *Level().LevelSetup()->GetLevelSettings(); }

  std::unique_ptr<platform::Physics2D> m_World;
  platform::SignalToken m_Won;
  int m_Wins = 0;
  int m_Losses = 0;
};

// --- The supply -------------------------------------------------------------------------------------

struct SupplyCase {
  const char* name;
  float baseValue;  // the start-pin record's value at step 0
  float perStep;    // its value per step (the record stands at step 1)
  int expected;     // the supply, the first level's supplement of 6 included
};

void PrintTo(const SupplyCase& c, std::ostream* os) { *os << c.name; }

class LevelSupplyTest : public LevelLoopTest, public ::testing::WithParamInterface<SupplyCase> {};

// The upgrade's part is rounded half to even: 2.5 nodes give 2, 3.5 give 4.
TEST_P(LevelSupplyTest, PlayStartsWithTheStartPinsRoundedHalfToEvenAndTheLevelsSupplement) {
  const SupplyCase& c = GetParam();
  const auto pins = Record(EIncrementalDataType::STARTPIN);
  ASSERT_NE(pins, nullptr);
  pins->m_BaseValue = c.baseValue;
  pins->m_ValueIncrementationPerStep = c.perStep;
  pins->SetStep(1);
  Play();
  EXPECT_EQ(Level().CurrentNodeCount, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rounding, LevelSupplyTest,
                         ::testing::Values(SupplyCase{"Whole", 10.0f, 2.0f, 10 + 2 + 6},
                                           SupplyCase{"HalfDown", 10.0f, 2.5f, 10 + 2 + 6},
                                           SupplyCase{"HalfUp", 10.0f, 3.5f, 10 + 4 + 6},
                                           SupplyCase{"BaseHalf", 10.5f, 0.0f, 10 + 0 + 6}),
                         [](const ::testing::TestParamInfo<SupplyCase>& info) { return info.param.name; });

TEST_F(LevelLoopTest, EachPlacedNodeSpendsOneAndTheInfiniteSupplyGivesItBack) {
  Play();
  const int before = Level().CurrentNodeCount;
  PlaceNode({-0.8f, -10.2f});
  EXPECT_EQ(Level().CurrentNodeCount, before - 1);
  EXPECT_EQ(Level().m_CurrentScore, 1);

  Settings().m_InfiniteNodes = true;
  PlaceNode({0.8f, -10.2f});
  EXPECT_EQ(Level().CurrentNodeCount, before - 1) << "an infinite supply never goes down";
  EXPECT_EQ(Level().m_CurrentScore, 2) << "the node still counts against the stars";
}

// --- Heights and progress ---------------------------------------------------------------------------

TEST_F(LevelLoopTest, ProgressAndHeightCountFromTheStartHeight) {
  Level().SetLevelSetup(Level().m_LevelSetup, 10);
  Level().m_CurrentLevelHeight = 100;
  EXPECT_FLOAT_EQ(Level().Progress(60.0f), 0.5f);
  EXPECT_FLOAT_EQ(Level().Progress(110.0f), 1.0f) << "the goal height";
  EXPECT_NEAR(Level().Progress(5.0f), -0.05f, 1e-6f) << "not clamped below the start";
  RaiseHighest(12.2f);
  EXPECT_EQ(Level().GetCurrentHighestHeight(), 3) << "ceil(12.2) - 10";
  Level().m_CurrentLevelHeight = 0;
  EXPECT_EQ(Level().Progress(60.0f), 0.0f) << "a level of no height has no progress, and no division by it";
}

// --- The empty supply ----------------------------------------------------------------------------

struct EmptySupplyCase {
  const char* name;
  float seconds;                     // how long to run after the supply empties
  std::function<void()> meanwhile;   // done 0.3 s after it empties
  GamePhase phase;                   // the phase at the end
  bool inputOn;
};

void PrintTo(const EmptySupplyCase& c, std::ostream* os) { *os << c.name; }

class EmptySupplyTest : public LevelLoopTest, public ::testing::WithParamInterface<EmptySupplyCase> {};

TEST_P(EmptySupplyTest, AnEmptySupplyFailsAfterHalfASecondUnlessNodesComeOrTheGoalIsLinked) {
  const EmptySupplyCase& c = GetParam();
  Play();
  Level().CurrentNodeCount = 0;
  RunSeconds(0.3f);
  EXPECT_FALSE(InputOn()) << "nothing to place";
  EXPECT_EQ(Phase(), GamePhase::GAME);
  if (c.meanwhile) c.meanwhile();
  RunSeconds(c.seconds);
  EXPECT_EQ(Phase(), c.phase);
  EXPECT_EQ(InputOn(), c.inputOn);
  EXPECT_EQ(Level().IsDeadByNodes(), c.phase == GamePhase::FAILURE);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmptySupplyTest,
    ::testing::Values(EmptySupplyCase{"NotYet", 0.1f, {}, GamePhase::GAME, false},
                      EmptySupplyCase{"HalfASecond", 0.25f, {}, GamePhase::FAILURE, false},
                      EmptySupplyCase{"RescuedByNodes", 1.0f, [] { Level().AddExtraNodes(3); }, GamePhase::GAME, true},
                      EmptySupplyCase{"GoalLinked", 1.0f, [] { Level().m_ConnectedToChief = true; }, GamePhase::GAME,
                                      false}),
    [](const ::testing::TestParamInfo<EmptySupplyCase>& info) { return info.param.name; });

// --- The perfect-height bonus -----------------------------------------------------------------------

TEST_F(LevelLoopTest, OneClimbOfTwoAndAHalfBonusHeightsGivesOneBonusAndKeepsTheRest) {
  Play();
  const float y = BallManager::Instance()->HighestBall()->transform().position().y;
  Level().m_MetersToPerfect = 8;
  Level().m_PerfectValue = 0.0f;
  Level().m_HeightRecord = y - 20.0f;
  const auto bonuses = [] {
    int count = 0;
    const std::function<void(platform::Transform&)> visit = [&](platform::Transform& node) {
      count += node.gameObject().GetName().find("PerfectNode") != std::string::npos ? 1 : 0;
      for (std::size_t i = 0; i < node.childCount(); ++i) visit(*node.GetChild(i));
    };
    for (platform::SceneObject* root : platform::SceneManager::GetActiveScene().GetRootObjects()) {
      visit(root->transform());
    }
    return count;
  };
  const int before = bonuses();
  Level().AddBall();
  EXPECT_FLOAT_EQ(Level().m_PerfectValue, 12.0f) << "1.5 x 8 kept towards the next bonus";
  EXPECT_FLOAT_EQ(Level().m_HeightRecord, y);
  EXPECT_EQ(bonuses(), before + 1) << "one bonus per placed node";
  Level().AddBall();
  EXPECT_FLOAT_EQ(Level().m_PerfectValue, 12.0f) << "no new record, no progress";
  EXPECT_EQ(bonuses(), before + 1);
}

// --- The checkpoint behind an interstitial ---------------------------------------------------------

TEST_F(LevelLoopTest, ACheckpointBehindAnInterstitialCompletesOnceWhenItsContinuationComesLate) {
  RemoteConfigLoader::RemoteConfigSettings.FSOnCheckpoint = true;
  RemoteConfigLoader::RemoteConfigSettings.FSTutorial = false;
  m_Sdk->interstitialAvailable = true;
  m_Sdk->interstitialCallbacks = 0;  // the video closes later
  AdsManager::SetCallbackTimeout(1000.0f);
  Play();
  ASSERT_EQ(Level().m_CurrentCheckpoint, 1);
  const std::optional<float> target = Level().NextCheckpointTarget();
  ASSERT_TRUE(target.has_value()) << "the first level has a checkpoint below its goal";
  RaiseHighest(*target + 0.5f);
  const int supply = Level().CurrentNodeCount;
  RunFrames(30);
  EXPECT_EQ(m_Sdk->CountCalls("ShowInterstitial FSOnCheckpoint"), 1) << "asked once, not every frame";
  EXPECT_EQ(Level().m_CurrentCheckpoint, 1) << "not complete before the interstitial closes";

  ASSERT_TRUE(m_Sdk->lastInterstitial);
  m_Sdk->lastInterstitial();
  EXPECT_EQ(Level().m_CurrentCheckpoint, 2);
  EXPECT_GT(Level().CurrentNodeCount, supply);
  const int refilled = Level().CurrentNodeCount;
  m_Sdk->lastInterstitial();  // an SDK that calls back twice
  RunFrames(30);
  EXPECT_EQ(Level().m_CurrentCheckpoint, 2) << "completed once";
  EXPECT_EQ(Level().CurrentNodeCount, refilled);
}

// --- The delayed win ---------------------------------------------------------------------------------

struct WinCase {
  const char* name;
  std::function<void(LevelLoopTest&)> within;  // done 1 s after the goal link
  int wins;
};

void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }

class DelayedWinTest : public LevelLoopTest, public ::testing::WithParamInterface<WinCase> {};

// The win comes 2 s after the goal link, only in GAME with the goal still linked and the same
// level in play: a restart, going home, an unload or a failure meanwhile cancels it.
TEST_P(DelayedWinTest, TheWinTwoSecondsAfterTheGoalLinkComesOnlyIfNothingEndedThePlay) {
  const WinCase& c = GetParam();
  Play();
  Level().ConnectToChief();
  ASSERT_TRUE(Level().ConnectedToChief());
  EXPECT_FALSE(InputOn());
  RunSeconds(1.0f);
  EXPECT_EQ(m_Wins, 0) << "not before 2 s";
  if (c.within) c.within(*this);
  RunSeconds(3.0f);
  EXPECT_EQ(m_Wins, c.wins);
  const ProgressionManager* progression = ProgressionManager::Instance();
  ASSERT_NE(progression, nullptr);
  EXPECT_EQ(const_cast<ProgressionManager*>(progression)->GameData().m_CurrentLevel, c.wins)
      << "only a win moves the saved level on";
  if (c.wins == 0) {
    EXPECT_NE(Phase(), GamePhase::SUCCESS);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DelayedWinTest,
    ::testing::Values(WinCase{"Nothing", {}, 1},
                      WinCase{"Restart", [](LevelLoopTest&) { Level().ResetLevel(false, false); }, 0},
                      WinCase{"Unload", [](LevelLoopTest&) { Level().UnloadLevel(); }, 0},
                      WinCase{"Failure", [](LevelLoopTest&) { Level().LevelFailed(); }, 0},
                      WinCase{"Home", [](LevelLoopTest&) { ProgressionManager::Instance()->ReturnToMain(); }, 0},
                      WinCase{"BackToTheMenu", [](LevelLoopTest&) { Fsm().ChangePhase(GamePhase::MAIN_MENU); }, 0},
                      WinCase{"GoalLetGo", [](LevelLoopTest&) { Level().m_ConnectedToChief = false; }, 0}),
    [](const ::testing::TestParamInfo<WinCase>& info) { return info.param.name; });

// --- The revives -----------------------------------------------------------------------------------

TEST_F(LevelLoopTest, ANodesReviveGoesBackToPlayWithTheSameSupplyAndMore) {
  Play();
  Level().CurrentNodeCount = 0;
  RunSeconds(0.6f);
  ASSERT_EQ(Phase(), GamePhase::FAILURE);
  Level().ReviveNodes();
  EXPECT_EQ(Phase(), GamePhase::GAME);
  EXPECT_EQ(Level().CurrentNodeCount, Level().m_ReviveNodeCount) << "no new start supply on a revive";
  EXPECT_TRUE(Level().IsRevived());
  EXPECT_FALSE(Level().IsDeadByNodes());
  RunFrames(2);
  EXPECT_TRUE(InputOn());
  Level().ReviveNodes();
  EXPECT_EQ(Level().CurrentNodeCount, Level().m_ReviveNodeCount) << "nothing to revive in play";
}

// The checkpoint revive's way back (the camera coming down, then input on) ends when the play it
// belongs to ends: a failure or a new level meanwhile never finds input switched on.
TEST_F(LevelLoopTest, TheWayBackAfterACheckpointReviveEndsWhenThePlayDoes) {
  for (const bool reload : {false, true}) {
    SCOPED_TRACE(reload ? "a replay meanwhile" : "a failure meanwhile");
    Play();
    Level().CompleteCheckpoint(true);
    ASSERT_TRUE(Level().CanReviveAtCheckpoint());
    Level().LevelFailed();
    ASSERT_EQ(Phase(), GamePhase::FAILURE);
    // The camera far above, so it has a way to come down.
    MainCamera* camera = MainCamera::Instance();
    const glm::vec3 at = camera->transform().position();
    camera->transform().SetPosition({at.x, at.y + 40.0f, at.z});
    Level().ReviveCheckpoint();
    EXPECT_EQ(Phase(), GamePhase::GAME);
    EXPECT_FALSE(InputOn()) << "off while the camera comes down";
    EXPECT_FALSE(Level().m_LoseWhenOffscreen);
    if (reload) {
      Level().ResetLevel(false, false);
      WaitForMenu();
      EXPECT_EQ(Phase(), GamePhase::MAIN_MENU);
    } else {
      Level().LevelFailed();
      EXPECT_EQ(Phase(), GamePhase::FAILURE);
    }
    RunSeconds(5.0f);
    EXPECT_FALSE(InputOn()) << "never switched on outside play";
    EXPECT_TRUE(Level().m_LoseWhenOffscreen) << "the off-screen rule is back";
    if (!reload) {
      Level().ResetLevel(false, false);
      WaitForMenu();
    }
  }
}

TEST_F(LevelLoopTest, ACheckpointReviveComesBackToPlayOnceTheCameraIsDown) {
  Play();
  Level().CompleteCheckpoint(true);
  Level().LevelFailed();
  Level().ReviveCheckpoint();
  for (int frame = 0; frame < 600 && !InputOn(); ++frame) RunFrames(1);
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(Phase(), GamePhase::GAME);
  EXPECT_TRUE(Level().m_LoseWhenOffscreen);
  EXPECT_EQ(Level().m_ReviveCount, 1);
}

// --- The delayed freeze of placed nodes ------------------------------------------------------------

struct FreezeCase {
  const char* name;
  std::function<void(int slot)> meanwhile;  // done 0.1 s after the placement
  bool frozen;                              // the node, if still there, froze
};

void PrintTo(const FreezeCase& c, std::ostream* os) { *os << c.name; }

class PlacedNodeFreezeTest : public LevelLoopTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(PlacedNodeFreezeTest, APlacedNodeFreezesLaterOnlyIfItAndItsLevelAreStillThere) {
  const FreezeCase& c = GetParam();
  Settings().m_FreezeNodes = true;
  Play();
  const int slot = PlaceNode({-0.8f, -10.2f});
  const platform::Ref<Ball> node(BallManager::Instance()->GetBall(slot));
  ASSERT_TRUE(node);
  RunSeconds(0.1f);
  EXPECT_FALSE(node->IsFrozen()) << "not before 0.3 s";
  if (c.meanwhile) c.meanwhile(slot);
  RunSeconds(0.5f);
  if (node) {
    EXPECT_EQ(node->IsFrozen(), c.frozen);
  }
  EXPECT_EQ(static_cast<bool>(node), c.frozen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacedNodeFreezeTest,
    ::testing::Values(FreezeCase{"Kept", {}, true},
                      FreezeCase{"Burnt", [](int slot) { BallManager::Instance()->CancelBall(slot, false); }, false},
                      FreezeCase{"Unloaded", [](int) { Level().UnloadLevel(); }, false}),
    [](const ::testing::TestParamInfo<FreezeCase>& info) { return info.param.name; });

// --- Loads and subscriptions -------------------------------------------------------------------------

TEST_F(LevelLoopTest, AReplayAskedForWhileOneLoadsIsIgnoredAndSaidSo) {
  int loads = 0;
  platform::SignalToken token =
      LevelManager::EventOnLevelInitialized().Subscribe([&](ProceduralLevel&, int, LevelData&) { ++loads; });
  platform::LogCapture log;
  Level().ResetLevel(false, false);
  ASSERT_TRUE(Level().IsLoading());
  Level().ResetLevel(false, false);
  Level().ForceLoadLevel(3);
  WaitForMenu();
  RunFrames(10);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(Level().m_LevelIndex, 0);
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "while level 0 loads; the request is ignored"));
}

// The upgrade records outlive the scene: after going home, buying reaches only the new level
// manager, never the destroyed one.
TEST_F(LevelLoopTest, BuyingAnUpgradeAfterGoingHomeReachesOnlyTheNewLevelManager) {
  const auto income = Record(EIncrementalDataType::INCOME);
  ASSERT_NE(income, nullptr);
  const platform::Ref<LevelManager> old(&Level());
  ProgressionManager::Instance()->ReturnToMain();
  RunFrames(2);
  WaitForMenu();
  ASSERT_FALSE(old) << "the old scene's manager is gone";
  const std::size_t workers = Level().m_People.size();
  income->SetStep(income->GetCurrentStep() + 1);
  EXPECT_EQ(Level().m_People.size(), workers + 1) << "one worker for one step, from the new manager only";
}

// An exotic level, won or lost, uses up its turn: the exotic count moves on, the level does not.
// A retry after a loss replays the same exotic level, and winning it moves the count on again,
// so the next exotic turn is skipped.
TEST_F(LevelLoopTest, AFailedExoticLevelUsesItsTurnAndAWonRetryUsesTheNextOne) {
  ProgressionManager& progression = *ProgressionManager::Instance();
  progression.LoadLevel(10);
  RunFrames(1);
  WaitForMenu();
  ASSERT_NE(dynamic_cast<ExoticLevel*>(Level().LevelSetup()), nullptr) << "index 10 is the first exotic turn";
  Play();
  Level().LevelFailed();
  ASSERT_EQ(Phase(), GamePhase::FAILURE);
  EXPECT_EQ(progression.GameData().m_ExoticLevelIndex, 1);
  EXPECT_EQ(progression.GameData().m_CurrentLevel, 0) << "the saved level stays";

  Level().ResetLevel(true, false);
  WaitForMenu();
  EXPECT_NE(dynamic_cast<ExoticLevel*>(Level().LevelSetup()), nullptr) << "the retry is the same exotic level";
  Play();
  Level().EndGame();
  EXPECT_EQ(Phase(), GamePhase::SUCCESS);
  EXPECT_EQ(progression.GameData().m_ExoticLevelIndex, 2) << "one exotic turn for the loss, one for the win";
  EXPECT_EQ(progression.GameData().m_CurrentLevel, 0);
  EXPECT_EQ(progression.GetCurrentLevel(10), progression.GetOrdinaryLevel(10, 2))
      << "index 10 is ordinary now; the next exotic turn is at 10 + 10 x 2 = 30, not 20";
  EXPECT_EQ(dynamic_cast<ExoticLevel*>(progression.GetCurrentLevel(20).get()), nullptr);
  EXPECT_NE(dynamic_cast<ExoticLevel*>(progression.GetCurrentLevel(30).get()), nullptr);
}

}  // namespace
}  // namespace app
