/// @file LocalPublisherSdk: the desktop stand-in for the publishing SDK.
#pragma once

#include "platform/sdk/JsonLinesAnalytics.h"
#include "platform/sdk/PublisherSdk.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Answers every SDK operation the game uses, locally. Initialisation finishes after a set
/// delay; ads and the privacy screen are placeholder screens with a countdown whose availability
/// and outcome come from the settings (changeable at run time, from the debug overlay); banner
/// and cross-promotion are flags a placeholder draws; remote records come from a JSON document.
///
/// Time advances only through Tick, which the game calls once per frame on the main thread, and
/// every callback is delivered from inside Tick, never from inside the call that caused it, so
/// no callback re-enters its caller.
class LocalPublisherSdk final : public PublisherSdk {
 public:
  /// How the stand-in behaves. Read from a JSON object of the same names; a mis-typed value is
  /// logged and keeps its default.
  struct Settings {
    /// Real seconds from the first Tick until initialisation finishes.
    float initDelay = 0.5f;
    bool interstitialAvailable = true;
    bool rewardedVideoAvailable = true;
    /// Outcome of a rewarded video that plays to its end.
    bool rewardedVideoEarned = true;
    /// Real seconds an ad placeholder counts down.
    float adDuration = 2.0f;
    /// The privacy screen opens with the first Tick, as on a first launch.
    bool privacyAtStart = false;
    /// Real seconds the privacy placeholder stays open.
    float privacyDuration = 2.0f;
    /// Height handed to the banner callback, in pixels.
    float bannerHeight = 150.0f;

    static Settings FromJson(const nlohmann::json& json, std::string_view source);
    nlohmann::json ToJson() const;
  };

  /// What a placeholder screen shows.
  struct Screen {
    enum class Kind { INTERSTITIAL, REWARDED_VIDEO, PRIVACY };
    Kind kind = Kind::INTERSTITIAL;
    std::string placement;
    float remaining = 0.0f;
  };

  static constexpr const char* c_SettingsFileName = "local_sdk.json";
  static constexpr const char* c_RemoteOverrideFileName = "remote_config.json";

  /// Default settings, no events file.
  LocalPublisherSdk();
  /// `events` (may be null) receives the game-start, game-finish and custom events.
  explicit LocalPublisherSdk(Settings settings,
                             std::shared_ptr<JsonLinesAnalytics> events = nullptr);

  /// Advances the clocks by `realDelta` seconds and delivers due callbacks.
  void Tick(float realDelta);
  /// Ends the shown placeholder now, as if its countdown had run out (debug overlay).
  void FinishScreen();

  /// Replaces the remote records: a JSON object of record name → record object.
  void SetRemoteConfig(nlohmann::json records);
  /// Records from `defaults`, each overridden key by key by the same record in `overrides`
  /// (missing: no overrides). Returns false, logged, when the defaults cannot be read; broken
  /// overrides are logged and ignored.
  bool LoadRemoteConfig(const std::filesystem::path& defaults,
                        const std::filesystem::path& overrides);
  const nlohmann::json& RemoteConfig() const { return m_Remote; }

  Settings& GetSettings() { return m_Settings; }
  /// Changing availability to true tells the rewarded-video listeners.
  void SetRewardedVideoAvailable(bool available);
  bool IsInitialized() const { return m_Initialized; }
  const std::optional<Screen>& CurrentScreen() const { return m_Screen; }
  bool IsBannerShown() const { return m_BannerShown; }
  bool IsCrossPromoShown() const { return m_CrossPromoShown; }

  // --- PublisherSdk --------------------------------------------------------------------------
  void OnGameInteractable() override;
  void ShowBanner(FloatCallback onBannerDisplayed) override;
  void HideBanner() override;
  void ShowCrossPromo(Callback onSuccess, Callback onFailure) override;
  void HideCrossPromo() override;
  void OnGameStarted(const std::string& levelNumber, const Properties& eventProperties,
                     const Properties& eventContextProperties) override;
  void OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                      const Properties& eventProperties,
                      const Properties& eventContextProperties) override;
  void TrackCustomEvent(const std::string& eventName, const Properties& eventProperties,
                        const std::string& type, const std::string& analyticsProviders,
                        const Properties& eventContextProperties) override;
  std::string GetStoredCurrentLevel() const override { return m_StoredLevel; }
  int GetStoredGameCount() const override { return m_GameCount; }
  bool IsInterstitialAvailable() const override;
  void ShowInterstitial(Callback onComplete, bool ignoreConditions,
                        const std::string& interstitialType) override;
  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo(BoolCallback onComplete, const std::string& rewardedType) override;
  void OnRewardedVideoButtonShown(const std::string& rewardedType) override;
  int SubscribeOnRewardedVideoLoaded(BoolCallback onLoaded) override;
  void UnSubscribeOnRewardedVideoLoaded(int token) override;
  void ShowGDPRSettings(Callback onSettingsClosed) override;
  int SubscribeOnInitFinishedEvent(BoolCallback onInitFinished) override;
  void UnSubscribeOnInitFinishedEvent(int token) override;
  int SubscribeToOnPrivacyOpened(Callback onOpened) override;
  void UnsubscribeToOnPrivacyOpened(int token) override;
  int SubscribeToOnPrivacyClosed(Callback onClosed) override;
  void UnsubscribeToOnPrivacyClosed(int token) override;
  std::optional<nlohmann::json> GetRemoteRecord(std::string_view recordName) const override;

 private:
  void Post(std::function<void()> callback);
  void DeliverPosted();
  void FinishInitialization();
  void OpenPrivacy(Callback onClosed);
  void EndScreen();
  void WriteEvent(nlohmann::json event);
  bool ScreenBusy() const { return m_Screen.has_value(); }

  Settings m_Settings;
  std::shared_ptr<JsonLinesAnalytics> m_Events;
  nlohmann::json m_Remote = nlohmann::json::object();

  bool m_Started = false;
  bool m_Initialized = false;
  float m_Clock = 0.0f;
  std::optional<Screen> m_Screen;
  Callback m_OnInterstitialEnd;
  BoolCallback m_OnRewardedEnd;
  Callback m_OnPrivacyClosed;
  bool m_BannerShown = false;
  bool m_CrossPromoShown = false;
  std::string m_StoredLevel;
  int m_GameCount = 0;

  int m_NextToken = 0;
  std::map<int, BoolCallback> m_InitListeners;
  std::map<int, BoolCallback> m_RewardedLoadedListeners;
  std::map<int, Callback> m_PrivacyOpenedListeners;
  std::map<int, Callback> m_PrivacyClosedListeners;
  std::vector<std::function<void()>> m_Posted;
};

}  // namespace platform
