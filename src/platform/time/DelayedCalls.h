/// @file Functions called once after a delay in game or real time, bound to an owner.
#pragma once

#include "platform/time/DelayedCallHandle.h"
#include "platform/time/OwnerId.h"
#include "platform/time/TimeMode.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// Calls functions once after a delay. The engine calls Update once per frame, right after
/// RoutineScheduler::ResumeAfterUpdate. A call made with After(owner, s, fn) runs exactly when
/// a routine doing `co_await Wait(s)` (or WaitRealtime) would resume: in the Update of the
/// first later frame whose clock has reached the due time. Calls due in the same Update run in
/// due-time order (the longest overdue first), ties in creation order. Cancel and CancelAll are
/// safe anywhere, including from inside a call; a call that throws is logged as an error and
/// the others still run.
class DelayedCalls {
 public:
  DelayedCalls() = default;
  ~DelayedCalls();
  DelayedCalls(const DelayedCalls&) = delete;
  DelayedCalls& operator=(const DelayedCalls&) = delete;

  /// The queue the engine drives.
  static DelayedCalls& Main();

  /// Calls `fn` once, `seconds` from now on the clock `mode` names. A negative or NaN delay
  /// counts as 0 (next frame); an empty `fn` is refused. Both are reported as warnings.
  DelayedCallHandle After(OwnerId owner, float seconds, std::function<void()> fn,
                          TimeMode mode = TimeMode::GAME);
  void Cancel(const DelayedCallHandle& handle);
  /// Cancels every pending call of `owner` (the owner was disabled or destroyed).
  void CancelAll(OwnerId owner);
  /// Cancels everything (tests, scene teardown).
  void Clear();

  /// Runs the calls that are due; once per frame, after Update.
  void Update();

  std::size_t PendingCount() const;
  std::size_t PendingCount(OwnerId owner) const;

 private:
  /// Drops run and cancelled calls, unless Update is running.
  void Compact();

  std::vector<std::shared_ptr<DelayedCallEntry>> m_Calls;
  bool m_Updating = false;
  bool m_Compacting = false;
};

}  // namespace platform
