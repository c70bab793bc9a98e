/// @file Delayed calls in game and unscaled time, their order, cancelling and failures.
#include "platform/time/DelayedCalls.h"

#include "FrameRunner.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DelayedCallsTest : public TimeFixture {
 protected:
  /// A call that marks `label` in the trace.
  std::function<void()> Marker(std::string label) {
    return [this, label] { m_Runner.Mark(label); };
  }

  FrameRunner m_Runner;
};

TEST_F(DelayedCallsTest, CallsRunWhenTheirClockReachesTheDelay) {
  struct Case {
    const char* name;
    float timeScale;
    float delta;
    TimeMode mode;
    float seconds;
    const char* runs;  // nullptr: never within 200 frames
  };
  // The call is made in frame 1, after that frame's time has advanced. At 60 fps 0.5 s is 30 more
  // frames, so frame 31; at scale 0.4 each frame adds 0.4/60 s, so 75 more and frame 76; 0.2 s at
  // 0.04 s a frame is 5 more, so frame 6. A zero delay waits for frame 2: a call does not run in
  // the frame that made it, even though the queue is updated later in that frame.
  const std::vector<Case> cases = {
      {"game 0.5 s at 1", 1.0f, c_FrameDelta, TimeMode::GAME, 0.5f, "f31 after-update call"},
      {"game 0.5 s at 0.4", 0.4f, c_FrameDelta, TimeMode::GAME, 0.5f, "f76 after-update call"},
      {"game 0.5 s at 0", 0.0f, c_FrameDelta, TimeMode::GAME, 0.5f, nullptr},
      {"unscaled 0.5 s at 0.4", 0.4f, c_FrameDelta, TimeMode::UNSCALED, 0.5f,
       "f31 after-update call"},
      {"unscaled 0.5 s at 0", 0.0f, c_FrameDelta, TimeMode::UNSCALED, 0.5f,
       "f31 after-update call"},
      {"game 0.2 s at 25 fps", 1.0f, 0.04f, TimeMode::GAME, 0.2f, "f6 after-update call"},
      {"game 0 s at 0", 0.0f, c_FrameDelta, TimeMode::GAME, 0.0f, "f2 after-update call"},
  };
  for (const Case& c : cases) {
    // Puts the frame count back to zero so the hook below fires once per case. The scale must be
    // set afterwards, as Reset returns it to 1.
    Time::Reset();
    Time::timeScale = c.timeScale;
    m_Runner.m_Trace.clear();
    m_Runner.m_OnUpdate = [&] {
      if (Time::frameCount == 1) m_Runner.m_Calls.After(1, c.seconds, Marker("call"), c.mode);
    };
    m_Runner.RunFrames(200, c.delta);
    if (c.runs) {
      EXPECT_THAT(m_Runner.m_Trace, ElementsAre(c.runs)) << c.name << ", made in frame 1";
    } else {
      EXPECT_THAT(m_Runner.m_Trace, IsEmpty()) << c.name << " should never run";
    }
    m_Runner.m_Calls.Clear();
  }
}

TEST_F(DelayedCallsTest, CallsDueTogetherRunInDueOrderThenCreationOrder) {
  DelayedCalls& calls = m_Runner.m_Calls;
  calls.After(1, 0.3f, Marker("0.3"));
  calls.After(2, 0.1f, Marker("0.1 first"));
  calls.After(1, 0.2f, Marker("0.2"));
  calls.After(3, 0.1f, Marker("0.1 second"));
  calls.After(1, 0.05f, Marker("unscaled 0.05"), TimeMode::UNSCALED);
  // At 0.3 s the frame stays under the 1/3 s cap on game time, so all five calls are due in it,
  // the 0.3 one exactly. The unscaled call is sorted among the game-time ones, and owner ids play
  // no part in the order.
  m_Runner.RunFrame(0.3f);
  EXPECT_THAT(
      m_Runner.m_Trace,
      ElementsAre("f1 after-update unscaled 0.05", "f1 after-update 0.1 first",
                  "f1 after-update 0.1 second", "f1 after-update 0.2", "f1 after-update 0.3"));
  EXPECT_EQ(calls.PendingCount(), 0u);
}

TEST_F(DelayedCallsTest, CancelAllDropsOneOwnersCallsOnly) {
  DelayedCalls& calls = m_Runner.m_Calls;
  const DelayedCallHandle mine = calls.After(7, 0.1f, Marker("mine"));
  calls.After(7, 0.2f, Marker("mine, unscaled"), TimeMode::UNSCALED);
  const DelayedCallHandle theirs = calls.After(8, 0.1f, Marker("theirs"));
  EXPECT_EQ(calls.PendingCount(7), 2u);
  calls.CancelAll(7);
  EXPECT_FALSE(mine.IsPending());
  EXPECT_TRUE(theirs.IsPending());
  EXPECT_EQ(calls.PendingCount(7), 0u);
  EXPECT_EQ(calls.PendingCount(), 1u);
  m_Runner.RunFrames(20, c_FrameDelta);
  // Made before the first frame, at time 0, so 0.1 s is reached in frame 6.
  EXPECT_THAT(m_Runner.m_Trace, ElementsAre("f6 after-update theirs"));
  EXPECT_FALSE(theirs.IsPending()) << "a call that ran is no longer pending";
}

TEST_F(DelayedCallsTest, ACallCanCancelAndScheduleOthers) {
  DelayedCalls& calls = m_Runner.m_Calls;
  DelayedCallHandle later;
  calls.After(1, 0.1f, [&] {
    m_Runner.Mark("first");
    // The call it cancels is due in this same pass, so being due is not enough for a call to run.
    // The zero-delay call added next waits for the following frame.
    calls.Cancel(later);
    calls.After(1, 0.0f, Marker("scheduled inside"));
  });
  later = calls.After(2, 0.1f, Marker("cancelled before it ran"));
  calls.After(3, 0.1f, [&] {
    m_Runner.Mark("third");
    // Owner 3's only call is the one running now, so cancelling has to cope with a call in
    // mid-run.
    calls.CancelAll(3);
  });
  m_Runner.RunFrames(3, 0.1f);
  EXPECT_THAT(m_Runner.m_Trace, ElementsAre("f1 after-update first", "f1 after-update third",
                                            "f2 after-update scheduled inside"));
  EXPECT_EQ(calls.PendingCount(), 0u);
}

TEST_F(DelayedCallsTest, AFailingCallIsLoggedAndTheOthersStillRun) {
  LogCapture capture;
  m_Runner.m_Calls.After(11, 0.0f, [] { throw std::runtime_error("lost link"); });
  // Not a std::exception, so there is no message to log and only the owner can be checked; it must
  // be caught all the same.
  m_Runner.m_Calls.After(12, 0.0f, [] { throw 3; });
  m_Runner.m_Calls.After(13, 0.0f, Marker("still runs"));
  EXPECT_NO_THROW(m_Runner.RunFrame(c_FrameDelta));
  EXPECT_THAT(m_Runner.m_Trace, ElementsAre("f1 after-update still runs"));
  EXPECT_TRUE(capture.Contains(LogLevel::ERROR, "owner 11 failed with an exception: lost link"));
  EXPECT_TRUE(capture.Contains(LogLevel::ERROR, "owner 12"));
}

TEST_F(DelayedCallsTest, BadRequestsAreReportedWithASafeOutcome) {
  LogCapture capture;
  const DelayedCallHandle empty = m_Runner.m_Calls.After(5, 1.0f, nullptr);
  EXPECT_FALSE(empty.IsPending());
  EXPECT_TRUE(capture.Contains(LogLevel::WARNING, "owner 5 has no function"));
  // A negative delay is reported, but the call is kept and runs on the next update, as with no
  // delay.
  m_Runner.m_Calls.After(5, -2.0f, Marker("negative delay"));
  EXPECT_TRUE(capture.Contains(LogLevel::WARNING, "owner 5 waits -2 s"));
  m_Runner.m_Calls.Cancel(DelayedCallHandle{});
  m_Runner.RunFrame(c_FrameDelta);
  EXPECT_THAT(m_Runner.m_Trace, ElementsAre("f1 after-update negative delay"));
}

TEST_F(DelayedCallsTest, AHandleFromAnotherQueueCancelsNothingHere) {
  DelayedCalls other;
  const DelayedCallHandle there = other.After(1, 1.0f, [] {});
  m_Runner.m_Calls.Cancel(there);
  EXPECT_TRUE(there.IsPending());
  EXPECT_EQ(&DelayedCalls::Main(), &DelayedCalls::Main());
}

}  // namespace
}  // namespace platform
