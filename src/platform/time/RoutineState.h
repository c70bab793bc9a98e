/// @file What the scheduler knows about one started routine: owner, wait, stop state.
#pragma once

#include "platform/time/OwnerId.h"
#include "platform/time/RoutineWait.h"

#include <coroutine>
#include <cstdint>
#include <functional>

namespace platform {

class RoutineScheduler;

/// One started routine (with all its children), shared by the scheduler and its handles.
struct RoutineState {
  RoutineScheduler* m_Scheduler = nullptr;
  OwnerId m_Owner = c_NoOwner;
  /// The started coroutine; destroying it destroys every child it awaits.
  std::coroutine_handle<> m_Root;
  /// The innermost coroutine of the chain, where the current wait began.
  std::coroutine_handle<> m_ResumePoint;

  bool m_Waiting = false;
  RoutineWait::Kind m_Kind = RoutineWait::Kind::NEXT_FRAME;
  /// Game or unscaled time at which a timed wait is over.
  double m_Due = 0.0;
  /// Frame in which the wait began: frame and time waits resume in a later frame only.
  std::int64_t m_Frame = 0;
  /// Order of the wait's start among the scheduler's waits and passes.
  std::uint64_t m_Stamp = 0;
  std::function<bool()> m_Predicate;

  bool m_Stopped = false;
  bool m_Finished = false;

  bool IsRunning() const { return !m_Stopped && !m_Finished; }

  /// Logs the exception being handled as having ended this routine.
  void LogCurrentException(const char* where) const;
};

}  // namespace platform
