/// @file Default values of the frame clock.
#include "platform/time/Time.h"

namespace platform {

// Restores the public clock values together with the private frame copies and bad-value memories,
// so nothing carries over from an earlier run. The numbers repeat the initialisers in Time.h, so a
// default must be changed in both places.
void Time::Reset() {
  time = 0.0f;
  timeAsDouble = 0.0;
  unscaledTime = 0.0f;
  unscaledTimeAsDouble = 0.0;
  deltaTime = 0.0f;
  unscaledDeltaTime = 0.0f;
  fixedTime = 0.0f;
  fixedTimeAsDouble = 0.0;
  fixedDeltaTime = 0.02f;
  timeScale = 1.0f;
  maximumDeltaTime = 1.0f / 3.0f;
  frameCount = 0;
  targetFrameRate = -1;
  inFixedTimeStep = false;
  realtimeSinceStartup = 0.0f;
  realtimeSinceStartupAsDouble = 0.0;

  s_FrameTime = 0.0;
  s_FrameDeltaTime = 0.0f;
  s_FrameTimeScale = 1.0f;
  s_BadTimeScale.Clear();
  s_BadFrameDelta.Clear();
  s_BadFixedDeltaTime.Clear();
  s_BadMaximumDeltaTime.Clear();
}

}  // namespace platform
