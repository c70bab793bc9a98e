/// @file Frame pacing on the steady clock.
#include "platform/time/FrameLimiter.h"

#include "platform/time/Time.h"

#include <thread>

namespace platform {

void FrameLimiter::WaitForNextFrame() {
  const Clock::duration sleep = Pace(Clock::now(), Time::targetFrameRate);
  if (sleep > Clock::duration::zero()) std::this_thread::sleep_for(sleep);
}

FrameLimiter::Clock::duration FrameLimiter::Pace(Clock::time_point now, int targetFrameRate) {
  // Forgetting the schedule here makes pacing start afresh from the current time once a limit is
  // set again.
  if (targetFrameRate <= 0) {
    m_HasSchedule = false;
    return Clock::duration::zero();
  }
  const auto period =
      std::chrono::round<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
  // Restarting when over one period late avoids a burst of unslept frames. At 50 frames per
  // second, 15 ms late keeps the 20 ms schedule; 25 ms late restarts it.
  if (!m_HasSchedule || now > m_NextFrame + period) m_NextFrame = now;
  m_HasSchedule = true;
  const Clock::time_point start = m_NextFrame;
  m_NextFrame = start + period;
  return start > now ? start - now : Clock::duration::zero();
}

}  // namespace platform
