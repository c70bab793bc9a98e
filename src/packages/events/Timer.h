/// @file Timer: a countdown of the time service that ticks at an interval and reports its end.
#pragma once

#include "platform/scene/Signal.h"

#include <cstdint>

namespace Korvan::Events {

/// Runs for a duration of real (unscaled) time, advanced by TimeManager::Tick once a frame.
/// Ticks at most once a frame, when the elapsed time has passed the next multiple of the
/// interval; stops, raising `stopped`, in the first frame the elapsed time reaches the duration.
/// A frame's advance never counts for a timer started during that frame, so a fade started in
/// an update lasts its full duration. Made by TimeManager::CreateTimer.
class Timer {
 public:
  static constexpr float c_DefaultInterval = 0.1f;

  explicit Timer(float interval = c_DefaultInterval);

  /// Starts over for `duration` seconds. A running timer is first stopped without `stopped`;
  /// a duration of 0 or less (or not a number) stops at once, raising `stopped`.
  void Start(float duration);
  /// Stops a running timer and raises `stopped`; nothing when it is not running.
  void Stop();
  /// One frame of `delta` real seconds.
  void Advance(float delta);

  bool IsRunning() const { return m_Running; }
  float Elapsed() const { return static_cast<float>(m_Elapsed); }
  float Duration() const { return m_Duration; }
  /// Elapsed over duration, clamped to [0, 1] (1 for a timer that never ran).
  float ElapsedFraction() const;

  platform::Signal<> ticked;
  platform::Signal<> stopped;

 private:
  float m_Interval;
  float m_Duration = 0.0f;
  // Sums of many frame deltas: kept in double so the ticks fall on the frames they should.
  double m_Elapsed = 0.0;
  double m_NextTick = 0.0;
  std::int64_t m_StartFrame = -1;
  bool m_Running = false;
};

}  // namespace Korvan::Events
