/// @file The interstitial gate: the tutorial window, availability, and a continuation that runs
/// exactly once whatever the SDK does.
#include "core/support/CoreFixture.h"
#include "core/support/TestLevel.h"

#include "core/ads/AdsManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/Services.h"

#include <gtest/gtest.h>

namespace coretest {
namespace {

// Test base for the ad gate. It adds an object carrying a TestLevel to what CoreFixture sets up,
// so each test can choose the level that AdsManager::ShowInterstitial judges. The tests then
// compare two independent results: the calls recorded by the fake SDK and the number of times the
// continuation ran.
class AdsManagerTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    m_Level = platform::SceneManager::CreateObject("LevelManager")->AddComponent<TestLevel>();
  }
  TestLevel* m_Level = nullptr;
};

// The window includes its upper end: with levelCountBeforeFS at 2, levels 0, 1 and 2 show nothing
// and level 3 is the first to reach the SDK. The continuation count must be 1 on both sides of
// that edge, otherwise the game would stall on a skipped ad.
TEST_F(AdsManagerTest, TutorialLevelsShowNoInterstitialButContinue) {
  RemoteConfigLoader::RemoteConfigSettings.FSTutorial = true;
  RemoteConfigLoader::RemoteConfigSettings.levelCountBeforeFS = 2;
  struct Case {
    int level;
    bool shown;
  };
  for (const Case c : {Case{0, false}, Case{1, false}, Case{2, false}, Case{3, true}}) {
    m_Level->levelIndex = c.level;
    // The recorded calls pile up across iterations, so they are cleared to make the expected 0 or
    // 1 apply to this level alone.
    m_Sdk->calls.clear();
    int continued = 0;
    AdsManager::ShowInterstitial([&] { ++continued; }, false, "FSOnCheckpoint");
    EXPECT_EQ(m_Sdk->CountCalls("ShowInterstitial FSOnCheckpoint"), c.shown ? 1 : 0) << "level " << c.level;
    EXPECT_EQ(continued, 1) << "level " << c.level << ": the caller's flow goes on";
  }
}

TEST_F(AdsManagerTest, ATutorialWindowOfMinusOneShowsInterstitialsFromLevelZero) {
  // Through the SDK's record, as the remote-settings loader takes it.
  m_Sdk->records["KorvanRemoteConfigSettings"] = {{"FSTutorial", true}, {"levelCountBeforeFS", -1}};
  RemoteConfigLoader::RemoteConfigSettings =
      platform::Services::Publisher().GetItemOrDefault<RemoteSettings::KorvanRemoteConfigSettings>();
  // A value raised to 0 while loading could still pass for the later levels, so the test stops
  // here unless -1 itself arrived.
  ASSERT_EQ(RemoteConfigLoader::RemoteConfigSettings.levelCountBeforeFS, -1) << "kept as read";
  for (const int level : {0, 1, 4}) {
    m_Level->levelIndex = level;
    m_Sdk->calls.clear();
    int continued = 0;
    AdsManager::ShowInterstitial([&] { ++continued; }, false, "FSOnCheckpoint");
    EXPECT_EQ(m_Sdk->CountCalls("ShowInterstitial FSOnCheckpoint"), 1) << "level " << level;
    EXPECT_EQ(continued, 1) << "level " << level;
  }
  EXPECT_FALSE(AdsManager::InTutorialWindow(0));
}

struct SdkCase {
  const char* name;
  bool available;
  int callbacks;  // how often the SDK calls back at once
  // Count expected before any frame has run. It is 0 only when the SDK takes the ad but stays
  // silent, where the timeout has to continue the flow later.
  int continuedAtOnce;
};

class InterstitialOnceTest : public AdsManagerTest, public ::testing::WithParamInterface<SdkCase> {};

TEST_P(InterstitialOnceTest, ContinuationRunsExactlyOnce) {
  const SdkCase& c = GetParam();
  AdsManager::SetCallbackTimeout(0.5f);
  m_Sdk->interstitialAvailable = c.available;
  m_Sdk->interstitialCallbacks = c.callbacks;
  int continued = 0;
  // Capture starts before the call because a second SDK callback arrives inside ShowInterstitial,
  // and its warning would otherwise be missed.
  platform::LogCapture log;

  AdsManager::ShowInterstitial([&] { ++continued; }, false, "LevelEnd");
  EXPECT_EQ(continued, c.continuedAtOnce);
  // Sixty frames must add up to more than the 0.5 timeout, so a frame step of 0.5 / 60 or less
  // would break this test. Running them here also lets the timeout fire while the captured counter
  // still exists.
  RunFrames(60);  // past the safety delay

  EXPECT_EQ(continued, 1);
  if (c.callbacks > 1) {
    EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "already ran; ignored"));
  }
  if (c.available && c.callbacks == 0) {
    EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "'LevelEnd' never reported its end"));
  }
}

// The name of each case becomes the suffix of its test name, so it must be unique and free of
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(SdkBehaviours, InterstitialOnceTest,
                         ::testing::Values(SdkCase{"NoneAvailable", false, 0, 1},
                                           SdkCase{"CallsBackOnce", true, 1, 1},
                                           SdkCase{"CallsBackTwice", true, 2, 1},
                                           SdkCase{"NeverCallsBack", true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, LateSdkCallbackAfterTheSafetyDelayIsIgnored) {
  AdsManager::SetCallbackTimeout(0.25f);
  // With no callback at once, the SDK double keeps the callback in lastInterstitial, and the test
  // can play it after the timeout has already continued the flow.
  m_Sdk->interstitialCallbacks = 0;
  int continued = 0;

  AdsManager::ShowInterstitial([&] { ++continued; }, false, "Restart");
  RunFrames(30);
  ASSERT_EQ(continued, 1) << "the safety delay continued the flow";
  ASSERT_TRUE(m_Sdk->lastInterstitial);
  m_Sdk->lastInterstitial();
  EXPECT_EQ(continued, 1) << "the late callback changes nothing";
}

TEST_F(AdsManagerTest, EmptyContinuationIsFine) {
  AdsManager::ShowInterstitial({}, false, "LevelEnd");
  m_Sdk->interstitialAvailable = false;
  AdsManager::ShowInterstitial({}, false, "LevelEnd");
  RunFrames(2);
  // Only the first request may reach the SDK; the second finds no ad available and takes the path
  // that continues directly, also with nothing to call.
  EXPECT_EQ(m_Sdk->CountCalls("ShowInterstitial"), 1);
}

}  // namespace
}  // namespace coretest
