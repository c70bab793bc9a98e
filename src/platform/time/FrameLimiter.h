/// @file Keeps a live loop from running faster than Time::targetFrameRate.
#pragma once

#include <chrono>

namespace platform {

/// Paces the live loop to Time::targetFrameRate by sleeping at the end of each frame.
/// Frames follow a fixed schedule (one period apart), so short sleeps that overshoot do not
/// lower the rate; a frame more than one period late restarts the schedule instead of
/// catching up with a burst. Headless runs do not use it.
class FrameLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  /// Sleeps until the next frame may start (returns at once when the rate is unlimited).
  void WaitForNextFrame();

  /// How long to sleep when a frame ends at `now`, for `targetFrameRate` (-1 or 0: unlimited);
  /// moves the schedule on by one frame.
  Clock::duration Pace(Clock::time_point now, int targetFrameRate);

 private:
  Clock::time_point m_NextFrame{};
  bool m_HasSchedule = false;
};

}  // namespace platform
