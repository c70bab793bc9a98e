/// @file The coroutine type of timed sequences: `Routine Blink() { co_await Wait(0.5f); }`.
#pragma once

#include "platform/time/RoutineWait.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace platform {

struct RoutineState;

/// A timed sequence written as a C++20 coroutine. Calling a routine function only creates it;
/// RoutineScheduler::Start runs it (synchronously up to its first wait), or another routine
/// awaits it as a child: `co_await Fall(3);` runs the child at once and resumes the parent when
/// the child finishes. Stopping a routine stops its children with it. A Routine awaited or
/// started is consumed; one never started is destroyed with its owner object. A routine's
/// parameters are copied into its frame, but a lambda's captures are not: a routine written as
/// a lambda must not capture what it uses after its first wait.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  /// False for a default-made or consumed routine.
  explicit operator bool() const { return static_cast<bool>(m_Handle); }

  /// Gives up ownership of the coroutine (the scheduler takes it over).
  Handle Release();

 private:
  friend class RoutineChildAwaiter;
  explicit Routine(Handle handle) : m_Handle(handle) {}

  Handle m_Handle;
};

/// Suspends a routine on one RoutineWait until the scheduler resumes it.
class RoutineWaitAwaiter {
 public:
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) noexcept;
  void await_resume() const noexcept {}

  RoutineWait m_Wait;
};

/// Runs a child routine inside its parent; rethrows the child's exception in the parent.
class RoutineChildAwaiter {
 public:
  bool await_ready() const noexcept;
  std::coroutine_handle<> await_suspend(Routine::Handle parent) noexcept;
  void await_resume();

  Routine m_Child;
};

/// Hands control back to the parent (a child) or to the scheduler (a started routine).
class RoutineFinalAwaiter {
 public:
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(Routine::Handle routine) noexcept;
  void await_resume() const noexcept {}
};

/// The coroutine promise of Routine. Only RoutineWait and child Routines can be awaited.
class Routine::promise_type {
 public:
  Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  RoutineFinalAwaiter final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  void unhandled_exception() noexcept;

  RoutineWaitAwaiter await_transform(RoutineWait wait) noexcept { return {std::move(wait)}; }
  RoutineChildAwaiter await_transform(Routine&& child) noexcept { return {std::move(child)}; }

  /// The started routine this coroutine belongs to (set when it starts running).
  RoutineState* m_State = nullptr;
  /// The parent that awaits this routine; empty for a started routine.
  std::coroutine_handle<> m_Continuation;
  /// An exception that ended this child, handed to the parent.
  std::exception_ptr m_Exception;
};

}  // namespace platform
