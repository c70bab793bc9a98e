/// @file The frame clock: frame time, time scale, fixed steps and the per-frame cap.
#include "platform/time/FrameClock.h"

#include "platform/log/Log.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float c_DefaultFixedDeltaTime = 0.02f;
constexpr float c_DefaultMaximumDeltaTime = 1.0f / 3.0f;

bool IsPositiveFinite(float value) {
  return std::isfinite(value) && value > 0.0f;
}

// The float times are copies of the double ones, which alone accumulate. Run this after every
// change to a double, or readers of the floats see stale times.
void SyncFloats() {
  Time::time = static_cast<float>(Time::timeAsDouble);
  Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
  Time::fixedTime = static_cast<float>(Time::fixedTimeAsDouble);
  Time::realtimeSinceStartup = static_cast<float>(Time::realtimeSinceStartupAsDouble);
}

}  // namespace

// A good value clears the memory, so a later bad one is reported again, even if it equals the one
// reported before.
float FrameClock::FrameDelta(float unscaledDelta) {
  if (std::isfinite(unscaledDelta) && unscaledDelta >= 0.0f) {
    Time::s_BadFrameDelta.Clear();
    return unscaledDelta;
  }
  if (Time::s_BadFrameDelta.ShouldReport(unscaledDelta)) {
    Log::Warning("Frame delta {} s is not a finite non-negative time; the frame counts as 0 s",
                 unscaledDelta);
  }
  return 0.0f;
}

// Zero is a valid scale, meaning paused, and passes without a warning.
float FrameClock::EffectiveTimeScale() {
  const float scale = Time::timeScale;
  if (std::isfinite(scale) && scale >= 0.0f) {
    Time::s_BadTimeScale.Clear();
    return scale;
  }
  if (Time::s_BadTimeScale.ShouldReport(scale)) {
    Log::Warning("Time::timeScale {} is not a finite non-negative number; game time stands still",
                 scale);
  }
  return 0.0f;
}

// The step must be above zero: with a zero step NextFixedStep would never move fixed time forward
// and its loop would not end.
double FrameClock::FixedStepLength() {
  const float step = Time::fixedDeltaTime;
  if (IsPositiveFinite(step)) {
    Time::s_BadFixedDeltaTime.Clear();
    return step;
  }
  if (Time::s_BadFixedDeltaTime.ShouldReport(step)) {
    Log::Warning("Time::fixedDeltaTime {} is not a positive time; fixed steps use {} s", step,
                 c_DefaultFixedDeltaTime);
  }
  return c_DefaultFixedDeltaTime;
}

double FrameClock::MaximumFrameTime() {
  const float cap = Time::maximumDeltaTime;
  if (IsPositiveFinite(cap)) {
    Time::s_BadMaximumDeltaTime.Clear();
    return cap;
  }
  if (Time::s_BadMaximumDeltaTime.ShouldReport(cap)) {
    Log::Warning("Time::maximumDeltaTime {} is not a positive time; frames are capped at {} s", cap,
                 c_DefaultMaximumDeltaTime);
  }
  return c_DefaultMaximumDeltaTime;
}

void FrameClock::DropUnreachableBacklog() {
  // Physics that fell far behind (a long hitch, a resumed app) skips ahead rather than running
  // a burst of steps that would make the next frame late too.
  const double backlog = std::max(MaximumFrameTime(), FixedStepLength());
  // With game time 10, fixed time 9 and a backlog of 1/3 s, fixed time jumps to about 9.667.
  if (Time::timeAsDouble - Time::fixedTimeAsDouble > backlog) {
    Time::fixedTimeAsDouble = Time::timeAsDouble - backlog;
  }
}

void FrameClock::BeginFrame(float unscaledDelta) {
  // Must come first: if a step is still open, timeAsDouble holds the step's time, and the new
  // delta would be added to that instead of the frame's time.
  EndFixedSteps();
  const float delta = FrameDelta(unscaledDelta);
  const float scale = EffectiveTimeScale();
  // The cap applies after scaling and to game time only: 0.25 s at scale 2 gives 0.5 s, cut to 1/3
  // s by the default cap, while unscaled time advances the full 0.25 s.
  const double scaled = std::min(static_cast<double>(delta) * scale, MaximumFrameTime());

  Time::frameCount += 1;
  Time::unscaledDeltaTime = delta;
  Time::unscaledTimeAsDouble += delta;
  Time::realtimeSinceStartupAsDouble += delta;
  Time::deltaTime = static_cast<float>(scaled);
  Time::timeAsDouble += scaled;
  DropUnreachableBacklog();
  SyncFloats();

  // Fixed steps overwrite the public time and delta, so the frame's values are kept here for
  // EndFixedSteps to restore.
  Time::s_FrameTime = Time::timeAsDouble;
  Time::s_FrameDeltaTime = Time::deltaTime;
  Time::s_FrameTimeScale = scale;
}

bool FrameClock::NextFixedStep() {
  const double step = FixedStepLength();
  // Compares with the saved frame time, since timeAsDouble was overwritten by the previous step.
  // From fixed time 0 with a 0.02 s step and frame time 0.05, steps reach 0.02 and 0.04; 0.06 is
  // too far, so 0.01 s waits for a later frame.
  const bool due = Time::fixedTimeAsDouble + step <= Time::s_FrameTime + Time::c_DueTolerance;
  // Uses the scale captured by BeginFrame, so a pause set during a step takes effect from the next
  // frame.
  if (Time::s_FrameTimeScale == 0.0f || !due) {
    EndFixedSteps();
    return false;
  }
  Time::fixedTimeAsDouble += step;
  Time::timeAsDouble = Time::fixedTimeAsDouble;
  Time::deltaTime = static_cast<float>(step);
  Time::inFixedTimeStep = true;
  SyncFloats();
  return true;
}

void FrameClock::EndFixedSteps() {
  if (!Time::inFixedTimeStep) return;
  Time::inFixedTimeStep = false;
  Time::timeAsDouble = Time::s_FrameTime;
  Time::deltaTime = Time::s_FrameDeltaTime;
  SyncFloats();
}

}  // namespace platform
