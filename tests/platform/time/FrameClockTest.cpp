/// @file Fixed steps per frame, the per-frame cap, frame values during and after steps.
#include "platform/time/FrameClock.h"

#include "FrameRunner.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr float c_NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float c_Infinity = std::numeric_limits<float>::infinity();

// Runs whole frames in the order the clock needs: BeginFrame, then NextFixedStep until it returns
// false. Game time left over is kept between frames, so successive calls on one clock continue
// each other.
int CountSteps(FrameClock& clock, float delta, int frames) {
  int steps = 0;
  for (int i = 0; i < frames; ++i) {
    clock.BeginFrame(delta);
    while (clock.NextFixedStep()) ++steps;
  }
  return steps;
}

using FrameClockTest = TimeFixture;

TEST_F(FrameClockTest, FixedStepsFollowScaledTimeUpToThePerFrameCap) {
  struct Case {
    const char* name;
    float delta;
    float timeScale;
    int frames;
    int steps;
  };
  // At the default step of 0.02 s, one second of game time holds 50 steps, however the frames
  // divide it. A frame's game time is capped at 1/3 s, which holds 16 whole steps, so three huge
  // frames run 48 steps and not the 50 that fit in their one second. Negative or non-finite input
  // counts as no time.
  const std::vector<Case> cases = {
      {"60 fps for one second", c_FrameDelta, 1.0f, 60, 50},
      {"60 fps for six frames", c_FrameDelta, 1.0f, 6, 5},
      {"frame equal to a step", 0.02f, 1.0f, 10, 10},
      {"two frames per step", 0.01f, 1.0f, 10, 5},
      {"30 fps", 1.0f / 30.0f, 1.0f, 30, 50},
      {"half speed", c_FrameDelta, 0.5f, 120, 50},
      {"slow motion 0.4", c_FrameDelta, 0.4f, 150, 50},
      {"double speed", c_FrameDelta, 2.0f, 30, 50},
      {"paused", c_FrameDelta, 0.0f, 100, 0},
      {"huge delta, one frame", 10.0f, 1.0f, 1, 16},
      {"huge delta, three frames", 10.0f, 1.0f, 3, 48},
      {"time scale past the cap", c_FrameDelta, 100.0f, 2, 32},
      {"no time passes", 0.0f, 1.0f, 10, 0},
      {"negative delta", -0.5f, 1.0f, 10, 0},
      {"NaN delta", c_NaN, 1.0f, 10, 0},
      {"infinite delta", c_Infinity, 1.0f, 10, 0},
      {"negative time scale", c_FrameDelta, -1.0f, 60, 0},
      {"NaN time scale", c_FrameDelta, c_NaN, 60, 0},
  };
  for (const Case& c : cases) {
    Time::Reset();
    Time::timeScale = c.timeScale;
    FrameClock clock;
    EXPECT_EQ(CountSteps(clock, c.delta, c.frames), c.steps)
        << c.name << ": delta " << c.delta << " s at time scale " << c.timeScale << " over "
        << c.frames << " frames should give " << c.steps << " fixed steps";
  }
}

TEST_F(FrameClockTest, StepsAtSixtyFramesASecondFallOnTheFramesThatCrossAStep) {
  FrameClock clock;
  std::vector<int> perFrame;
  // Frame 1 ends at 0.0167 s, before the first step at 0.02 s. Frame 6 ends at 0.1 s, right on the
  // fifth step, so frame 7 at 0.1167 s has nothing to run until 0.12 s.
  for (int frame = 0; frame < 12; ++frame) perFrame.push_back(CountSteps(clock, c_FrameDelta, 1));
  EXPECT_EQ(perFrame, (std::vector<int>{0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1}))
      << "steps end at 0.02, 0.04, ... so frame n runs one step unless n is 6k+1";
}

TEST_F(FrameClockTest, FixedStepsReadStepTimeAndUpdateReadsFrameTime) {
  Time::timeScale = 0.5f;
  FrameClock clock;
  clock.BeginFrame(0.1f);  // 0.05 s of game time: two steps
  EXPECT_FLOAT_EQ(Time::deltaTime, 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.1f);
  EXPECT_EQ(Time::frameCount, 1);

  std::vector<float> stepTimes;
  // The loop has to run until NextFixedStep returns false, because that last call also leaves step
  // mode and puts the frame's own time and deltaTime back.
  while (clock.NextFixedStep()) {
    EXPECT_TRUE(Time::inFixedTimeStep);
    EXPECT_FLOAT_EQ(Time::deltaTime, Time::fixedDeltaTime) << "deltaTime reads the step length";
    EXPECT_FLOAT_EQ(Time::time, Time::fixedTime) << "time reads the step's time";
    stepTimes.push_back(Time::fixedTime);
  }
  ASSERT_EQ(stepTimes.size(), 2u);
  EXPECT_FLOAT_EQ(stepTimes[0], 0.02f);
  EXPECT_FLOAT_EQ(stepTimes[1], 0.04f);

  EXPECT_FALSE(Time::inFixedTimeStep);
  EXPECT_FLOAT_EQ(Time::deltaTime, 0.05f) << "Update gets the frame's delta back";
  EXPECT_FLOAT_EQ(Time::time, 0.05f);
  EXPECT_FLOAT_EQ(Time::fixedTime, 0.04f) << "physics trails frame time by less than a step";
  EXPECT_FLOAT_EQ(Time::unscaledTime, 0.1f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup, 0.1f);
}

TEST_F(FrameClockTest, TheCapLimitsGameTimeButNotRealTime) {
  FrameClock clock;
  clock.BeginFrame(2.0f);
  EXPECT_FLOAT_EQ(Time::deltaTime, Time::maximumDeltaTime);
  EXPECT_FLOAT_EQ(Time::time, Time::maximumDeltaTime);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 2.0f);
  EXPECT_FLOAT_EQ(Time::unscaledTime, 2.0f);
}

TEST_F(FrameClockTest, PhysicsThatFellBehindSkipsAheadInsteadOfBursting) {
  FrameClock clock;
  Time::maximumDeltaTime = 0.1f;
  // One second is clipped to 0.1 s, which is 5 steps of 0.02 s; the 0.9 s cut off is dropped, not
  // made up in later frames.
  EXPECT_EQ(CountSteps(clock, 1.0f, 1), 5);
  EXPECT_EQ(CountSteps(clock, 1.0f, 1), 5) << "never more than maximumDeltaTime of steps";
  EXPECT_GE(Time::time - Time::fixedTime, 0.0f);
  EXPECT_LT(Time::time - Time::fixedTime, Time::fixedDeltaTime);
  EXPECT_EQ(CountSteps(clock, 0.02f, 1), 1) << "afterwards one step per 0.02 s frame again";
}

TEST_F(FrameClockTest, AFrameWhoseStepLoopWasCutShortStillStartsClean) {
  FrameClock clock;
  clock.BeginFrame(0.1f);
  ASSERT_TRUE(clock.NextFixedStep());
  // The first frame's loop never reached its closing false, so BeginFrame has to leave step mode
  // itself.
  clock.BeginFrame(0.1f);
  EXPECT_FALSE(Time::inFixedTimeStep);
  EXPECT_FLOAT_EQ(Time::time, 0.2f);
  EXPECT_FLOAT_EQ(Time::deltaTime, 0.1f);
  int steps = 0;
  while (clock.NextFixedStep()) ++steps;
  // Two frames of 0.1 s hold 10 steps and one was taken.
  EXPECT_EQ(steps, 9) << "the step not taken last frame is taken now";
}

TEST_F(FrameClockTest, BadSettingsAreReportedOnceAndReplacedBySafeValues) {
  LogCapture capture;
  FrameClock clock;
  Time::timeScale = -2.0f;
  CountSteps(clock, c_FrameDelta, 5);
  EXPECT_FLOAT_EQ(Time::time, 0.0f) << "a negative time scale stops game time";
  EXPECT_FLOAT_EQ(Time::timeScale, -2.0f) << "the setting itself is left as set";
  // NaN is not equal to itself, so a plain comparison with the last reported value would warn in
  // each of these five frames.
  Time::timeScale = c_NaN;
  CountSteps(clock, c_FrameDelta, 5);
  // One good frame makes the clock forget the last value it reported, so the second -2 is reported
  // again.
  Time::timeScale = 1.0f;
  CountSteps(clock, c_FrameDelta, 1);
  Time::timeScale = -2.0f;
  CountSteps(clock, c_FrameDelta, 1);
  EXPECT_EQ(capture.Count(LogLevel::WARNING), 3)
      << "one warning per bad value in a row: -2, NaN, then -2 again after a good value";
  EXPECT_TRUE(capture.Contains(LogLevel::WARNING, "timeScale -2"));

  capture.Clear();
  Time::Reset();
  Time::fixedDeltaTime = 0.0f;
  // Two frames of 0.1 s at the fallback step of 0.02 s give 5 steps each.
  EXPECT_EQ(CountSteps(clock, 0.1f, 2), 10) << "a zero step length falls back to 0.02 s";
  EXPECT_TRUE(capture.Contains(LogLevel::WARNING, "fixedDeltaTime 0"));
  EXPECT_EQ(capture.Count(LogLevel::WARNING), 1);

  capture.Clear();
  Time::Reset();
  Time::maximumDeltaTime = c_NaN;
  // Five seconds could pass uncapped if the NaN limit were merely compared against, since an
  // ordering comparison with NaN is false.
  clock.BeginFrame(5.0f);
  EXPECT_FLOAT_EQ(Time::deltaTime, 1.0f / 3.0f) << "a NaN cap falls back to 1/3 s";
  EXPECT_TRUE(capture.Contains(LogLevel::WARNING, "maximumDeltaTime nan"));

  capture.Clear();
  clock.BeginFrame(c_NaN);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.0f);
  EXPECT_TRUE(capture.Contains(LogLevel::WARNING, "Frame delta nan"));
}

TEST_F(FrameClockTest, ResetRestoresEveryDefault) {
  FrameClock clock;
  Time::timeScale = 3.0f;
  Time::fixedDeltaTime = 0.01f;
  Time::maximumDeltaTime = 1.0f;
  Time::targetFrameRate = 30;
  // 1.5 s of scaled time is capped to 1 s, or 100 steps of 0.01 s, and one is taken, so Reset
  // comes in the middle of a step with most of the frame's steps still waiting.
  clock.BeginFrame(0.5f);
  ASSERT_TRUE(clock.NextFixedStep());
  Time::Reset();
  EXPECT_EQ(Time::time, 0.0f);
  EXPECT_EQ(Time::timeAsDouble, 0.0);
  EXPECT_EQ(Time::unscaledTime, 0.0f);
  EXPECT_EQ(Time::deltaTime, 0.0f);
  EXPECT_EQ(Time::unscaledDeltaTime, 0.0f);
  EXPECT_EQ(Time::fixedTime, 0.0f);
  EXPECT_EQ(Time::fixedDeltaTime, 0.02f);
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_EQ(Time::maximumDeltaTime, 1.0f / 3.0f);
  EXPECT_EQ(Time::frameCount, 0);
  EXPECT_EQ(Time::targetFrameRate, -1);
  EXPECT_FALSE(Time::inFixedTimeStep);
  EXPECT_EQ(Time::realtimeSinceStartup, 0.0f);
  // Those waiting steps are gone: one 0.02 s frame runs one step and not the backlog.
  EXPECT_EQ(CountSteps(clock, 0.02f, 1), 1) << "a clock used before Reset starts over with it";
  EXPECT_FLOAT_EQ(Time::fixedTime, 0.02f);
}

}  // namespace
}  // namespace platform
