/// @file The wait makers routines await.
#include "platform/time/RoutineWait.h"

#include <utility>

namespace platform {

// Builds the plain values a routine awaits: each maker sets the kind, plus the seconds or
// predicate that kind uses. Nothing is checked here; the scheduler's Suspend handles negative
// seconds and empty predicates.
RoutineWait Wait(float seconds) {
  return {RoutineWait::Kind::GAME_TIME, seconds, {}};
}

RoutineWait WaitRealtime(float seconds) {
  return {RoutineWait::Kind::REAL_TIME, seconds, {}};
}

RoutineWait NextFrame() {
  return {RoutineWait::Kind::NEXT_FRAME, 0.0f, {}};
}

RoutineWait NextFixedStep() {
  return {RoutineWait::Kind::FIXED_STEP, 0.0f, {}};
}

RoutineWait EndOfFrame() {
  return {RoutineWait::Kind::END_OF_FRAME, 0.0f, {}};
}

RoutineWait Until(std::function<bool()> predicate) {
  return {RoutineWait::Kind::UNTIL, 0.0f, std::move(predicate)};
}

}  // namespace platform
