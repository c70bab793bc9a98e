/// @file What the game asks of the publisher's SDK: ads, cross-promotion, privacy screens,
/// game-start/finish reports, custom events and the remote configuration records.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Interface to the publishing SDK. Every callback is delivered on the main thread.
/// The app wires one implementation at start-up (a local stand-in on desktop).
class PublisherSdk {
 public:
  using Callback = std::function<void()>;
  using BoolCallback = std::function<void(bool)>;
  using FloatCallback = std::function<void(float)>;
  /// Event properties are plain JSON objects (names to numbers or texts), kept in the order given.
  using Properties = nlohmann::ordered_json;

  virtual ~PublisherSdk() = default;

  /// Once, before the phase manager's first frame.
  virtual void OnGameInteractable() = 0;

  /// Shows the banner; `onBannerDisplayed` (if given) receives the banner height when shown.
  virtual void ShowBanner(FloatCallback onBannerDisplayed = {}) = 0;
  virtual void HideBanner() = 0;

  virtual void ShowCrossPromo(Callback onSuccess = {}, Callback onFailure = {}) = 0;
  virtual void HideCrossPromo() = 0;

  /// `levelNumber` is already formatted by the game ("000" style, "Bonus_" prefix where it applies).
  virtual void OnGameStarted(const std::string& levelNumber, const Properties& eventProperties = {},
                             const Properties& eventContextProperties = {}) = 0;
  virtual void OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                              const Properties& eventProperties = {},
                              const Properties& eventContextProperties = {}) = 0;
  /// `type` may be empty; `analyticsProviders` empty means all.
  virtual void TrackCustomEvent(const std::string& eventName, const Properties& eventProperties,
                                const std::string& type = {},
                                const std::string& analyticsProviders = {},
                                const Properties& eventContextProperties = {}) = 0;

  /// The SDK's own analytics storage.
  virtual std::string GetStoredCurrentLevel() const = 0;
  virtual int GetStoredGameCount() const = 0;

  virtual bool IsInterstitialAvailable() const = 0;
  /// Runs `onComplete` once when the interstitial ends, and also when it decides not to show one.
  virtual void ShowInterstitial(Callback onComplete, bool ignoreConditions,
                                const std::string& interstitialType) = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  /// Calls `onComplete(true)` once when the reward is earned, `onComplete(false)` when it is not.
  virtual void ShowRewardedVideo(BoolCallback onComplete, const std::string& rewardedType) = 0;
  virtual void OnRewardedVideoButtonShown(const std::string& rewardedType) = 0;
  /// Subscriptions return a token for the matching unsubscribe; 0 is never a valid token.
  virtual int SubscribeOnRewardedVideoLoaded(BoolCallback onLoaded) = 0;
  virtual void UnSubscribeOnRewardedVideoLoaded(int token) = 0;

  virtual void ShowGDPRSettings(Callback onSettingsClosed = {}) = 0;

  /// Called once when the SDK has initialised and its remote configuration is ready.
  virtual int SubscribeOnInitFinishedEvent(BoolCallback onInitFinished) = 0;
  virtual void UnSubscribeOnInitFinishedEvent(int token) = 0;
  virtual int SubscribeToOnPrivacyOpened(Callback onOpened) = 0;
  virtual void UnsubscribeToOnPrivacyOpened(int token) = 0;
  virtual int SubscribeToOnPrivacyClosed(Callback onClosed) = 0;
  virtual void UnsubscribeToOnPrivacyClosed(int token) = 0;

  /// The remote configuration record named `recordName`, if the SDK has one.
  virtual std::optional<nlohmann::json> GetRemoteRecord(std::string_view recordName) const = 0;

  /// A record of type T from the remote configuration, or one with its defaults; never nothing.
  /// T names its record with `static constexpr const char* c_RecordName` and reads itself with
  /// `void ReadRemote(const nlohmann::json&)` (which keeps defaults for missing or bad values).
  template <class T>
  T GetItemOrDefault() const {
    T item{};
    if (std::optional<nlohmann::json> record = GetRemoteRecord(T::c_RecordName)) item.ReadRemote(*record);
    return item;
  }
};

}  // namespace platform
