/// @file A publishing SDK for tests: records every call and lets the test decide the answers.
#pragma once

#include "platform/sdk/PublisherSdk.h"

#include <map>
#include <string>
#include <vector>

namespace coretest {

/// Records calls as text ("OnGameStarted 007") in order; interstitials call back as many times
/// as `interstitialCallbacks` says (0: never), at once; init and privacy are fired by the test.
class FakePublisherSdk final : public platform::PublisherSdk {
 public:
  // Each entry starts with the method's name, followed by its main arguments, which lets
  // CountCalls match by prefix. Queries, subscriptions and rewarded videos add no entry.
  std::vector<std::string> calls;
  // Holds the event's own properties, the first of the two sets passed to TrackCustomEvent; the
  // second is not kept.
  std::vector<std::pair<std::string, Properties>> customEvents;
  bool interstitialAvailable = true;
  int interstitialCallbacks = 1;
  /// The last interstitial continuation handed over, for a test to call late.
  Callback lastInterstitial;
  // Answers for GetRemoteRecord by record name. A test fills it before the code under test asks.
  std::map<std::string, nlohmann::json> records;

  // Keyed by subscription token. The map iterates in ascending order and tokens only grow, so
  // listeners are called in the order they subscribed.
  std::map<int, BoolCallback> initListeners;
  std::map<int, Callback> privacyOpened;
  std::map<int, Callback> privacyClosed;

  /// The SDK finishes initialising: every init listener still subscribed is called.
  void FireInit() {
    // Iterates over a copy because a callback may subscribe or unsubscribe, and erasing the
    // current entry of the live map would break the loop. A listener removed during the round is
    // therefore still called in it, and one added has to wait for the next round.
    const auto listeners = initListeners;
    for (const auto& [token, callback] : listeners) callback(true);
  }
  void OpenPrivacy() {
    // Copied for the same reason as in FireInit.
    const auto listeners = privacyOpened;
    for (const auto& [token, callback] : listeners) callback();
  }
  void ClosePrivacy() {
    const auto listeners = privacyClosed;
    for (const auto& [token, callback] : listeners) callback();
  }
  int CountCalls(const std::string& prefix) const {
    int count = 0;
    // Searching backwards from position 0 can match only at the start, which makes this a
    // starts-with test. "OnGameStarted 00" counts both "OnGameStarted 001" and "OnGameStarted
    // 007", and an empty prefix counts every entry.
    for (const std::string& call : calls) count += call.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
  }

  void OnGameInteractable() override { calls.push_back("OnGameInteractable"); }
  void ShowBanner(FloatCallback) override { calls.push_back("ShowBanner"); }
  void HideBanner() override { calls.push_back("HideBanner"); }
  void ShowCrossPromo(Callback, Callback) override { calls.push_back("ShowCrossPromo"); }
  void HideCrossPromo() override { calls.push_back("HideCrossPromo"); }
  void OnGameStarted(const std::string& level, const Properties&, const Properties&) override {
    calls.push_back("OnGameStarted " + level);
  }
  void OnGameFinished(bool complete, float score, const std::string& level, const Properties&,
                      const Properties&) override {
    // The score loses its fraction, so a completed level "007" with 12.9 points reads
    // "OnGameFinished true 12 007".
    calls.push_back("OnGameFinished " + std::string(complete ? "true " : "false ") +
                    std::to_string(static_cast<int>(score)) + " " + level);
  }
  void TrackCustomEvent(const std::string& name, const Properties& properties, const std::string&,
                        const std::string&, const Properties&) override {
    calls.push_back("TrackCustomEvent " + name);
    customEvents.emplace_back(name, properties);
  }
  std::string GetStoredCurrentLevel() const override { return {}; }
  int GetStoredGameCount() const override { return 0; }
  bool IsInterstitialAvailable() const override { return interstitialAvailable; }
  void ShowInterstitial(Callback onComplete, bool, const std::string& type) override {
    calls.push_back("ShowInterstitial " + type);
    // Stored before the loop so that it is there even when interstitialCallbacks is 0. The loop
    // calls the local parameter, so a callback that shows another interstitial may overwrite this
    // field without disturbing the round.
    lastInterstitial = onComplete;
    for (int i = 0; i < interstitialCallbacks; ++i) {
      if (onComplete) onComplete();
    }
  }
  bool IsRewardedVideoAvailable() const override { return false; }
  void ShowRewardedVideo(BoolCallback onComplete, const std::string&) override {
    // Answers "not earned" at once, before the call returns.
    if (onComplete) onComplete(false);
  }
  void OnRewardedVideoButtonShown(const std::string&) override {}
  // Hands out a fresh token but keeps no callback, so these listeners are never called.
  int SubscribeOnRewardedVideoLoaded(BoolCallback) override { return ++m_Tokens; }
  void UnSubscribeOnRewardedVideoLoaded(int) override {}
  void ShowGDPRSettings(Callback) override {}
  int SubscribeOnInitFinishedEvent(BoolCallback callback) override {
    // The counter rises before use, so the first token is 1. All kinds of subscription share it,
    // so a token from one map never matches an entry in another.
    initListeners[++m_Tokens] = std::move(callback);
    return m_Tokens;
  }
  // Erasing a token that is unknown or already removed does nothing.
  void UnSubscribeOnInitFinishedEvent(int token) override { initListeners.erase(token); }
  int SubscribeToOnPrivacyOpened(Callback callback) override {
    privacyOpened[++m_Tokens] = std::move(callback);
    return m_Tokens;
  }
  void UnsubscribeToOnPrivacyOpened(int token) override { privacyOpened.erase(token); }
  int SubscribeToOnPrivacyClosed(Callback callback) override {
    privacyClosed[++m_Tokens] = std::move(callback);
    return m_Tokens;
  }
  void UnsubscribeToOnPrivacyClosed(int token) override { privacyClosed.erase(token); }
  std::optional<nlohmann::json> GetRemoteRecord(std::string_view name) const override {
    const auto found = records.find(std::string(name));
    // A missing name gives nullopt, which stays distinct from a record that is present but holds a
    // JSON null.
    if (found == records.end()) return std::nullopt;
    return found->second;
  }

 private:
  int m_Tokens = 0;
};

}  // namespace coretest
