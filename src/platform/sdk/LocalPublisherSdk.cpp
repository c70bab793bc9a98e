/*
 * Simulates a publisher's services on a clock of its own: timed ads and privacy screens, a banner,
 * remote configuration and game events. Tick drives it by advancing the clock, finishing
 * initialisation or the current screen when due, and then running the queued callbacks. Requests
 * and subscriptions don't call back directly; they go through Post, so game code hears the answer
 * from a Tick. Ads and privacy share one screen slot, which the ad calls check before opening.
 * Events pass to the analytics writer, if there is one.
 */
#include "platform/sdk/LocalPublisherSdk.h"

#include "platform/log/Log.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace platform {
namespace {

// Overwrites value only when the field is present with the right kind, so the caller's default
// survives otherwise. A missing field is silent; a wrong kind, such as "5" in quotes for a number,
// is logged.
template <class T>
void ReadSetting(const nlohmann::json& json, std::string_view source, const char* name, T& value) {
  const auto found = json.find(name);
  if (found == json.end()) return;
  const bool ok = std::is_same_v<T, bool> ? found->is_boolean() : found->is_number();
  if (!ok) {
    Log::Warning("{}: field '{}' needs {}; keeping {}", source, name,
                 std::is_same_v<T, bool> ? "true or false" : "a number", value);
    return;
  }
  value = found->get<T>();
}

// Parsing runs with exceptions off, so malformed text comes back as a discarded value and ends in
// nullopt, like a missing file. Bad content is logged whatever missingIsError says.
std::optional<nlohmann::json> ReadJsonObject(const std::filesystem::path& file, bool missingIsError) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (missingIsError) Log::Error("Remote configuration '{}' cannot be read", file.string());
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Log::Error("Remote configuration '{}' is not a JSON object of records; it is ignored",
               file.string());
    return std::nullopt;
  }
  return parsed;
}

const char* KindName(LocalPublisherSdk::Screen::Kind kind) {
  switch (kind) {
    case LocalPublisherSdk::Screen::Kind::INTERSTITIAL: return "interstitial";
    case LocalPublisherSdk::Screen::Kind::REWARDED_VIDEO: return "rewarded video";
    case LocalPublisherSdk::Screen::Kind::PRIVACY: return "privacy screen";
  }
  return "screen";
}

// Calls every listener still subscribed when the posted call runs, in subscription order.
template <class Map, class Call>
void CallListeners(Map& listeners, Call&& call) {
  // Tokens are copied first because a callback may subscribe or unsubscribe during the loop. A
  // listener removed by an earlier callback is skipped, and one added meanwhile waits for a later
  // call.
  std::vector<int> tokens;
  for (const auto& [token, callback] : listeners) tokens.push_back(token);
  for (int token : tokens) {
    const auto found = listeners.find(token);
    if (found == listeners.end()) continue;
    auto callback = found->second;  // a listener may unsubscribe itself while it runs
    call(callback);
  }
}

}  // namespace

// Each field is read on its own, so one bad value leaves just that setting at its default while
// the rest still apply.
LocalPublisherSdk::Settings LocalPublisherSdk::Settings::FromJson(const nlohmann::json& json,
                                                                  std::string_view source) {
  Settings settings;
  if (!json.is_object()) {
    Log::Warning("{}: the local SDK settings need a JSON object; using defaults", source);
    return settings;
  }
  ReadSetting(json, source, "initDelay", settings.initDelay);
  ReadSetting(json, source, "interstitialAvailable", settings.interstitialAvailable);
  ReadSetting(json, source, "rewardedVideoAvailable", settings.rewardedVideoAvailable);
  ReadSetting(json, source, "rewardedVideoEarned", settings.rewardedVideoEarned);
  ReadSetting(json, source, "adDuration", settings.adDuration);
  ReadSetting(json, source, "privacyAtStart", settings.privacyAtStart);
  ReadSetting(json, source, "privacyDuration", settings.privacyDuration);
  ReadSetting(json, source, "bannerHeight", settings.bannerHeight);
  return settings;
}

// The keys must match those in FromJson, or a saved setting would be silently passed over on
// reading.
nlohmann::json LocalPublisherSdk::Settings::ToJson() const {
  return {{"initDelay", initDelay},
          {"interstitialAvailable", interstitialAvailable},
          {"rewardedVideoAvailable", rewardedVideoAvailable},
          {"rewardedVideoEarned", rewardedVideoEarned},
          {"adDuration", adDuration},
          {"privacyAtStart", privacyAtStart},
          {"privacyDuration", privacyDuration},
          {"bannerHeight", bannerHeight}};
}

LocalPublisherSdk::LocalPublisherSdk() : LocalPublisherSdk(Settings{}) {}

LocalPublisherSdk::LocalPublisherSdk(Settings settings, std::shared_ptr<JsonLinesAnalytics> events)
    : m_Settings(settings), m_Events(std::move(events)) {}

// --- Clock and delivery --------------------------------------------------------------------

void LocalPublisherSdk::Tick(float realDelta) {
  // The first Tick ignores its delta. With an initDelay of 0.5 and deltas of 0.3, the clock reads
  // 0, 0.3, then 0.6, and initialisation finishes on the third Tick.
  if (!m_Started) {
    m_Started = true;
    if (m_Settings.privacyAtStart) OpenPrivacy({});
  } else if (realDelta > 0.0f) {
    m_Clock += realDelta;
    if (m_Screen) m_Screen->remaining -= realDelta;
  }
  // These checks run even when the delta is zero, so FinishScreen needs no time to pass. Delivery
  // comes last so that callbacks posted by either step run in this same Tick.
  if (!m_Initialized && m_Clock >= m_Settings.initDelay) FinishInitialization();
  if (m_Screen && m_Screen->remaining <= 0.0f) EndScreen();
  DeliverPosted();
}

// Empty callbacks are dropped here, since calling an empty std::function would throw.
void LocalPublisherSdk::Post(std::function<void()> callback) {
  if (callback) m_Posted.push_back(std::move(callback));
}

void LocalPublisherSdk::DeliverPosted() {
  // Callbacks posted while these run wait for the next Tick.
  std::vector<std::function<void()>> due;
  // Swapping keeps the loop's vector untouched when a callback posts, which could otherwise
  // reallocate it mid-loop.
  due.swap(m_Posted);
  for (auto& callback : due) callback();
}

void LocalPublisherSdk::FinishInitialization() {
  m_Initialized = true;
  Log::Info("Local publishing SDK initialised after {} s", m_Clock);
  Post([this] {
    CallListeners(m_InitListeners, [](BoolCallback& callback) { callback(true); });
  });
}

// Just runs the time out; the next Tick closes the screen and posts its callbacks.
void LocalPublisherSdk::FinishScreen() {
  if (m_Screen) m_Screen->remaining = 0.0f;
}

void LocalPublisherSdk::EndScreen() {
  const Screen ended = *m_Screen;
  // The slot is cleared and the callback moved out before anything is delivered, so a completion
  // callback can open the next screen without its own callback being lost.
  m_Screen.reset();
  switch (ended.kind) {
    case Screen::Kind::INTERSTITIAL: Post(std::exchange(m_OnInterstitialEnd, {})); break;
    case Screen::Kind::REWARDED_VIDEO: {
      BoolCallback onEnd = std::exchange(m_OnRewardedEnd, {});
      const bool earned = m_Settings.rewardedVideoEarned;
      if (onEnd) Post([onEnd, earned] { onEnd(earned); });
      break;
    }
    case Screen::Kind::PRIVACY:
      // General listeners are queued ahead of the callback given with this opening, so they hear
      // of the closing first.
      Post([this] { CallListeners(m_PrivacyClosedListeners, [](Callback& callback) { callback(); }); });
      Post(std::exchange(m_OnPrivacyClosed, {}));
      break;
  }
}

void LocalPublisherSdk::OpenPrivacy(Callback onClosed) {
  m_Screen = Screen{Screen::Kind::PRIVACY, "GDPR", m_Settings.privacyDuration};
  m_OnPrivacyClosed = std::move(onClosed);
  Post([this] { CallListeners(m_PrivacyOpenedListeners, [](Callback& callback) { callback(); }); });
}

void LocalPublisherSdk::WriteEvent(nlohmann::json event) {
  if (m_Events) m_Events->WriteEvent(std::move(event));
}

// --- Remote configuration ------------------------------------------------------------------

void LocalPublisherSdk::SetRemoteConfig(nlohmann::json records) {
  if (!records.is_object()) {
    Log::Error("Remote configuration must be a JSON object of records; keeping the previous one");
    return;
  }
  m_Remote = std::move(records);
}

// Replaces m_Remote only at the end, so unreadable defaults leave the previous configuration in
// place. Unusable overrides are passed over, and the defaults alone still count as success.
bool LocalPublisherSdk::LoadRemoteConfig(const std::filesystem::path& defaults,
                                         const std::filesystem::path& overrides) {
  std::optional<nlohmann::json> records = ReadJsonObject(defaults, true);
  if (!records) return false;
  if (const std::optional<nlohmann::json> changed = ReadJsonObject(overrides, false)) {
    for (const auto& [name, record] : changed->items()) {
      // A new name gets a null entry here, which the else branch then fills. Between two objects
      // the merge is one level deep: {"a": 1, "b": 2} updated with {"b": 3} gives {"a": 1, "b":
      // 3}, while an object nested inside a field is replaced whole.
      nlohmann::json& target = (*records)[name];
      if (target.is_object() && record.is_object()) {
        target.update(record);
      } else {
        target = record;
      }
    }
    Log::Info("Remote configuration overridden by '{}'", overrides.string());
  }
  m_Remote = std::move(*records);
  return true;
}

std::optional<nlohmann::json> LocalPublisherSdk::GetRemoteRecord(std::string_view recordName) const {
  const auto found = m_Remote.find(std::string(recordName));
  if (found == m_Remote.end()) return std::nullopt;
  return *found;
}

// --- Banner, cross-promotion, reports ------------------------------------------------------

void LocalPublisherSdk::OnGameInteractable() { Log::Info("Local publishing SDK: game interactable"); }

// The height is captured at the call and reported from a Tick; hiding the banner before then
// doesn't cancel the report.
void LocalPublisherSdk::ShowBanner(FloatCallback onBannerDisplayed) {
  m_BannerShown = true;
  if (onBannerDisplayed) {
    const float height = m_Settings.bannerHeight;
    Post([onBannerDisplayed, height] { onBannerDisplayed(height); });
  }
}

void LocalPublisherSdk::HideBanner() { m_BannerShown = false; }

// Success is the only outcome here, so the second callback goes unused.
void LocalPublisherSdk::ShowCrossPromo(Callback onSuccess, Callback) {
  m_CrossPromoShown = true;
  Post(std::move(onSuccess));
}

void LocalPublisherSdk::HideCrossPromo() { m_CrossPromoShown = false; }

void LocalPublisherSdk::OnGameStarted(const std::string& levelNumber, const Properties& eventProperties,
                                      const Properties&) {
  m_StoredLevel = levelNumber;
  ++m_GameCount;
  WriteEvent({{"event", "game_started"}, {"level", levelNumber}, {"properties", eventProperties}});
}

void LocalPublisherSdk::OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                                       const Properties& eventProperties, const Properties&) {
  // FloatJson keeps the score's short decimal form and turns a non-finite score into null.
  WriteEvent({{"event", "game_finished"},
              {"success", levelComplete},
              {"score", JsonLinesAnalytics::FloatJson(score)},
              {"level", levelNumber},
              {"properties", eventProperties}});
}

void LocalPublisherSdk::TrackCustomEvent(const std::string& eventName,
                                         const Properties& eventProperties,
                                         const std::string& type,
                                         const std::string& analyticsProviders, const Properties&) {
  WriteEvent({{"event", "custom"},
              {"name", eventName},
              {"properties", eventProperties},
              {"type", type},
              {"providers", analyticsProviders}});
}

// --- Ads and privacy -------------------------------------------------------------------------

bool LocalPublisherSdk::IsInterstitialAvailable() const {
  return m_Initialized && m_Settings.interstitialAvailable && !ScreenBusy();
}

void LocalPublisherSdk::ShowInterstitial(Callback onComplete, bool ignoreConditions,
                                         const std::string& interstitialType) {
  // ignoreConditions bypasses only the interstitialAvailable setting: initialisation and a free
  // screen are needed either way. A refused request still posts onComplete, so a caller waiting on
  // it carries on, but it writes no event.
  if (!(ignoreConditions ? m_Initialized && !ScreenBusy() : IsInterstitialAvailable())) {
    Log::Info("Local publishing SDK: no interstitial for '{}'", interstitialType);
    Post(std::move(onComplete));
    return;
  }
  m_Screen = Screen{Screen::Kind::INTERSTITIAL, interstitialType, m_Settings.adDuration};
  m_OnInterstitialEnd = std::move(onComplete);
  WriteEvent({{"event", "interstitial"}, {"placement", interstitialType}});
}

bool LocalPublisherSdk::IsRewardedVideoAvailable() const {
  return m_Initialized && m_Settings.rewardedVideoAvailable && !ScreenBusy();
}

// onComplete gets false when no video can be shown; otherwise it is held until EndScreen, which
// passes on the rewardedVideoEarned setting.
void LocalPublisherSdk::ShowRewardedVideo(BoolCallback onComplete, const std::string& rewardedType) {
  if (!IsRewardedVideoAvailable()) {
    Log::Info("Local publishing SDK: no rewarded video for '{}'", rewardedType);
    // The lambda would be non-empty even around an empty callback, so Post couldn't filter it out.
    if (onComplete) Post([onComplete] { onComplete(false); });
    return;
  }
  m_Screen = Screen{Screen::Kind::REWARDED_VIDEO, rewardedType, m_Settings.adDuration};
  m_OnRewardedEnd = std::move(onComplete);
  WriteEvent({{"event", "rewarded_video"}, {"placement", rewardedType}});
}

void LocalPublisherSdk::OnRewardedVideoButtonShown(const std::string& rewardedType) {
  WriteEvent({{"event", "rewarded_video_button_shown"}, {"placement", rewardedType}});
}

// Listeners are told only on a change from off to on: setting true twice in a row posts at most
// one call, and setting false posts none.
void LocalPublisherSdk::SetRewardedVideoAvailable(bool available) {
  const bool becameAvailable = available && !m_Settings.rewardedVideoAvailable;
  m_Settings.rewardedVideoAvailable = available;
  if (!becameAvailable) return;
  Post([this] {
    CallListeners(m_RewardedLoadedListeners, [](BoolCallback& callback) { callback(true); });
  });
}

// Tokens come from one counter shared by the listener lists, so two subscriptions don't get the
// same one, even in different lists.
int LocalPublisherSdk::SubscribeOnRewardedVideoLoaded(BoolCallback onLoaded) {
  const int token = ++m_NextToken;
  m_RewardedLoadedListeners[token] = onLoaded;
  if (IsRewardedVideoAvailable()) {
    // Captures the token, not the callback, so unsubscribing before delivery cancels the call.
    Post([this, token] {
      const auto found = m_RewardedLoadedListeners.find(token);
      if (found != m_RewardedLoadedListeners.end()) {
        BoolCallback callback = found->second;
        callback(true);
      }
    });
  }
  return token;
}

void LocalPublisherSdk::UnSubscribeOnRewardedVideoLoaded(int token) {
  m_RewardedLoadedListeners.erase(token);
}

// Needs no initialisation, unlike the ads. While another screen is up it opens nothing and just
// posts the callback, so the caller isn't left waiting.
void LocalPublisherSdk::ShowGDPRSettings(Callback onSettingsClosed) {
  if (ScreenBusy()) {
    Log::Info("Local publishing SDK: the privacy screen waits for the {} to end",
              KindName(m_Screen->kind));
    Post(std::move(onSettingsClosed));
    return;
  }
  OpenPrivacy(std::move(onSettingsClosed));
}

int LocalPublisherSdk::SubscribeOnInitFinishedEvent(BoolCallback onInitFinished) {
  const int token = ++m_NextToken;
  m_InitListeners[token] = onInitFinished;
  // A listener that comes after initialisation still hears of it once.
  if (m_Initialized) {
    Post([this, token] {
      const auto found = m_InitListeners.find(token);
      if (found != m_InitListeners.end()) {
        // The copy keeps the callback alive if it unsubscribes itself while running.
        BoolCallback callback = found->second;
        callback(true);
      }
    });
  }
  return token;
}

void LocalPublisherSdk::UnSubscribeOnInitFinishedEvent(int token) { m_InitListeners.erase(token); }

// Nothing is replayed here, unlike for initialisation: a listener that joins after an opening was
// delivered hears only of later ones.
int LocalPublisherSdk::SubscribeToOnPrivacyOpened(Callback onOpened) {
  const int token = ++m_NextToken;
  m_PrivacyOpenedListeners[token] = std::move(onOpened);
  return token;
}

void LocalPublisherSdk::UnsubscribeToOnPrivacyOpened(int token) {
  m_PrivacyOpenedListeners.erase(token);
}

// Covers the privacy screen opened at the start as well as those from ShowGDPRSettings, since both
// end in EndScreen.
int LocalPublisherSdk::SubscribeToOnPrivacyClosed(Callback onClosed) {
  const int token = ++m_NextToken;
  m_PrivacyClosedListeners[token] = std::move(onClosed);
  return token;
}

void LocalPublisherSdk::UnsubscribeToOnPrivacyClosed(int token) {
  m_PrivacyClosedListeners.erase(token);
}

}  // namespace platform
