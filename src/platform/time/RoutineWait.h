/// @file What a routine can wait for: game or real seconds, the next frame, the next physics
/// step, the end of the frame, or a condition.
#pragma once

#include <functional>

namespace platform {

/// One thing a routine waits for, used as `co_await Wait(0.5f)`. Every wait resumes the
/// routine in one of the scheduler's passes, never in the pass during which it began.
struct RoutineWait {
  enum class Kind { GAME_TIME, REAL_TIME, NEXT_FRAME, FIXED_STEP, END_OF_FRAME, UNTIL };

  Kind m_Kind = Kind::NEXT_FRAME;
  float m_Seconds = 0.0f;
  std::function<bool()> m_Predicate;
};

/// Waits `seconds` of game time (Time::time, scaled): resumes in the after-Update pass of the
/// first later frame whose game time reaches the start time plus `seconds`. Never finishes while
/// the time scale is 0 (unless `seconds` is 0); Wait(0) is NextFrame().
RoutineWait Wait(float seconds);

/// Like Wait, on unscaled time: runs on while the game is paused by a time scale of 0.
RoutineWait WaitRealtime(float seconds);

/// Resumes in the after-Update pass of the next frame.
RoutineWait NextFrame();

/// Resumes right after the next physics step (in the next after-fixed-step pass).
RoutineWait NextFixedStep();

/// Resumes in the next end-of-frame pass: this frame's, unless already inside it.
RoutineWait EndOfFrame();

/// Resumes in the first after-Update pass (this frame's, if waiting began before it) in which
/// `predicate` returns true. The predicate is called once per such pass.
RoutineWait Until(std::function<bool()> predicate);

}  // namespace platform
