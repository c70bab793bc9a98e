/// @file Owns every tween and advances them once per frame.
#pragma once

#include "platform/time/OwnerId.h"
#include "platform/tween/TweenPlugin.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Tween;
class TweenState;

/// The tween runner. The engine calls Update once per frame, after components' Update and the
/// routines; each playing tween advances by Time::deltaTime (or Time::unscaledDeltaTime for
/// unscaled tweens), in creation order.
///
/// A tween created while Update runs (from a tween callback) first moves on the next frame's
/// Update. A killed tween stops at once and its handles read inactive immediately; its memory
/// is freed at the end of the next Update (or by Clear), never while tween code is running.
/// Main thread only.
class TweenManager {
 public:
  static TweenManager& Main();

  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  /// Advances every playing top-level tween by one frame.
  void Update();

  /// Kills every top-level tween (their sequences kill nested ones); with `complete`, each is
  /// first completed (callbacks fire). Returns how many were killed.
  int KillAll(bool complete = false);
  /// Kills the top-level tweens whose target is `target`. Returns how many were killed.
  int Kill(OwnerId target, bool complete = false);
  /// Drops every tween without any callback and restarts the shake seeds: a fresh run.
  void Clear();

  /// Live tweens, nested ones included.
  int ActiveCount() const;

  /// Makes a tween around `plugin`; it plays from the next Update.
  Tween Create(std::unique_ptr<TweenPlugin> plugin);
  /// The record behind a handle, or nullptr once the tween was freed. Killed tweens are still
  /// found until freed (check IsKilled).
  TweenState* Find(std::uint32_t slot, std::uint32_t generation);
  /// The live record behind `tween` (nullptr when dead), for tween makers.
  static TweenState* StateOf(const Tween& tween);

  /// Seeds for shakes, counted from the last Clear: the same run shakes the same way, and
  /// shakes never draw from the global generator that builds levels.
  std::uint32_t NextShakeSeed();

  /// Calls a tween callback from a copy, so a callback that replaces itself keeps running.
  static void Invoke(const std::function<void()>& callback);

  /// Held by every entry point that runs tween code (callbacks, getters, setters): killed tweens
  /// are freed only once no such code is on the stack.
  class BusyScope {
   public:
    BusyScope() { ++Main().m_Busy; }
    ~BusyScope() { --Main().m_Busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
  };

 private:
  TweenManager() = default;

  struct Slot {
    std::uint32_t generation = 1;
    std::unique_ptr<TweenState> state;
  };

  bool CanFree() const { return m_Busy == 0; }
  void FreeKilled();
  template <class Pick>
  int KillWhere(bool complete, Pick pick);

  std::vector<Slot> m_Slots;
  std::vector<std::uint32_t> m_FreeSlots;
  /// Slot indices in creation order: the update order.
  std::vector<std::uint32_t> m_Order;
  bool m_Updating = false;
  int m_Busy = 0;
  std::uint32_t m_ShakeSeeds = 0;
};

}  // namespace platform
