/// @file The local publishing SDK: its clock, placeholder screens, outcomes from settings, remote
/// records with overrides, and callbacks that only ever arrive from Tick.
#include "platform/sdk/LocalPublisherSdk.h"

#include "platform/log/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace platform {
namespace {

constexpr float c_Frame = 1.0f / 60.0f;

// Ticks whole frames until the given time is covered. The small margin keeps rounding in the sum
// from adding a frame: 0.1 s gives 6 ticks, where a sum just under 0.1 would otherwise give a
// seventh.
void TickFor(LocalPublisherSdk& sdk, float seconds) {
  for (float t = 0.0f; t < seconds - 1e-4f; t += c_Frame) sdk.Tick(c_Frame);
}

// Gives an SDK that is past initialisation. The delay is set to zero in this function's own copy
// of the settings, and one Tick lets the SDK finish initialising.
std::unique_ptr<LocalPublisherSdk> Initialised(LocalPublisherSdk::Settings settings = {}) {
  settings.initDelay = 0.0f;
  auto sdk = std::make_unique<LocalPublisherSdk>(settings);
  sdk->Tick(c_Frame);
  return sdk;
}

TEST(LocalPublisherSdkTest, InitialisationFinishesAfterTheDelayAndReachesLateListeners) {
  LocalPublisherSdk::Settings settings;
  settings.initDelay = 1.0f;
  LocalPublisherSdk sdk(settings);
  int early = 0;
  int late = 0;
  sdk.SubscribeOnInitFinishedEvent([&](bool) { ++early; });
  sdk.Tick(c_Frame);
  // With the tick above this makes 58 ticks, about 0.967 s, just short of the 1 s delay. The 6
  // ticks of the next TickFor bring it to about 1.067 s.
  TickFor(sdk, 0.95f);
  EXPECT_FALSE(sdk.IsInitialized());
  EXPECT_FALSE(sdk.IsInterstitialAvailable()) << "no ads before initialisation";
  TickFor(sdk, 0.1f);
  EXPECT_TRUE(sdk.IsInitialized());
  EXPECT_EQ(early, 1);

  // This listener joins after the event has already happened, so the SDK has to remember the
  // outcome and deliver it on the next Tick.
  sdk.SubscribeOnInitFinishedEvent([&](bool) { ++late; });
  EXPECT_EQ(late, 0) << "never from inside the subscription";
  sdk.Tick(c_Frame);
  EXPECT_EQ(late, 1);
  TickFor(sdk, 1.0f);
  EXPECT_EQ(early + late, 2) << "each listener hears it once";
}

TEST(LocalPublisherSdkTest, UnsubscribedListenerIsNotCalled) {
  LocalPublisherSdk sdk;
  int calls = 0;
  const int token = sdk.SubscribeOnInitFinishedEvent([&](bool) { ++calls; });
  sdk.UnSubscribeOnInitFinishedEvent(token);
  TickFor(sdk, 2.0f);
  EXPECT_EQ(calls, 0);
}

TEST(LocalPublisherSdkTest, InterstitialCountsDownThenContinues) {
  LocalPublisherSdk::Settings settings;
  settings.adDuration = 2.0f;
  auto owned = Initialised(settings);
    LocalPublisherSdk& sdk = *owned;
  int done = 0;
  ASSERT_TRUE(sdk.IsInterstitialAvailable());
  sdk.ShowInterstitial([&] { ++done; }, false, "LevelEnd");

  ASSERT_TRUE(sdk.CurrentScreen().has_value());
  EXPECT_EQ(sdk.CurrentScreen()->kind, LocalPublisherSdk::Screen::Kind::INTERSTITIAL);
  EXPECT_EQ(sdk.CurrentScreen()->placement, "LevelEnd");
  EXPECT_FALSE(sdk.IsInterstitialAvailable()) << "one ad at a time";
  // 114 ticks leave the 2 s ad running at 1.9 s; the next 12 take it to 2.1 s, where it closes and
  // runs the callback.
  TickFor(sdk, 1.9f);
  EXPECT_EQ(done, 0);
  TickFor(sdk, 0.2f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(sdk.CurrentScreen().has_value());
  TickFor(sdk, 3.0f);
  EXPECT_EQ(done, 1) << "exactly once";
}

TEST(LocalPublisherSdkTest, InterstitialNotShownStillContinuesOnTheNextTick) {
  LocalPublisherSdk::Settings settings;
  settings.interstitialAvailable = false;
  auto owned = Initialised(settings);
    LocalPublisherSdk& sdk = *owned;
  int done = 0;
  // With no ad to show, the callback is still owed, or a caller waiting on it would be stuck. It
  // is queued for Tick, as for an ad that was shown.
  sdk.ShowInterstitial([&] { ++done; }, false, "Restart");
  EXPECT_EQ(done, 0) << "not from inside the call";
  EXPECT_FALSE(sdk.CurrentScreen().has_value());
  sdk.Tick(c_Frame);
  EXPECT_EQ(done, 1);
}

TEST(LocalPublisherSdkTest, RewardedVideoOutcomeComesFromTheSettings) {
  // The first two fields go into the settings and reported is what the callback must receive: a
  // reward needs both, so an earned reward with no video available reports false.
  struct Case {
    bool available;
    bool earned;
    bool reported;
  };
  for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    LocalPublisherSdk::Settings settings;
    settings.rewardedVideoAvailable = c.available;
    settings.rewardedVideoEarned = c.earned;
    auto owned = Initialised(settings);
    LocalPublisherSdk& sdk = *owned;
    std::vector<bool> outcomes;
    sdk.ShowRewardedVideo([&](bool earned) { outcomes.push_back(earned); }, "NodesRevive");
    TickFor(sdk, settings.adDuration + 0.1f);
    // Comparing the whole list checks the value and that the callback ran exactly once. The braces
    // make a one-element list; parentheses would read the bool as a size.
    EXPECT_EQ(outcomes, std::vector<bool>{c.reported})
        << "available " << c.available << ", earned " << c.earned;
  }
}

TEST(LocalPublisherSdkTest, RewardedVideoListenersHearWhenOneBecomesAvailable) {
  LocalPublisherSdk::Settings settings;
  settings.rewardedVideoAvailable = false;
  auto owned = Initialised(settings);
    LocalPublisherSdk& sdk = *owned;
  std::vector<bool> heard;
  sdk.SubscribeOnRewardedVideoLoaded([&](bool loaded) { heard.push_back(loaded); });
  TickFor(sdk, 0.5f);
  EXPECT_TRUE(heard.empty());
  sdk.SetRewardedVideoAvailable(true);
  sdk.Tick(c_Frame);
  EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST(LocalPublisherSdkTest, PrivacyScreenOpensAndClosesItsListeners) {
  LocalPublisherSdk::Settings settings;
  settings.privacyAtStart = true;
  settings.privacyDuration = 1.0f;
  LocalPublisherSdk sdk(settings);
  std::vector<std::string> heard;
  sdk.SubscribeToOnPrivacyOpened([&] { heard.push_back("opened"); });
  sdk.SubscribeToOnPrivacyClosed([&] { heard.push_back("closed"); });
  sdk.Tick(c_Frame);
  EXPECT_EQ(heard, std::vector<std::string>{"opened"});
  TickFor(sdk, 1.1f);
  EXPECT_EQ(heard, (std::vector<std::string>{"opened", "closed"}));

  bool settingsClosed = false;
  // Asking for the settings opens the privacy screen for another privacyDuration, so the general
  // listeners hear opened and closed again besides the one-off callback; that brings heard to four
  // entries.
  sdk.ShowGDPRSettings([&] { settingsClosed = true; });
  TickFor(sdk, 1.1f);
  EXPECT_TRUE(settingsClosed);
  EXPECT_EQ(heard.size(), 4u);
}

TEST(LocalPublisherSdkTest, BannerAndCrossPromoAreShownAndHidden) {
  LocalPublisherSdk::Settings settings;
  settings.bannerHeight = 120.0f;
  auto owned = Initialised(settings);
    LocalPublisherSdk& sdk = *owned;
  float height = 0.0f;
  sdk.ShowBanner([&](float h) { height = h; });
  sdk.ShowCrossPromo({}, {});
  sdk.Tick(c_Frame);
  EXPECT_TRUE(sdk.IsBannerShown());
  EXPECT_TRUE(sdk.IsCrossPromoShown());
  EXPECT_EQ(height, 120.0f);
  // No Tick comes between hiding and the checks, so hiding takes effect at once.
  sdk.HideBanner();
  sdk.HideCrossPromo();
  EXPECT_FALSE(sdk.IsBannerShown());
  EXPECT_FALSE(sdk.IsCrossPromoShown());
}

TEST(LocalPublisherSdkTest, StoresTheCurrentLevelAndGameCount) {
  LocalPublisherSdk local;
  PublisherSdk& sdk = local;
  sdk.OnGameStarted("003");
  sdk.OnGameStarted("004");
  EXPECT_EQ(sdk.GetStoredCurrentLevel(), "004");
  EXPECT_EQ(sdk.GetStoredGameCount(), 2);
}

TEST(LocalPublisherSdkTest, RemoteRecordsAreDefaultsOverriddenKeyByKey) {
  testing::TempDir dir;
  // Each temporary stream is destroyed at the end of its statement, which flushes and closes the
  // file before LoadRemoteConfig opens it.
  std::ofstream(dir.Path() / "defaults.json")
      << R"({"A": {"x": 1, "y": 2}, "B": {"z": 3}})";
  std::ofstream(dir.Path() / "overrides.json") << R"({"A": {"y": 5}, "C": {"w": 7}})";
  LocalPublisherSdk sdk;
  ASSERT_TRUE(sdk.LoadRemoteConfig(dir.Path() / "defaults.json", dir.Path() / "overrides.json"));
  // Merged inside the record: x keeps 1 from the defaults while y goes from 2 to 5. B has no
  // override and C exists only in the overrides, and both are still found.
  EXPECT_EQ(sdk.GetRemoteRecord("A"), (nlohmann::json{{"x", 1}, {"y", 5}}));
  EXPECT_EQ(sdk.GetRemoteRecord("B"), (nlohmann::json{{"z", 3}}));
  EXPECT_EQ(sdk.GetRemoteRecord("C"), (nlohmann::json{{"w", 7}}));
  EXPECT_FALSE(sdk.GetRemoteRecord("D").has_value());
}

TEST(LocalPublisherSdkTest, BrokenRemoteFilesAreReported) {
  testing::TempDir dir;
  std::ofstream(dir.Path() / "defaults.json") << R"({"A": {"x": 1}})";
  std::ofstream(dir.Path() / "overrides.json") << R"({"A": )";
  LocalPublisherSdk sdk;
  LogCapture log;
  // The result follows the defaults file, which loaded, even though the cut-off overrides file
  // could not be parsed.
  EXPECT_TRUE(sdk.LoadRemoteConfig(dir.Path() / "defaults.json", dir.Path() / "overrides.json"));
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "overrides.json"));
  EXPECT_EQ(sdk.GetRemoteRecord("A"), (nlohmann::json{{"x", 1}})) << "a broken override changes nothing";

  log.Clear();
  EXPECT_FALSE(sdk.LoadRemoteConfig(dir.Path() / "missing.json", dir.Path() / "none.json"));
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "missing.json"));
  EXPECT_FALSE(log.Contains(LogLevel::ERROR, "none.json")) << "no overrides is normal";
}

TEST(LocalPublisherSdkTest, SettingsOfTheWrongTypeKeepTheirDefaults) {
  LogCapture log;
  // Each field is checked alone: the text for initDelay and the number for rewardedVideoEarned are
  // refused with a warning, while the valid adDuration beside them is applied.
  const auto settings = LocalPublisherSdk::Settings::FromJson(
      {{"initDelay", "soon"}, {"adDuration", 0.5}, {"rewardedVideoEarned", 0}}, "local_sdk.json");
  EXPECT_EQ(settings.initDelay, LocalPublisherSdk::Settings{}.initDelay);
  EXPECT_EQ(settings.adDuration, 0.5f);
  // Zero is not taken as false; the field keeps its default, true.
  EXPECT_TRUE(settings.rewardedVideoEarned);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "local_sdk.json: field 'initDelay'"));
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "field 'rewardedVideoEarned'"));
}

TEST(LocalPublisherSdkTest, ReportsGoToTheEventsFile) {
  testing::TempDir dir;
  auto events = std::make_shared<JsonLinesAnalytics>(dir.Path() / "analytics.jsonl");
  LocalPublisherSdk local(LocalPublisherSdk::Settings{}, events);
  PublisherSdk& sdk = local;
  sdk.OnGameStarted("001");
  sdk.OnGameFinished(true, 12.0f, "001");
  sdk.TrackCustomEvent("GameComplete", {{"Level", "001"}}, "", "");
  // The SDK and the shared writer are both still alive, so each report must already be in the
  // file, in the order of the calls.
  std::ifstream in(dir.Path() / "analytics.jsonl");
  std::vector<std::string> kinds;
  for (std::string line; std::getline(in, line);) kinds.push_back(nlohmann::json::parse(line)["event"]);
  EXPECT_EQ(kinds, (std::vector<std::string>{"game_started", "game_finished", "custom"}));
}

}  // namespace
}  // namespace platform
