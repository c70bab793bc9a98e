/// @file Frame rate and frame times over the kept history.
#include "platform/debug/stats/FrameStats.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

// The two frames total 0.040 s, so the average is 20 ms and the rate 2 / 0.040 = 50 fps. Averaging
// the single rates of 100 and 33 would give about 67 and hide the slow frame.
TEST(FrameStatsTest, AverageIsFramesOverTheirTotalTime) {
  FrameStats stats;
  EXPECT_EQ(stats.AverageFps(), 0.0f) << "no frames, no rate";
  stats.AddFrame(0.010f);
  stats.AddFrame(0.030f);
  EXPECT_NEAR(stats.AverageFps(), 50.0f, 1e-3f) << "2 frames in 40 ms, not the mean of 100 and 33";
  EXPECT_NEAR(stats.AverageMilliseconds(), 20.0f, 1e-4f);
  EXPECT_NEAR(stats.WorstMilliseconds(), 30.0f, 1e-4f);
}

TEST(FrameStatsTest, HistoryKeepsTheNewestFramesOldestFirst) {
  FrameStats stats;
  stats.AddFrame(1.0f);  // pushed out below
  // Adds frames of 1 ms, 2 ms and so on, exactly as many as the history holds, so the one-second
  // frame is pushed out and each slot's value equals its index plus one.
  for (std::size_t i = 0; i < FrameStats::c_HistorySize; ++i) stats.AddFrame(0.001f * (i + 1));
  ASSERT_EQ(stats.Count(), FrameStats::c_HistorySize);
  EXPECT_NEAR(stats.Milliseconds()[0], 1.0f, 1e-4f);
  EXPECT_NEAR(stats.Milliseconds()[FrameStats::c_HistorySize - 1],
              static_cast<float>(FrameStats::c_HistorySize), 1e-3f);
  EXPECT_LT(stats.WorstMilliseconds(), 1000.0f) << "the one-second frame has left the history";
}

TEST(FrameStatsTest, BadDeltasCountAsZero) {
  FrameStats stats;
  // A NaN added to the total would spoil every average after it, and a negative delta would
  // shorten the total. Both still count as frames, so the average is (0 + 0 + 20) / 3, about 6.67
  // ms.
  stats.AddFrame(std::numeric_limits<float>::quiet_NaN());
  stats.AddFrame(-1.0f);
  stats.AddFrame(0.02f);
  EXPECT_EQ(stats.Count(), 3u);
  EXPECT_NEAR(stats.AverageMilliseconds(), 20.0f / 3.0f, 1e-4f);
}

}  // namespace
}  // namespace platform
