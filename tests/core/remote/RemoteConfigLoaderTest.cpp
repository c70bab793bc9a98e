/// @file The loader's two paths (SDK answer, emergency delay), privacy polling on real time, and
/// the configuration it chooses.
#include "core/support/CoreFixture.h"

#include "core/remote/RemoteConfigLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace coretest {
namespace {

// These tests drive RemoteConfigLoader by real time and by a stand-alone SDK double, and count how
// often its finished event is raised. Without an SDK answer the loader falls back to defaults
// after three seconds; an answer before that brings its records and cancels the fallback. An open
// privacy screen postpones the fallback. SetUp subscribes before a loader is created, so no event
// can be missed, and the handler stores both the count and the unscaled time for the tests to
// compare.
class RemoteConfigLoaderTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    m_Token = RemoteConfigLoader::OnInitFinishedEvent().Subscribe([this] {
      ++m_Fired;
      m_FiredAt = platform::Time::unscaledTime;
    });
  }

  RemoteConfigLoader* CreateLoader() {
    return platform::SceneManager::CreateObject("RemoteConfigLoader")->AddComponent<RemoteConfigLoader>();
  }

  /// Runs 60 fps frames until `seconds` of real time have passed.
  void RunUntil(float seconds) {
    while (platform::Time::unscaledTime + 1e-4f < seconds) RunFrames(1);
  }

  platform::SignalToken m_Token;
  int m_Fired = 0;
  // Negative until the event is raised, so it cannot be mistaken for a clock reading.
  float m_FiredAt = -1.0f;
};

TEST_F(RemoteConfigLoaderTest, WithoutAnAnswerDefaultsStartTheGameAtThreeSeconds) {
  CreateLoader();
  // RunUntil takes a reading of the clock, not a duration: after 2.9 the later call with 10.0 runs
  // about 7.1 more seconds.
  RunUntil(2.9f);
  EXPECT_EQ(m_Fired, 0);
  RunUntil(10.0f);

  EXPECT_EQ(m_Fired, 1) << "exactly one path raises the event";
  // The delay can only be noticed on a frame, so the event may come up to one 60 fps frame, about
  // 0.017 s, away from 3.0.
  EXPECT_NEAR(m_FiredAt, 3.0f, 1.0f / 60.0f);
  EXPECT_TRUE(RemoteConfigLoader::RemoteConfigSettings.GPE);
  EXPECT_EQ(RemoteConfigLoader::RemoteLevelSettings.LevelsListIndex, 2);
  ASSERT_NE(RemoteConfigLoader::CurrentGameConfig, nullptr);
  EXPECT_TRUE(RemoteConfigLoader::CurrentGameConfig->IsInitialized());
  EXPECT_TRUE(m_Sdk->initListeners.empty() && m_Sdk->privacyOpened.empty() && m_Sdk->privacyClosed.empty())
      << "every SDK handler is removed";
}

TEST_F(RemoteConfigLoaderTest, SdkAnswerBringsItsRecordsAndStopsTheEmergency) {
  // The records are in place before FireInit, because the settings are expected to be filled by
  // the time that call returns.
  m_Sdk->records["KorvanRemoteConfigSettings"] = {{"scaleEnding", false}, {"targetFramerate", 0}};
  m_Sdk->records["RemoteLevelSettings"] = {{"LevelsListIndex", 1}};
  CreateLoader();
  RunUntil(1.0f);
  platform::LogCapture log;
  m_Sdk->FireInit();

  EXPECT_EQ(m_Fired, 1);
  EXPECT_FALSE(RemoteConfigLoader::RemoteConfigSettings.scaleEnding);
  EXPECT_EQ(RemoteConfigLoader::RemoteConfigSettings.targetFramerate, 60) << "sanitised on the way in";
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "targetFramerate = 0"));
  EXPECT_EQ(RemoteConfigLoader::RemoteLevelSettings.LevelsListIndex, 1);
  ASSERT_NE(RemoteConfigLoader::CurrentGameConfig, nullptr);
  EXPECT_EQ(RemoteConfigLoader::CurrentGameConfig->GetPath(), "GameConfigs/ControlGameConfig")
      << "scaleEnding off chooses the control configuration";

  // Runs well past the three-second mark, where the emergency path would have raised a second
  // event.
  RunUntil(6.0f);
  EXPECT_EQ(m_Fired, 1) << "the emergency path stays quiet once the SDK answered";
}

TEST_F(RemoteConfigLoaderTest, LateSdkAnswerAfterTheEmergencyIsIgnored) {
  RemoteConfigLoader* loader = CreateLoader();
  // An SDK that keeps its listeners even after being told to drop them.
  std::map<int, platform::PublisherSdk::BoolCallback> kept = m_Sdk->initListeners;
  // At 3.5 s the emergency path has fired and its listeners are gone from the SDK, so only the
  // copy taken earlier can still deliver an answer.
  RunUntil(3.5f);
  ASSERT_EQ(m_Fired, 1);
  for (const auto& [token, callback] : kept) callback(true);
  EXPECT_EQ(m_Fired, 1) << "whichever path fires first starts the game, once";
  EXPECT_FALSE(loader->IsPrivacyOpen());
}

TEST_F(RemoteConfigLoaderTest, OpenPrivacyScreenHoldsTheEmergencyUntilTheNextLookAfterItCloses) {
  RemoteConfigLoader* loader = CreateLoader();
  RunUntil(2.0f);
  m_Sdk->OpenPrivacy();
  EXPECT_TRUE(loader->IsPrivacyOpen());
  // 4.1 falls between the looks at 4.0 and 4.2. Closing the screen here shows that the event waits
  // for the next look instead of following the close directly.
  RunUntil(4.1f);
  EXPECT_EQ(m_Fired, 0) << "never while the privacy screen is open";
  m_Sdk->ClosePrivacy();
  RunUntil(6.0f);

  EXPECT_EQ(m_Fired, 1);
  EXPECT_NEAR(m_FiredAt, 4.2f, 1.0f / 60.0f) << "looks at 3.0, 3.2, … 4.0, then 4.2 finds it closed";
}

TEST_F(RemoteConfigLoaderTest, ScaleEndingChoosesTheABEndingConfiguration) {
  CreateLoader();
  // No record is supplied, so scaleEnding keeps its default of true, which selects the AB ending
  // configuration.
  m_Sdk->FireInit();
  ASSERT_NE(RemoteConfigLoader::CurrentGameConfig, nullptr);
  EXPECT_EQ(RemoteConfigLoader::CurrentGameConfig->GetPath(), "GameConfigs/ABEndingGameConfig");
}

TEST_F(RemoteConfigLoaderTest, MissingConfigurationIsReportedAndReplaced) {
  platform::Resources::SetRoot(m_DataDir.Path());  // holds no configuration
  platform::LogCapture log;
  // Called directly, with no loader object. The result must be a usable configuration even though
  // the resource is absent, so callers need not handle null.
  const std::shared_ptr<GameConfig> config = RemoteConfigLoader::LoadCurrentGameConfig();
  ASSERT_NE(config, nullptr);
  EXPECT_TRUE(config->IsInitialized());
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "'GameConfigs/ABEndingGameConfig' did not load"));
  // The resource root is shared static state, so it is put back for the tests that follow. The
  // environment variable wins when set; otherwise the relative assets folder is used.
  platform::Resources::SetRoot(std::getenv("LINKSPIRE_ASSETS") ? std::getenv("LINKSPIRE_ASSETS") : "assets");
}

}  // namespace
}  // namespace coretest
