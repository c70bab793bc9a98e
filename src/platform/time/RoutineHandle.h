/// @file A weak reference to a started routine, for asking whether it runs and stopping it.
#pragma once

#include <memory>

namespace platform {

struct RoutineState;

/// Refers to a started routine without keeping it alive; copies refer to the same routine.
/// A default handle refers to none.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  /// True until the routine finishes, fails or is stopped.
  bool IsRunning() const;

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_State(std::move(state)) {}

  std::weak_ptr<RoutineState> m_State;
};

}  // namespace platform
