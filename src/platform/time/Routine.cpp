/// @file Routine ownership, child routines and what ends a routine early.
#include "platform/time/Routine.h"

#include "platform/log/Log.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/RoutineState.h"

#include <cassert>

namespace platform {

Routine::Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (m_Handle) m_Handle.destroy();
    m_Handle = std::exchange(other.m_Handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (m_Handle) m_Handle.destroy();
}

Routine::Handle Routine::Release() {
  return std::exchange(m_Handle, {});
}

void RoutineState::LogCurrentException(const char* where) const {
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Error("Routine of owner {} ended by an exception {}: {}", m_Owner, where, error.what());
  } catch (...) {
    Log::Error("Routine of owner {} ended by an exception {} (not a std::exception)", m_Owner,
               where);
  }
}

void Routine::promise_type::unhandled_exception() noexcept {
  assert(m_State != nullptr);
  // A child hands its exception to the parent, which may catch it; a stopped chain's parent
  // never resumes, so the exception is reported here.
  if (m_Continuation && !m_State->m_Stopped) {
    m_Exception = std::current_exception();
    return;
  }
  m_State->LogCurrentException("in its body");
}

void RoutineWaitAwaiter::await_suspend(Routine::Handle routine) noexcept {
  RoutineState* state = routine.promise().m_State;
  assert(state != nullptr && "a Routine runs only when started on a scheduler");
  // A stopped routine just stays suspended until the scheduler destroys it.
  if (!state->m_Stopped) state->m_Scheduler->Suspend(*state, std::move(m_Wait), routine);
}

bool RoutineChildAwaiter::await_ready() const noexcept {
  // An empty child counts as already finished.
  return !m_Child;
}

std::coroutine_handle<> RoutineChildAwaiter::await_suspend(Routine::Handle parent) noexcept {
  Routine::promise_type& child = m_Child.m_Handle.promise();
  child.m_State = parent.promise().m_State;
  child.m_Continuation = parent;
  if (child.m_State->m_Stopped) return std::noop_coroutine();
  return m_Child.m_Handle;
}

void RoutineChildAwaiter::await_resume() {
  if (!m_Child) return;
  if (std::exception_ptr error = std::exchange(m_Child.m_Handle.promise().m_Exception, {})) {
    std::rethrow_exception(error);
  }
}

std::coroutine_handle<> RoutineFinalAwaiter::await_suspend(Routine::Handle routine) noexcept {
  const Routine::promise_type& promise = routine.promise();
  if (promise.m_Continuation && !promise.m_State->m_Stopped) return promise.m_Continuation;
  return std::noop_coroutine();
}

}  // namespace platform
