/// @file Which frame and pass each kind of wait resumes in, under time scales 1, 0.4 and 0.
#include "platform/time/RoutineWait.h"

#include "FrameRunner.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These tests start one-wait routines and read from the trace in which frame and pass each one
// resumes. MarkAfter leaves a single mark after whatever wait it is given, so a table can cover
// many waits with one routine. Game-time waits follow Time::timeScale and stand still at 0, while
// real-time waits count the frame's full length. The starting point matters: a routine started in
// frame 1's update counts from that frame, one started before any frame counts from 0.
Routine MarkAfter(FrameRunner* runner, RoutineWait wait) {
  co_await std::move(wait);
  runner->Mark("resumed");
}

using RoutineWaitTest = TimeFixture;

TEST_F(RoutineWaitTest, EachWaitResumesInItsFrameAndPass) {
  struct Case {
    const char* name;
    float timeScale;
    float delta;
    // A factory, so that the wait is made in frame 1, after the clock has been reset and scaled
    // for the case.
    std::function<RoutineWait()> wait;
    const char* resumes;  // nullptr: never within 200 frames
  };
  // The frame numbers follow from the start in frame 1 and 60 frames to a second. Wait(0.5) at
  // scale 1 takes 30 frames and resumes in 31; at 0.4 it needs 0.5 / 0.4 = 1.25 s, 75 frames, and
  // resumes in 76. A wait of 0 still costs one frame, but an Until that is already true resumes in
  // frame 1's own after-update pass.
  const std::vector<Case> cases = {
      {"Wait(0.5) at 1", 1.0f, c_FrameDelta, [] { return Wait(0.5f); }, "f31 after-update resumed"},
      {"Wait(0.5) at 0.4", 0.4f, c_FrameDelta, [] { return Wait(0.5f); },
       "f76 after-update resumed"},
      {"Wait(0.5) at 0", 0.0f, c_FrameDelta, [] { return Wait(0.5f); }, nullptr},
      {"WaitRealtime(0.5) at 0.4", 0.4f, c_FrameDelta, [] { return WaitRealtime(0.5f); },
       "f31 after-update resumed"},
      {"WaitRealtime(0.5) at 0", 0.0f, c_FrameDelta, [] { return WaitRealtime(0.5f); },
       "f31 after-update resumed"},
      {"Wait(0.2) at 25 fps", 1.0f, 0.04f, [] { return Wait(0.2f); }, "f6 after-update resumed"},
      {"Wait(0) at 1", 1.0f, c_FrameDelta, [] { return Wait(0.0f); }, "f2 after-update resumed"},
      {"Wait(0) at 0", 0.0f, c_FrameDelta, [] { return Wait(0.0f); }, "f2 after-update resumed"},
      {"NextFrame at 0", 0.0f, c_FrameDelta, [] { return NextFrame(); }, "f2 after-update resumed"},
      {"NextFixedStep at 1", 1.0f, c_FrameDelta, [] { return NextFixedStep(); },
       "f2 fixed resumed"},
      {"NextFixedStep at 0.4", 0.4f, c_FrameDelta, [] { return NextFixedStep(); },
       "f3 fixed resumed"},
      {"NextFixedStep at 0", 0.0f, c_FrameDelta, [] { return NextFixedStep(); }, nullptr},
      {"EndOfFrame at 0", 0.0f, c_FrameDelta, [] { return EndOfFrame(); }, "f1 end resumed"},
      {"Until frame 5", 1.0f, c_FrameDelta,
       [] { return Until([] { return Time::frameCount >= 5; }); }, "f5 after-update resumed"},
      {"Until already true", 0.0f, c_FrameDelta, [] { return Until([] { return true; }); },
       "f1 after-update resumed"},
  };
  for (const Case& c : cases) {
    Time::Reset();
    // Set after the reset, so the reset cannot undo it.
    Time::timeScale = c.timeScale;
    FrameRunner runner;
    runner.m_OnUpdate = [&] {
      // Starting inside the update puts the start before that frame's after-update pass, so
      // NextFrame has to skip that pass and resume in frame 2.
      if (Time::frameCount == 1) runner.m_Scheduler.Start(1, MarkAfter(&runner, c.wait()));
    };
    // Well past the latest expected resume, frame 76, so an empty trace means the wait is held,
    // not merely slow.
    runner.RunFrames(200, c.delta);
    if (c.resumes) {
      // ElementsAre also fails on a second mark, so each routine must resume exactly once.
      EXPECT_THAT(runner.m_Trace, ElementsAre(c.resumes)) << c.name << ", started in frame 1";
    } else {
      EXPECT_THAT(runner.m_Trace, IsEmpty()) << c.name << " should never resume";
    }
  }
}

Routine WaitBoth(FrameRunner* runner) {
  co_await Wait(1.0f);
  runner->Mark("game second");
}

Routine WaitRealBoth(FrameRunner* runner) {
  co_await WaitRealtime(1.0f);
  runner->Mark("real second");
}

// The pause covers frames 31 to 130. The real second ends inside it, at frame 60; the game second
// keeps its 30 frames of progress and ends at 30 + 100 + 30 = 160.
TEST_F(RoutineWaitTest, PausingHoldsGameWaitsWhereTheyAreAndRealWaitsRunOn) {
  FrameRunner runner;
  runner.m_Scheduler.Start(1, WaitBoth(&runner));
  runner.m_Scheduler.Start(1, WaitRealBoth(&runner));
  runner.RunFrames(30, c_FrameDelta);
  Time::timeScale = 0.0f;
  runner.RunFrames(100, c_FrameDelta);
  Time::timeScale = 1.0f;
  // Ten frames more than the game wait still needs.
  runner.RunFrames(40, c_FrameDelta);
  EXPECT_THAT(runner.m_Trace,
              ElementsAre("f60 after-update real second", "f160 after-update game second"))
      << "30 game frames, 100 paused, then the remaining 30";
}

TEST_F(RoutineWaitTest, ABadWaitLengthIsReportedAndWaitsOneFrame) {
  LogCapture capture;
  FrameRunner runner;
  runner.m_Scheduler.Start(9, MarkAfter(&runner, Wait(-1.0f)));
  // Comparisons with NaN are false, so a plain "less than zero" test would let this length
  // through.
  runner.m_Scheduler.Start(9, MarkAfter(&runner, WaitRealtime(std::nanf(""))));
  runner.m_Scheduler.Start(9, MarkAfter(&runner, Until(nullptr)));
  runner.RunFrames(2, c_FrameDelta);
  // Started before frame 1, so waiting one frame means resuming in frame 1. The second frame shows
  // that none resumes again.
  EXPECT_THAT(runner.m_Trace, ElementsAre("f1 after-update resumed", "f1 after-update resumed",
                                          "f1 after-update resumed"));
  EXPECT_TRUE(capture.Contains(LogLevel::WARNING, "owner 9 waits -1 s"));
  EXPECT_TRUE(capture.Contains(LogLevel::WARNING, "owner 9 waits nan s"));
  EXPECT_TRUE(capture.Contains(LogLevel::WARNING, "owner 9 waits Until an empty condition"));
}

}  // namespace
}  // namespace platform
