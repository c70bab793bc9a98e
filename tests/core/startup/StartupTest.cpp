/// @file The start-up sequence: Preload's latch on the loader's event, and the whole start from
/// the start-up scene to the main menu with the local SDK stand-in.
#include "core/support/CoreFixture.h"

#include "core/CoreState.h"
#include "core/GameBootstrap.h"
#include "core/phases/FSMManager.h"
#include "core/startup/GameScenes.h"
#include "core/startup/LoadGameScene.h"
#include "core/startup/Preload.h"
#include "platform/debug/panel/DebugPanel.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/LocalPublisherSdk.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace coretest {
namespace {

// Drives the game from its start-up objects to the main menu and checks that one start loads the
// game scene once, however many triggers fire. StartupTest uses the fake SDK, whose init answer
// the test fires by hand, while LocalStartupTest writes a settings file and lets the local SDK
// answer after its initDelay. In both, the loader's init event or the emergency delay sets off the
// launch, and RunFrames carries out the pending scene loads and moves the clock. The scenes are
// registered in SetUp because the tests load them by name or index.
class StartupTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    RegisterGameScenes();
  }

  int GameSceneLoads() const { return m_GameLoads; }

  // Counts from this call on, so it has to come before anything that can launch. Loads of other
  // scenes, such as the start-up scene, do not raise the count.
  void CountGameLoads() {
    m_LoadedToken = platform::SceneManager::SceneLoaded().Subscribe([this](platform::Scene& scene) {
      if (scene.GetName() == GameScenes::c_GameScene) ++m_GameLoads;
    });
  }

  // Kept as a member so that the token outlives CountGameLoads, whose callback goes on writing to
  // this fixture.
  platform::SignalToken m_LoadedToken;
  int m_GameLoads = 0;
};

TEST_F(StartupTest, PreloadCreatedAfterTheSdkAnsweredStillLaunchesOnce) {
  CountGameLoads();
  // The loader must exist before FireInit, because the fake SDK calls only the listeners
  // subscribed at that moment and does not repeat the answer for later ones.
  platform::SceneManager::CreateObject("Loader")->AddComponent<RemoteConfigLoader>();
  m_Sdk->FireInit();
  ASSERT_TRUE(RemoteConfigLoader::IsInitFinished());

  // Preload arrives after the event and cannot be woken by it, so it has to notice the finished
  // state itself. HasLaunched is already true before any frame runs.
  Preload* preload = platform::SceneManager::CreateObject("Preload")->AddComponent<Preload>();
  EXPECT_TRUE(preload->HasLaunched()) << "the event already happened: launch at once";
  RunFrames(1);
  EXPECT_EQ(GameSceneLoads(), 1);
  // 300 frames are 5 s at 60 frames a second, well past the 3 s emergency delay, so a second
  // launch from that path would show up in the count.
  RunFrames(300);
  EXPECT_EQ(GameSceneLoads(), 1);
}

TEST_F(StartupTest, EventRaisedAgainDoesNotLaunchAgain) {
  CountGameLoads();
  Preload* preload = platform::SceneManager::CreateObject("Preload")->AddComponent<Preload>();
  EXPECT_FALSE(preload->HasLaunched());
  // No loader exists here, so the event is raised by hand. The event, the direct LaunchGame call
  // and the second event are three triggers, and Preload's latch must turn them into one load.
  RemoteConfigLoader::OnInitFinishedEvent().Invoke();
  preload->LaunchGame();
  RemoteConfigLoader::OnInitFinishedEvent().Invoke();
  RunFrames(2);
  EXPECT_EQ(GameSceneLoads(), 1);
}

TEST_F(StartupTest, BothPathsFiringStartTheGameOnce) {
  CountGameLoads();
  platform::SceneManager::LoadScene(GameScenes::c_StartupScene);
  // The start-up scene's objects appear only once this frame has carried out the load. Firing the
  // SDK earlier would reach no listener.
  RunFrames(1);
  m_Sdk->FireInit();           // the SDK path
  RunFrames(4 * 60);           // and, later, past the emergency delay
  m_Sdk->FireInit();           // an SDK calling twice
  RunFrames(2);
  EXPECT_EQ(GameSceneLoads(), 1);
  ASSERT_NE(FSMManager::Instance(), nullptr);
  EXPECT_EQ(FSMManager::Instance()->currentPhase(), GamePhase::MAIN_MENU);
}

TEST_F(StartupTest, LoadGameSceneSendsTheGameThroughStartUp) {
  platform::SceneManager::CreateObject("Back")->AddComponent<LoadGameScene>();
  // Adding the component only requests the load; the active scene changes in the next frame.
  EXPECT_TRUE(platform::SceneManager::IsLoadPending());
  RunFrames(1);
  EXPECT_EQ(platform::SceneManager::GetActiveScene().GetName(), GameScenes::c_StartupScene);
}

class LocalStartupTest : public StartupTest {
 protected:
  // The settings file has to be complete before the services are wired. The stream is a temporary,
  // so it is flushed and closed at the end of its statement. Scene 0 is then loaded by the first
  // RunFrames of the test. Tests built on this reach the SDK through GetLocalSdk, not through
  // m_Sdk.
  void Wire(const char* settings) {
    std::ofstream(m_DataDir.Path() / platform::LocalPublisherSdk::c_SettingsFileName) << settings;
    WireLocalServices(m_DataDir.Path());
    platform::SceneManager::LoadScene(0);
  }
};

TEST_F(LocalStartupTest, LocalSdkStartsTheGameInTheMainMenu) {
  Wire(R"({"initDelay": 0.5})");
  // 240 frames are 4 s, while the SDK answers at 0.5 s, so it is the SDK and not the 3 s emergency
  // delay that starts the game.
  RunFrames(240);

  const nlohmann::json state = CoreStateJson();
  EXPECT_EQ(state["phase"], "MAIN_MENU");
  EXPECT_EQ(state["views"], nlohmann::json::array({"MainMenuView"}));
  EXPECT_EQ(state["inputEnabled"], false);
  EXPECT_EQ(state["scene"], GameScenes::c_GameScene);
  EXPECT_EQ(state["gameConfig"], "GameConfigs/ABEndingGameConfig");
  EXPECT_FALSE(state.contains("level_index")) << "no level manager yet: the dump keeps its null";
  EXPECT_TRUE(RemoteConfigLoader::RemoteConfigSettings.FSTutorial)
      << "the assets' remote defaults are the SDK's records";
  EXPECT_TRUE(std::filesystem::exists(m_DataDir.Path() / "analytics.jsonl"));
  ASSERT_NE(GetLocalSdk(), nullptr);
  EXPECT_TRUE(GetLocalSdk()->IsBannerShown());
}

TEST_F(LocalStartupTest, SlowSdkLeavesTheStartToTheEmergencyDelay) {
  Wire(R"({"initDelay": 5})");
  // The start value lies far outside the tolerance: if the event never came, the difference from 3
  // would be 4 s against an allowed two frames.
  float launchedAt = -1.0f;
  platform::SignalToken token =
      RemoteConfigLoader::OnInitFinishedEvent().Subscribe([&] { launchedAt = platform::Time::unscaledTime; });
  // The run ends at 4 s, before the SDK's answer at 5 s, so only the emergency path can have
  // raised the event.
  RunFrames(240);
  EXPECT_NEAR(launchedAt, 3.0f, 2.0f / 60.0f) << "the emergency path starts the game at 3 s";
  EXPECT_EQ(CoreStateJson()["phase"], "MAIN_MENU");
  EXPECT_FALSE(RemoteConfigLoader::RemoteConfigSettings.FSTutorial) << "the code defaults are in force";
}

TEST_F(LocalStartupTest, RemoteOverridesInTheDataFolderWin) {
  // Written before Wire so that the overrides are in place when the SDK starts. Only two keys are
  // given: scaleEnding false changes the game config from the ABEnding one of the default start to
  // the control one, and FSTutorial keeps the value from the assets' records.
  std::ofstream(m_DataDir.Path() / platform::LocalPublisherSdk::c_RemoteOverrideFileName)
      << R"({"KorvanRemoteConfigSettings": {"scaleEnding": false, "targetFramerate": 30}})";
  Wire(R"({"initDelay": 0})");
  RunFrames(10);
  EXPECT_EQ(CoreStateJson()["gameConfig"], "GameConfigs/ControlGameConfig");
  EXPECT_EQ(platform::Time::targetFrameRate, 30);
  EXPECT_TRUE(RemoteConfigLoader::RemoteConfigSettings.FSTutorial) << "keys not overridden stay";
}

TEST_F(LocalStartupTest, AnInterstitialIsAPlaceholderWithACountdown) {
  Wire(R"({"initDelay": 0, "adDuration": 2})");
  RunFrames(5);
  int continued = 0;
  GetLocalSdk()->ShowInterstitial([&] { ++continued; }, false, "FSOnCheckpoint");
  RunFrames(1);
  EXPECT_EQ(CoreStateJson()["sdkScreen"], "Interstitial 'FSOnCheckpoint' 2");
  // The countdown shows the remaining seconds rounded up. After 61 frames about 0.98 s of the 2 s
  // are left, which reads 1; the next 61 frames bring the total to 122, past the 120 that the ad
  // lasts.
  RunFrames(60);
  EXPECT_EQ(CoreStateJson()["sdkScreen"], "Interstitial 'FSOnCheckpoint' 1");
  RunFrames(61);
  EXPECT_EQ(CoreStateJson()["sdkScreen"], "");
  EXPECT_EQ(continued, 1);
}

TEST_F(LocalStartupTest, DebugPanelSwitchesTheOutcomesAndEndsAnAd) {
  Wire(R"({"initDelay": 0, "adDuration": 30})");
  RunFrames(2);
  platform::DebugEntry* earned = platform::DebugPanel::Find("Local SDK", "Rewarded video earned");
  ASSERT_NE(earned, nullptr);
  // Switched before the ad is shown, so the outcome handed to the callback is the panel's and not
  // the default.
  earned->set(false);
  std::vector<bool> outcomes;
  GetLocalSdk()->ShowRewardedVideo([&](bool ok) { outcomes.push_back(ok); }, "NodesRevive");
  RunFrames(1);
  EXPECT_TRUE(platform::DebugPanel::RunAction("Local SDK", "Finish the ad now"));
  // The outcome is read after one more frame. Comparing the whole vector also proves that the
  // callback ran exactly once.
  RunFrames(1);
  EXPECT_EQ(outcomes, std::vector<bool>{false}) << "the switched outcome, without waiting 30 s";

  platform::DebugPanel::Find("Local SDK", "Interstitial available")->set(false);
  EXPECT_FALSE(GetLocalSdk()->IsInterstitialAvailable());
}

}  // namespace
}  // namespace coretest
