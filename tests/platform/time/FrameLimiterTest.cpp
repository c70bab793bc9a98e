/// @file Frame pacing: how long the limiter sleeps for a given frame end.
#include "platform/time/FrameLimiter.h"

#include <gtest/gtest.h>

#include <chrono>

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = FrameLimiter::Clock;

TEST(FrameLimiterTest, SleepsOutTheRestOfEachFramePeriod) {
  FrameLimiter limiter;
  const Clock::time_point start{};
  EXPECT_EQ(limiter.Pace(start, 50), Clock::duration::zero()) << "the first frame never waits";
  EXPECT_EQ(limiter.Pace(start + 5ms, 50), 15ms) << "a 5 ms frame at 50 fps waits 15 ms";
  // The waits aim at multiples of 20 ms from the first frame, so this one ends at 40 ms: 40 - 21 =
  // 19.
  EXPECT_EQ(limiter.Pace(start + 21ms, 50), 19ms)
      << "the schedule is kept: a sleep that overshot by 1 ms shortens the next wait";
}

TEST(FrameLimiterTest, LateFramesCatchUpOnceThenRestartTheSchedule) {
  FrameLimiter limiter;
  const Clock::time_point start{};
  limiter.Pace(start, 50);  // next frame at 20 ms
  EXPECT_EQ(limiter.Pace(start + 30ms, 50), Clock::duration::zero()) << "10 ms late: no wait";
  EXPECT_EQ(limiter.Pace(start + 35ms, 50), 5ms) << "back on the 20 ms grid at 40 ms";
  // The frame was due at 60 ms and is many periods late, so the next is due at 520 ms, which gives
  // the 15 ms wait below.
  EXPECT_EQ(limiter.Pace(start + 500ms, 50), Clock::duration::zero());
  EXPECT_EQ(limiter.Pace(start + 505ms, 50), 15ms)
      << "after a long stall the schedule restarts from the stall instead of bursting";
}

TEST(FrameLimiterTest, UnlimitedRatesNeverWait) {
  FrameLimiter limiter;
  const Clock::time_point start{};
  // Zero and negative rates both mean no limit.
  for (int rate : {-1, 0}) {
    EXPECT_EQ(limiter.Pace(start, rate), Clock::duration::zero()) << "rate " << rate;
    EXPECT_EQ(limiter.Pace(start + 1ms, rate), Clock::duration::zero()) << "rate " << rate;
  }
  // The earlier unlimited frames leave no schedule behind: this frame sets the next one at 12 ms,
  // 10 ms later, so at 3 ms the wait is 9 ms.
  limiter.Pace(start + 2ms, 100);
  EXPECT_EQ(limiter.Pace(start + 3ms, 100), 9ms) << "a rate set later starts a fresh schedule";
}

}  // namespace
}  // namespace platform
