/*
 * Checks that a capture records formatted messages under their level while it lives, and that a
 * later one starts empty.
 */
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace platform {

TEST(LogTest, CaptureSeesEachLevelAndStopsWhenDestroyed) {
  // The console switch is shared state, so it is turned back on at the end; capturing works
  // without it.
  Log::SetConsoleEnabled(false);
  {
    LogCapture capture;
    Log::Info("hello {}", 1);
    Log::Warning("careful {}", "now");
    Log::Error("broken {:.1f}", 2.5);
    EXPECT_TRUE(capture.Contains(LogLevel::INFO, "hello 1"));
    EXPECT_TRUE(capture.Contains(LogLevel::WARNING, "careful now"));
    EXPECT_TRUE(capture.Contains(LogLevel::ERROR, "broken 2.5"));
    EXPECT_FALSE(capture.Contains(LogLevel::ERROR, "hello"));
    EXPECT_EQ(capture.Count(LogLevel::INFO), 1);
  }
  LogCapture later;
  Log::Info("after");
  // One line, not four: the messages logged before this capture existed are absent.
  EXPECT_EQ(later.Lines().size(), 1u);
  Log::SetConsoleEnabled(true);
}

}  // namespace platform
