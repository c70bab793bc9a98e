/// @file The phase machine: the work of each phase, its events, nesting, the end-of-game report,
/// restarts and the frame-rate rules.
#include "core/support/CoreFixture.h"
#include "core/support/ShownScreens.h"
#include "core/support/TestLevel.h"

#include "core/CoreState.h"
#include "core/phases/FSMManager.h"
#include "core/phases/StructureSkinProgress.h"
#include "core/phases/IdleInputManager.h"
#include "core/startup/GameScenes.h"
#include "platform/persist/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

namespace coretest {
namespace {

// Runs the phase machine in a built game scene and checks what each change does to screens, input,
// time scale, SDK calls and analytics. StartGame builds the scene and runs one frame, which leaves
// the machine in the main menu; the tests then call ChangePhase and read what was recorded. Most
// records pile up over a test, so they are cleared just before the change under study. A change
// raises the end event first, does its work, stores the phase and then raises the start event, and
// the nesting tests depend on that order.
bool Contains(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

class FSMManagerTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // Made before any test builds the scene, so the phase machine has a level from its first
    // frame.
    m_Level = platform::SceneManager::CreateObject("LevelManager")->AddComponent<TestLevel>();
  }

  /// The game scene, up to and including its first frame.
  void StartGame() {
    GameScenes::BuildGameScene(platform::SceneManager::GetActiveScene());
    m_Fsm = FSMManager::Instance();
    ASSERT_NE(m_Fsm, nullptr);
    // The main menu is entered in this frame, so tests that go on from here start in MAIN_MENU.
    RunFrames(1);
    // GetInput returns the general InputControl; the tests need the concrete type for AddInput,
    // InputCount and InputsEnabled.
    m_Input = dynamic_cast<IdleInputManager*>(m_Fsm->GetInput());
    ASSERT_NE(m_Input, nullptr) << "the default input-manager template was made";
  }

  TestLevel* m_Level = nullptr;
  FSMManager* m_Fsm = nullptr;
  IdleInputManager* m_Input = nullptr;
};

TEST_F(FSMManagerTest, EntersTheMainMenuBeforeItsFirstFrameAfterTheSdkCalls) {
  std::vector<GamePhase> ended;
  GameScenes::BuildGameScene(platform::SceneManager::GetActiveScene());
  // Set after the build but before the first frame. The subscriber below still sees 5 when NONE
  // ends, and the main menu's own work then brings it to 0, which fixes the order of the two.
  RewardManager::SetLevelRewardValue(5);
  platform::SignalToken token = FSMManager::Instance()->onGamePhaseEnded.Subscribe([&](GamePhase old) {
    ended.push_back(old);
    EXPECT_EQ(RewardManager::LevelRewardValue(), 5) << "the old phase ends before the new phase's work";
  });
  RunFrames(1);

  EXPECT_EQ(FSMManager::Instance()->currentPhase(), GamePhase::MAIN_MENU);
  EXPECT_EQ(ended, std::vector<GamePhase>{GamePhase::NONE}) << "the first change ends NONE";
  EXPECT_EQ(RewardManager::LevelRewardValue(), 0) << "the main menu clears the level's reward";
  // Keeps the iterator range below inside the list. Only the first three calls and their order are
  // fixed; others may follow.
  ASSERT_GE(m_Sdk->calls.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(m_Sdk->calls.begin(), m_Sdk->calls.begin() + 3),
            (std::vector<std::string>{"OnGameInteractable", "ShowBanner", "ShowCrossPromo"}));
  EXPECT_EQ(Shown(), std::vector<std::string>{"MainMenuView"});
}

struct PhaseCase {
  const char* name;
  std::vector<GamePhase> before;  // phases entered first, after the main menu
  // Runs before the scene is built, so the level is already in the wanted state when the game
  // starts.
  std::function<void(TestLevel&)> level;
  GamePhase phase;
  std::vector<std::string> shown;
  bool inputs;
  // The test sets 0.5 before the change, so 0.5 here means that the phase leaves the time scale
  // alone.
  float timeScale;
  // Each entry has to equal a recorded call in full, arguments included.
  std::vector<std::string> calls;
  // Checked through CountCalls, which also counts calls that carry arguments after the given text,
  // so "OnGameFinished" covers every result and level.
  std::vector<std::string> notCalled;
};

void PrintTo(const PhaseCase& c, std::ostream* out) { *out << c.name; }

class PhaseWorkTest : public FSMManagerTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(PhaseWorkTest, PhaseDoesItsWork) {
  const PhaseCase& c = GetParam();
  c.level(*m_Level);
  StartGame();
  for (GamePhase phase : c.before) m_Fsm->ChangePhase(phase);
  platform::Time::timeScale = 0.5f;  // shows whether the phase sets it
  // Building the scene and the earlier phases have made SDK calls too; only those of the last
  // change may count.
  m_Sdk->calls.clear();

  m_Fsm->ChangePhase(c.phase);

  EXPECT_EQ(m_Fsm->currentPhase(), c.phase);
  EXPECT_EQ(Shown(), c.shown) << "screens shown";
  EXPECT_EQ(m_Input->InputsEnabled(), c.inputs) << "input";
  EXPECT_EQ(platform::Time::timeScale, c.timeScale) << "time scale";
  for (const std::string& call : c.calls) EXPECT_TRUE(Contains(m_Sdk->calls, call)) << "expected " << call;
  for (const std::string& call : c.notCalled) EXPECT_EQ(m_Sdk->CountCalls(call), 0) << "unexpected " << call;
}

const auto c_AnyLevel = [](TestLevel&) {};

// Among these rows only GAME and a first loss by running out of nodes touch the time scale,
// setting it to 1 and 0. After a revive the same loss leaves it at 0.5, as does a fall off the
// screen. Level texts are one above the index, so index 6 reports as 007 and the default level as
// 001.
INSTANTIATE_TEST_SUITE_P(
    PhaseTable, PhaseWorkTest,
    ::testing::Values(
        PhaseCase{"Game", {}, [](TestLevel& l) { l.levelIndex = 6; }, GamePhase::GAME,
                  {"GameView", "NodesBarView"}, true, 1.0f, {"HideCrossPromo", "OnGameStarted 007"}, {}},
        PhaseCase{"FailureOutOfNodes", {GamePhase::GAME}, [](TestLevel& l) { l.deadByNodes = true; },
                  GamePhase::FAILURE, {"FailureView"}, false, 0.0f,
                  {"OnGameFinished false 0 001", "TrackCustomEvent GameComplete"}, {}},
        PhaseCase{"FailureOutOfNodesAfterARevive", {GamePhase::GAME},
                  [](TestLevel& l) { l.deadByNodes = l.revived = true; }, GamePhase::FAILURE,
                  {"FailureView"}, false, 0.5f, {}, {}},
        PhaseCase{"FailureOffScreen", {GamePhase::GAME}, c_AnyLevel, GamePhase::FAILURE, {"FailureView"},
                  false, 0.5f, {}, {}},
        PhaseCase{"Success", {GamePhase::GAME}, [](TestLevel& l) { l.maxReachedHeight = 42; },
                  GamePhase::SUCCESS, {}, false, 0.5f,
                  {"OnGameFinished true 42 001", "ShowInterstitial LevelEnd"}, {}},
        PhaseCase{"MinigameOverTheGame", {GamePhase::GAME}, c_AnyLevel, GamePhase::MINIGAME,
                  {"GameView", "MinigameView", "NodesBarView"}, false, 0.5f, {}, {"OnGameFinished"}},
        // The shop manager of the game scene hides the cross-promotion while the shop is open.
        PhaseCase{"Shop", {}, c_AnyLevel, GamePhase::SHOP, {}, false, 0.5f, {"HideCrossPromo"},
                  {"ShowCrossPromo"}},
        PhaseCase{"ShopClosed", {GamePhase::SHOP}, c_AnyLevel, GamePhase::MAIN_MENU, {"MainMenuView"},
                  false, 0.5f, {"ShowCrossPromo"}, {"HideCrossPromo"}},
        PhaseCase{"BackToTheMenu", {GamePhase::GAME}, c_AnyLevel, GamePhase::MAIN_MENU,
                  {"MainMenuView"}, false, 0.5f, {}, {"OnGameFinished"}}),
    [](const ::testing::TestParamInfo<PhaseCase>& info) { return std::string(info.param.name); });

TEST_F(FSMManagerTest, SuccessShowsNoInterstitialWhenTheRemoteSettingIsOff) {
  // The same change as in the Success row of the table, which expects an interstitial; here only
  // the setting differs.
  RemoteConfigLoader::RemoteConfigSettings.FSAfterMinigame = false;
  StartGame();
  m_Fsm->ChangePhase(GamePhase::GAME);
  m_Fsm->ChangePhase(GamePhase::SUCCESS);
  EXPECT_EQ(m_Sdk->CountCalls("ShowInterstitial"), 0);
}

TEST_F(FSMManagerTest, ChangingToTheCurrentPhaseDoesNothing) {
  StartGame();
  int events = 0;
  platform::SignalToken started = m_Fsm->onGamePhaseStarted.Subscribe([&](GamePhase) { ++events; });
  platform::SignalToken ended = m_Fsm->onGamePhaseEnded.Subscribe([&](GamePhase) { ++events; });
  // Entering the main menu sets this value to 0, so a surviving 9 shows that the phase's work was
  // skipped along with its events.
  RewardManager::SetLevelRewardValue(9);
  m_Fsm->ChangePhase(GamePhase::MAIN_MENU);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(RewardManager::LevelRewardValue(), 9) << "no main-menu work either";
}

TEST_F(FSMManagerTest, EnteringGameResetsTheInputCountAndStartsTheClock) {
  StartGame();
  // One input and some elapsed frames come before the change, so that both the count and the start
  // time have something to be reset from.
  m_Input->AddInput();
  RunFrames(30);
  m_Fsm->ChangePhase(GamePhase::GAME);
  EXPECT_EQ(m_Input->InputCount(), 0);
  EXPECT_EQ(m_Fsm->m_StartTime, platform::Time::time);
}

// Counts progress updates and lets a test switch the offers on and off. UpdateProgress also checks
// the moment of the call: although SUCCESS is being entered, the current phase must still read
// GAME, so the update belongs to the work done before the new phase is stored.
class TestSkins : public platform::Component, public StructureSkinProgress {
 public:
  bool active = false;
  int updates = 0;
  bool IsActive() const override { return active; }
  void UpdateProgress() override {
    ++updates;
    EXPECT_EQ(FSMManager::Instance()->currentPhase(), GamePhase::GAME) << "before the phase is stored";
  }
};

TEST_F(FSMManagerTest, WonLevelAdvancesTheSkinProgressOnlyWhileOffersAreOn) {
  // Created before the game scene so that it is already there when the phase machine starts.
  TestSkins* skins = platform::SceneManager::CreateObject("StructureSkinManager")->AddComponent<TestSkins>();
  StartGame();
  // One machine serves both passes. The second enters GAME straight from SUCCESS, and the update
  // count is cleared each time.
  for (const bool active : {false, true}) {
    skins->active = active;
    skins->updates = 0;
    m_Fsm->ChangePhase(GamePhase::GAME);
    m_Fsm->ChangePhase(GamePhase::SUCCESS);
    EXPECT_EQ(skins->updates, active ? 1 : 0) << (active ? "offers on" : "offers off");
  }
}

TEST_F(FSMManagerTest, StateDumpNamesTheLevelInPlay) {
  m_Level->levelIndex = 4;
  // The level index was set before this, and the dump has to show it unchanged as 4, not as the
  // 1-based number used in reports.
  StartGame();
  EXPECT_EQ(CoreStateJson()["level_index"], 4);
}

// --- Nested changes ------------------------------------------------------------------------

TEST_F(FSMManagerTest, ChangeFromAStartSubscriberStandsAndIsLogged) {
  StartGame();
  std::vector<std::string> heard;
  // The start event is raised once GAME is stored. The first subscriber then runs a whole inner
  // change to FAILURE, which both subscribers hear, before the outer event reaches the second one.
  // Nothing is stored after that, so FAILURE stands.
  platform::SignalToken first = m_Fsm->onGamePhaseStarted.Subscribe([&](GamePhase phase) {
    heard.push_back("first " + ToString(phase));
    if (phase == GamePhase::GAME) m_Fsm->ChangePhase(GamePhase::FAILURE);
  });
  platform::SignalToken second = m_Fsm->onGamePhaseStarted.Subscribe(
      [&](GamePhase phase) { heard.push_back("second " + ToString(phase)); });
  platform::LogCapture log;

  m_Fsm->ChangePhase(GamePhase::GAME);

  EXPECT_EQ(m_Fsm->currentPhase(), GamePhase::FAILURE);
  EXPECT_EQ(Shown(), std::vector<std::string>{"FailureView"});
  EXPECT_EQ(heard, (std::vector<std::string>{"first GAME", "first FAILURE", "second FAILURE",
                                             "second GAME"}))
      << "later subscribers still hear the outer start, after the inner one";
  EXPECT_TRUE(log.Contains(platform::LogLevel::INFO, "ChangePhase(FAILURE) called while changing to GAME"));
}

TEST_F(FSMManagerTest, ChangeFromAnEndSubscriberIsOverriddenByTheOuterPhase) {
  StartGame();
  bool once = false;
  platform::SignalToken token = m_Fsm->onGamePhaseEnded.Subscribe([&](GamePhase old) {
    // The phase is still MAIN_MENU while its end event runs, so the inner change raises the same
    // event again. Without the flag, this subscriber would call itself without end.
    if (old == GamePhase::MAIN_MENU && !once) {
      once = true;
      m_Fsm->ChangePhase(GamePhase::SHOP);
    }
  });
  std::vector<GamePhase> started;
  platform::SignalToken starts =
      m_Fsm->onGamePhaseStarted.Subscribe([&](GamePhase phase) { started.push_back(phase); });

  m_Fsm->ChangePhase(GamePhase::GAME);

  // The inner change completes first and announces SHOP. The outer one then goes on with its own
  // work and stores GAME over it, the reverse of a change made from a start subscriber.
  EXPECT_EQ(started, (std::vector<GamePhase>{GamePhase::SHOP, GamePhase::GAME}));
  EXPECT_EQ(m_Fsm->currentPhase(), GamePhase::GAME) << "the outer phase is stored last";
  EXPECT_EQ(Shown(), (std::vector<std::string>{"GameView", "NodesBarView"}));
}

// --- End-of-game report --------------------------------------------------------------------

TEST_F(FSMManagerTest, ReportCarriesTheTimedAndCountedValues) {
  // Index 11 on a bonus level gives the text Bonus_012 found throughout the report.
  m_Level->levelIndex = 11;
  m_Level->bonus = true;
  m_Level->maxReachedHeight = 17;
  StartGame();
  m_Fsm->ChangePhase(GamePhase::GAME);
  // Added after entering GAME, because that change sets the count back to 0.
  for (int i = 0; i < 10; ++i) m_Input->AddInput();
  m_Fsm->m_StartTime = platform::Time::time - 2.2f;  // 2.2 s of play: reported as 3 s
  m_Fsm->m_ResetCount = 2;
  m_Analytics->events.clear();

  m_Fsm->ChangePhase(GamePhase::FAILURE);

  // The order is part of the check, as the vectors are compared element by element. The rate uses
  // the reported time, not the exact one: 10 / 3 = 3.3333, where 10 / 2.2 would give 4.5455.
  // ResetCount follows ten other events, and the restart test below relies on that position.
  const std::vector<std::pair<std::string, float>> expected = {
      {"GameTime:Bonus_012", 3.0f},
      {"GameTime:Failure:Bonus_012", 3.0f},
      {"InputPerSecond", 3.3333f},
      {"InputPerSecond:Failure", 3.3333f},
      {"InputPerSecond:Bonus_012", 3.3333f},
      {"InputPerSecond:Bonus_012:Failure", 3.3333f},
      {"InputPerSecond:Failure:Bonus_012", 3.3333f},
      {"InputCount", 10.0f},
      {"InputCount:Failure", 10.0f},
      {"InputCount:Failure:Bonus_012", 10.0f},
      {"ResetCount", 2.0f},
      {"ResetCount:Bonus_012", 2.0f},
  };
  EXPECT_EQ(m_Analytics->events, expected);
  EXPECT_TRUE(Contains(m_Sdk->calls, "OnGameFinished false 17 Bonus_012"));
  ASSERT_EQ(m_Sdk->customEvents.size(), 1u);
  const nlohmann::json& properties = m_Sdk->customEvents[0].second;
  EXPECT_EQ(properties, (nlohmann::json{{"Level", "Bonus_012"}, {"Result", "Failure"}, {"GameTime", 3.0},
                                        {"InputPerSecond", 3.3333}, {"InputCount", 10}, {"ResetCount", 2}}));
  EXPECT_EQ(m_Fsm->ResetCount(), 0) << "a normal report clears the restarts";
}

TEST_F(FSMManagerTest, RestartsReportWithTheResetFlagUntilANormalReport) {
  // A maximum of 0 is not below -5, the negated starting height, so these restarts count as real
  // attempts and are reported.
  m_Level->maxReachedHeight = 0;
  m_Level->startingHeight = 5;
  StartGame();
  m_Fsm->ChangePhase(GamePhase::GAME);
  m_Analytics->events.clear();

  m_Fsm->ResetLevel();
  m_Fsm->ResetLevel();

  EXPECT_EQ(m_Level->resets, 2);
  EXPECT_EQ(m_Fsm->ResetCount(), 2) << "reports with the reset flag keep counting";
  EXPECT_EQ(m_Sdk->CountCalls("OnGameFinished false"), 2);
  for (const auto& [name, value] : m_Analytics->events) {
    // rfind with position 0 can match only at the start of the name, so this tests for the prefix
    // and also catches the variant with the level text.
    EXPECT_EQ(name.rfind("ResetCount", 0), std::string::npos) << "no ResetCount event on a restart";
  }

  m_Analytics->events.clear();
  m_Fsm->ChangePhase(GamePhase::FAILURE);
  // Index 10 is the first ResetCount event, after two GameTime, five InputPerSecond and three
  // InputCount events. Its value 2 is the two restarts above, which the normal report then clears.
  EXPECT_EQ(m_Analytics->events[10], (std::pair<std::string, float>{"ResetCount", 2.0f}));
  EXPECT_EQ(m_Fsm->ResetCount(), 0);
}

TEST_F(FSMManagerTest, RestartBelowTheStartIsNotReported) {
  m_Level->maxReachedHeight = -6;
  m_Level->startingHeight = 5;
  StartGame();
  m_Fsm->ResetLevel();
  EXPECT_EQ(m_Level->resets, 1);
  EXPECT_EQ(m_Sdk->CountCalls("OnGameFinished"), 0) << "-6 is below -5: the level never began";
  // The restart is still counted although nothing was reported.
  EXPECT_EQ(m_Fsm->ResetCount(), 1);
}

// --- Frame rate ----------------------------------------------------------------------------

TEST_F(FSMManagerTest, TargetFrameRateComesFromTheRemoteSetting) {
  // Set before the start, because the rate is applied while the game starts up.
  RemoteConfigLoader::RemoteConfigSettings.targetFramerate = 45;
  StartGame();
  EXPECT_EQ(platform::Time::targetFrameRate, 45);
}

TEST_F(FSMManagerTest, HalfFrameRateRoundsHalvesToEven) {
  struct Case {
    int remote;
    bool half;
    int rate;
  };
  // 45 / 2 = 22.5 goes to the even neighbour 22, where rounding halves up would give 23. The last
  // case has the same setting without halving and keeps 45.
  for (const Case c : {Case{60, true, 30}, Case{45, true, 22}, Case{30, true, 15}, Case{45, false, 45}}) {
    RemoteConfigLoader::RemoteConfigSettings.targetFramerate = c.remote;
    FSMManager::SetIsHalfFramerate(c.half);
    EXPECT_EQ(platform::Time::targetFrameRate, c.rate) << c.remote << (c.half ? " halved" : "");
    EXPECT_EQ(FSMManager::IsHalfFramerate(), c.half);
    // The default of -1 tells a stored 0 from a preference that was never written.
    EXPECT_EQ(platform::Prefs::GetInt("HalfFrameRate", -1), c.half ? 1 : 0);
  }
}

TEST_F(FSMManagerTest, EnergySavingModeLogsTheRate) {
  // Written straight to the preferences, so CheckEnergySavingMode has to pick the choice up from
  // storage, as after a fresh start.
  platform::Prefs::SetInt("HalfFrameRate", 1);
  platform::LogCapture log;
  FSMManager::CheckEnergySavingMode();
  EXPECT_EQ(platform::Time::targetFrameRate, 30);
  EXPECT_TRUE(log.Contains(platform::LogLevel::INFO, "Target framerate is: 30"));
}

TEST_F(FSMManagerTest, AnActiveABInputTemplateIsTheInputManagerMade) {
  // Adds nothing to its base; its separate type is what shows which template the input manager was
  // made from.
  class OtherInput : public IdleInputManager {};
  const auto inputTemplate = platform::SceneObject::CreateTemplate("ABInput");
  inputTemplate->AddComponent<OtherInput>();
  // The set has to be in force before the phase manager is added below, because that is when the
  // input manager is made; no frame runs in this test.
  ABTestManager::m_CurrentTest = std::make_shared<ABTestSet>();
  ABTestManager::m_CurrentTest->m_InputManager = {true, TemplateAsset(inputTemplate)};

  platform::SceneObject& managers = *platform::SceneManager::CreateObject("Managers");
  FSMManager* fsm = managers.CreateChild("FSMManager")->AddComponent<FSMManager>();

  ASSERT_EQ(managers.ChildCount(), 2u) << "the input manager is made beside the phase manager";
  // Child 0 is the phase manager, so the new input object is child 1. The cast brings its
  // component to the InputControl type that GetInput returns, so that the two pointers can be
  // compared.
  EXPECT_EQ(fsm->GetInput(), dynamic_cast<InputControl*>(managers.GetChildAt(1).GetComponent<OtherInput>()));
}

}  // namespace
}  // namespace coretest
