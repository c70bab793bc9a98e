/// @file Runs started routines and resumes them in the frame's passes.
#pragma once

#include "platform/time/OwnerId.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"
#include "platform/time/RoutineWait.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

struct RoutineState;

/// Owns every started routine and resumes each in the pass its wait names. The engine calls
/// the passes in frame order: ResumeAfterFixedStep after each physics step, ResumeAfterUpdate
/// after every Update (time, frame and Until waits), ResumeEndOfFrame after LateUpdate.
///
/// Within a pass, routines resume in the order they were started. A wait that begins during a
/// pass (a routine started there, or one that waits again) is never served by that same pass.
/// Stop, StopAll and Clear are safe anywhere, including from inside the routine they stop: the
/// routine counts as stopped at once, runs on only to its next wait (where it stays
/// suspended), and its coroutine frames are destroyed once no routine is running. An
/// exception that escapes a routine is logged as an error with the owner id and ends it; it
/// never leaves Start or a pass.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// The scheduler the engine drives.
  static RoutineScheduler& Main();

  /// Starts `routine` for `owner` and runs it up to its first wait before returning.
  RoutineHandle Start(OwnerId owner, Routine routine);
  void Stop(const RoutineHandle& handle);
  /// Stops every routine of `owner` (the owner was disabled or destroyed).
  void StopAll(OwnerId owner);
  /// Stops everything (tests, scene teardown).
  void Clear();

  /// Routines started and not yet finished or stopped.
  std::size_t RunningCount() const;
  std::size_t RunningCount(OwnerId owner) const;

  /// Resumes routines waiting for NextFixedStep(); called after each physics step.
  void ResumeAfterFixedStep();
  /// Resumes routines whose Wait, WaitRealtime, NextFrame or Until is over; called after Update.
  void ResumeAfterUpdate();
  /// Resumes routines waiting for EndOfFrame(); called after LateUpdate.
  void ResumeEndOfFrame();

 private:
  friend class RoutineWaitAwaiter;

  enum class Pass { AFTER_FIXED_STEP, AFTER_UPDATE, END_OF_FRAME };

  /// Keeps coroutine frames alive while anything of this scheduler runs.
  class BusyScope;

  /// Records the wait `routine` begins at `at`.
  void Suspend(RoutineState& routine, RoutineWait&& wait, std::coroutine_handle<> at);
  void RunPass(Pass pass);
  bool IsDue(RoutineState& routine, Pass pass, std::uint64_t passStamp) const;
  bool PredicateHolds(RoutineState& routine) const;
  void Resume(RoutineState& routine);
  /// Destroys the frames of finished and stopped routines, unless something is running.
  void Collect();

  std::vector<std::shared_ptr<RoutineState>> m_Routines;
  std::uint64_t m_NextStamp = 1;
  int m_Busy = 0;
};

}  // namespace platform
