/*
 * Keeps one owning slot per outside service and fills an empty slot with a do-nothing object when
 * its getter is called. Getters, setters and Reset work on the same function-local static, so a
 * reference from a getter is good only until that slot is set again or Reset. The do-nothing
 * publisher still answers callbacks that a caller may be waiting on, while subscriptions are
 * accepted but not remembered.
 */
#include "platform/sdk/Services.h"

#include "platform/log/Log.h"

namespace platform {
namespace {

/// Behaves like a device where the SDK is absent: no ads, no remote records, no init event
/// (the remote-settings loader's emergency delay takes over). Continuations still run.
class AbsentPublisherSdk final : public PublisherSdk {
 public:
  void OnGameInteractable() override {}
  void ShowBanner(FloatCallback) override {}
  void HideBanner() override {}
  // Reports failure from inside the call itself, so the caller must be ready for its callback
  // before this returns.
  void ShowCrossPromo(Callback, Callback onFailure) override {
    if (onFailure) onFailure();
  }
  void HideCrossPromo() override {}
  void OnGameStarted(const std::string&, const Properties&, const Properties&) override {}
  void OnGameFinished(bool, float, const std::string&, const Properties&, const Properties&) override {}
  void TrackCustomEvent(const std::string&, const Properties&, const std::string&, const std::string&,
                        const Properties&) override {}
  std::string GetStoredCurrentLevel() const override { return {}; }
  int GetStoredGameCount() const override { return 0; }
  bool IsInterstitialAvailable() const override { return false; }
  // Runs the continuation before returning, since no screen will ever end later and a flow waiting
  // for it would hang.
  void ShowInterstitial(Callback onComplete, bool, const std::string&) override {
    if (onComplete) onComplete();
  }
  bool IsRewardedVideoAvailable() const override { return false; }
  void ShowRewardedVideo(BoolCallback onComplete, const std::string&) override {
    if (onComplete) onComplete(false);
  }
  void OnRewardedVideoButtonShown(const std::string&) override {}
  // Incrementing first makes the first token 1, which keeps 0 free as the invalid token. The
  // callback is dropped.
  int SubscribeOnRewardedVideoLoaded(BoolCallback) override { return ++m_Tokens; }
  void UnSubscribeOnRewardedVideoLoaded(int) override {}
  void ShowGDPRSettings(Callback onSettingsClosed) override {
    if (onSettingsClosed) onSettingsClosed();
  }
  int SubscribeOnInitFinishedEvent(BoolCallback) override { return ++m_Tokens; }
  void UnSubscribeOnInitFinishedEvent(int) override {}
  int SubscribeToOnPrivacyOpened(Callback) override { return ++m_Tokens; }
  void UnsubscribeToOnPrivacyOpened(int) override {}
  int SubscribeToOnPrivacyClosed(Callback) override { return ++m_Tokens; }
  void UnsubscribeToOnPrivacyClosed(int) override {}
  std::optional<nlohmann::json> GetRemoteRecord(std::string_view) const override { return std::nullopt; }

 private:
  // Last token given out, shared by the four kinds of subscription, so no two of them get the same
  // number.
  int m_Tokens = 0;
};

class AbsentAnalytics final : public AnalyticsSdk {
 public:
  void NewDesignEvent(const std::string&, float) override {}
};

class AbsentHaptics final : public HapticService {
 public:
  void Play(HapticPulse) override {}
};

struct ServiceSlots {
  std::unique_ptr<PublisherSdk> publisher;
  std::unique_ptr<AnalyticsSdk> analytics;
  std::unique_ptr<HapticService> haptics;
};

// Built on first use, so a getter or setter called during another file's static initialisation
// still finds constructed slots.
ServiceSlots& Slots() {
  static ServiceSlots slots;
  return slots;
}

template <class Absent, class Slot>
auto& GetOrAbsent(Slot& slot, const char* what) {
  if (!slot) {
    Log::Warning("No {} wired: running without it", what);
    slot = std::make_unique<Absent>();
  }
  return *slot;
}

}  // namespace

PublisherSdk& Services::Publisher() {
  return GetOrAbsent<AbsentPublisherSdk>(Slots().publisher, "publishing SDK");
}
AnalyticsSdk& Services::Analytics() {
  return GetOrAbsent<AbsentAnalytics>(Slots().analytics, "analytics service");
}
HapticService& Services::Haptics() {
  return GetOrAbsent<AbsentHaptics>(Slots().haptics, "haptic service");
}

void Services::SetPublisher(std::unique_ptr<PublisherSdk> sdk) { Slots().publisher = std::move(sdk); }
void Services::SetAnalytics(std::unique_ptr<AnalyticsSdk> analytics) {
  Slots().analytics = std::move(analytics);
}
void Services::SetHaptics(std::unique_ptr<HapticService> haptics) { Slots().haptics = std::move(haptics); }

void Services::Reset() { Slots() = ServiceSlots{}; }

}  // namespace platform
