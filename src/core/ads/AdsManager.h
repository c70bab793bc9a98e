/// @file AdsManager: the one gate in front of interstitial advertisements.
#pragma once

#include <functional>
#include <string>

/// Decides whether an interstitial is shown (remote tutorial window, availability) and makes
/// sure the caller's flow always continues: the continuation runs exactly once, at once when no
/// interstitial is shown, when the SDK reports the end otherwise, and — should the SDK never
/// report — after a real-time safety delay. A second report from the SDK is logged and ignored.
class AdsManager {
 public:
  using Continuation = std::function<void()>;

  /// Real seconds after which a continuation the SDK never ran is run anyway.
  static constexpr float c_DefaultCallbackTimeout = 60.0f;

  /// `onComplete` may be empty; `ignoreConditions` is passed on to the SDK (false in the game);
  /// `type` names the placement ("LevelEnd", "FSOnCheckpoint", ...).
  static void ShowInterstitial(Continuation onComplete, bool ignoreConditions,
                               const std::string& type);

  /// True while the remote tutorial window keeps interstitials away from `levelIndex`.
  static bool InTutorialWindow(int levelIndex);

  static void SetCallbackTimeout(float seconds) { s_CallbackTimeout = seconds; }
  static float CallbackTimeout() { return s_CallbackTimeout; }

 private:
  static inline float s_CallbackTimeout = c_DefaultCallbackTimeout;
};
