#include "core/ads/AdsManager.h"

#include "core/phases/LevelStatus.h"
#include "core/remote/RemoteConfigLoader.h"
#include "core/singletons/InterfaceRef.h"
#include "platform/log/Log.h"
#include "platform/sdk/Services.h"
#include "platform/time/DelayedCalls.h"

#include <memory>
#include <utility>

namespace {

/// The caller's continuation, shared by the SDK's callback and the safety delay; whichever
/// comes first runs it, the other finds it spent.
class OnceContinuation {
 public:
  OnceContinuation(AdsManager::Continuation continuation, std::string type)
      : m_Continuation(std::move(continuation)), m_Type(std::move(type)) {}

  void Run(const char* by) {
    if (m_Ran) {
      platform::Log::Warning("Interstitial '{}': {} after its continuation already ran; ignored",
                             m_Type, by);
      return;
    }
    m_Ran = true;
    platform::DelayedCalls::Main().Cancel(m_SafetyDelay);
    // Moved out first, so a continuation that shows another interstitial starts clean.
    AdsManager::Continuation continuation = std::move(m_Continuation);
    if (continuation) continuation();
  }
  bool Ran() const { return m_Ran; }
  const std::string& Type() const { return m_Type; }
  void SetSafetyDelay(platform::DelayedCallHandle handle) { m_SafetyDelay = std::move(handle); }

 private:
  platform::DelayedCallHandle m_SafetyDelay;
  AdsManager::Continuation m_Continuation;
  std::string m_Type;
  bool m_Ran = false;
};

int CurrentLevelIndex() {
  const InterfaceRef<LevelStatus> level = FindInterface<LevelStatus>();
  return level ? level->GetLevelIndex() : 0;
}

void ArmSafetyDelay(const std::shared_ptr<OnceContinuation>& once) {
  // Held strongly: an SDK that drops its callback without calling it must not lose the
  // continuation. Running the continuation cancels this call.
  once->SetSafetyDelay(platform::DelayedCalls::Main().After(
      platform::c_NoOwner, AdsManager::CallbackTimeout(),
      [pending = once] {
        if (pending->Ran()) return;
        platform::Log::Warning("Interstitial '{}' never reported its end; continuing after {} s",
                               pending->Type(), AdsManager::CallbackTimeout());
        pending->Run("the safety delay");
      },
      platform::TimeMode::UNSCALED));
}

}  // namespace

bool AdsManager::InTutorialWindow(int levelIndex) {
  const RemoteSettings::KorvanRemoteConfigSettings& remote = RemoteConfigLoader::RemoteConfigSettings;
  return remote.FSTutorial && levelIndex <= remote.levelCountBeforeFS;
}

void AdsManager::ShowInterstitial(Continuation onComplete, bool ignoreConditions,
                                  const std::string& type) {
  auto once = std::make_shared<OnceContinuation>(std::move(onComplete), type);
  if (InTutorialWindow(CurrentLevelIndex())) {
    once->Run("the tutorial window");
    return;
  }
  platform::PublisherSdk& sdk = platform::Services::Publisher();
  if (!sdk.IsInterstitialAvailable()) {
    once->Run("no interstitial available");
    return;
  }
  sdk.ShowInterstitial([once] { once->Run("the SDK called back"); }, ignoreConditions, type);
  if (!once->Ran()) ArmSafetyDelay(once);
}
