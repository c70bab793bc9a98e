/// @file Timer: ticks and the stop.
#include "packages/events/Timer.h"

#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Korvan::Events {

Timer::Timer(float interval) : m_Interval(interval > 0.0f ? interval : c_DefaultInterval) {}

void Timer::Start(float duration) {
  m_Running = false;
  m_Elapsed = 0.0;
  m_NextTick = m_Interval;
  m_Duration = std::isfinite(duration) ? duration : 0.0f;
  // Duration is 0 here for infinity and NaN as well, so those also stop at once.
  if (!(m_Duration > 0.0f)) {
    m_Duration = 0.0f;
    stopped.Invoke();
    return;
  }
  m_Running = true;
  m_StartFrame = platform::Time::frameCount;
}

void Timer::Stop() {
  if (!m_Running) return;
  m_Running = false;
  stopped.Invoke();
}

void Timer::Advance(float delta) {
  if (!m_Running || m_StartFrame == platform::Time::frameCount) return;
  if (std::isfinite(delta) && delta > 0.0f) m_Elapsed += delta;
  if (m_Elapsed + platform::Time::c_DueTolerance >= m_Duration) {
    // Cleared before the signal, so a handler may call Start again; returning right after leaves
    // the restarted timer untouched. The final frame raises `stopped` without `ticked`.
    m_Running = false;
    stopped.Invoke();
    return;
  }
  if (m_Elapsed + platform::Time::c_DueTolerance >= m_NextTick) {
    // Goes to the next multiple after the elapsed time, so missed ticks are skipped: at 0.35 with
    // interval 0.1 the next is 0.4.
    m_NextTick = (std::floor((m_Elapsed + platform::Time::c_DueTolerance) / m_Interval) + 1.0) * m_Interval;
    ticked.Invoke();
  }
}

float Timer::ElapsedFraction() const {
  // Also avoids dividing by zero.
  if (!(m_Duration > 0.0f)) return 1.0f;
  return static_cast<float>(std::clamp(m_Elapsed / m_Duration, 0.0, 1.0));
}

}  // namespace Korvan::Events
