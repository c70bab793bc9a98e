/// @file Child routines, stopping a parent with its children, and exceptions in routines.
#include "platform/time/Routine.h"

#include "FrameRunner.h"
#include "platform/log/Log.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/RoutineWait.h"
#include "platform/time/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

using ::testing::ElementsAre;

// Each test starts coroutines in FrameRunner's scheduler, steps frames, and compares the trace of
// marks, where "f2 after-update child ends" gives the frame, the pass and the text. Start runs a
// routine at once up to its first wait, so marks made before any frame read "f0 outside". The
// helper routines nest through co_await, which lets the tests follow control down to a child and
// back to its parent, or see the chain cut by a stop or an exception. Probes held in some routines
// add to a counter when the coroutine's frame is destroyed, which shows when waiting routines are
// freed.
class RoutineTest : public TimeFixture {
 protected:
  int m_Destroyed = 0;  // outlives m_Runner, whose routines' probes count into it
  FrameRunner m_Runner;
};

// The probe is a local of the coroutine, so it counts whether the routine runs to its end or is
// dropped in the middle of a wait. The name is taken by value, which keeps its text in the
// coroutine's frame across the waits.
Routine Child(FrameRunner* runner, std::string name, int frames, int* destroyed) {
  DestroyProbe probe(destroyed);
  runner->Mark(name + " starts");
  // With frames = 0 the loop never suspends, so both marks land in the same pass. With 2, a child
  // started in frame 0 ends in frame 2.
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  runner->Mark(name + " ends");
}

Routine Parent(FrameRunner* runner, int* destroyed) {
  runner->Mark("parent starts");
  co_await Child(runner, "child", 2, destroyed);
  runner->Mark("parent continues");
  co_await Child(runner, "instant child", 0, destroyed);
  runner->Mark("parent ends");
}

// A third level, so a finished or stopped chain has to be followed through more than one parent.
Routine GrandParent(FrameRunner* runner, int* destroyed) {
  co_await Parent(runner, destroyed);
  runner->Mark("grandparent ends");
}

TEST_F(RoutineTest, AParentResumesInThePassItsChildFinishes) {
  const RoutineHandle handle = m_Runner.m_Scheduler.Start(1, GrandParent(&m_Runner, &m_Destroyed));
  EXPECT_THAT(m_Runner.m_Trace, ElementsAre("f0 outside parent starts", "f0 outside child starts"))
      << "a child runs at once, inside its parent's first run";
  // The work ends in frame 2; the third frame shows that nothing resumes a second time.
  m_Runner.RunFrames(3, c_FrameDelta);
  EXPECT_THAT(
      m_Runner.m_Trace,
      ElementsAre("f0 outside parent starts", "f0 outside child starts",
                  "f2 after-update child ends", "f2 after-update parent continues",
                  "f2 after-update instant child starts", "f2 after-update instant child ends",
                  "f2 after-update parent ends", "f2 after-update grandparent ends"));
  // Only Child holds a probe, so 2 means the waiting child and the instant one.
  EXPECT_EQ(m_Destroyed, 2) << "each child is destroyed once its parent moves on";
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(m_Runner.m_Scheduler.RunningCount(), 0u);
}

TEST_F(RoutineTest, StoppingAParentStopsTheChildItWaitsFor) {
  const RoutineHandle handle = m_Runner.m_Scheduler.Start(1, GrandParent(&m_Runner, &m_Destroyed));
  // One frame uses up the first of the child's two waits, so the stop finds it suspended in the
  // second.
  m_Runner.RunFrame(c_FrameDelta);
  // The handle belongs to the grandparent, so the stop has to reach two levels down. The count is
  // checked before another frame runs, which requires the frames to be freed inside Stop.
  m_Runner.m_Scheduler.Stop(handle);
  EXPECT_EQ(m_Destroyed, 1) << "the waiting child's frame goes with its parent's";
  m_Runner.RunFrames(5, c_FrameDelta);
  EXPECT_THAT(m_Runner.m_Trace, ElementsAre("f0 outside parent starts", "f0 outside child starts"));
}

Routine ChildStopsEverything(FrameRunner* runner, int* destroyed) {
  DestroyProbe probe(destroyed);
  co_await NextFrame();
  // The owner number must match the 3 passed to Start. This stops the chain from inside its own
  // running code, so the child's frame has to stay alive until the body finishes; the mark after
  // it proves that.
  runner->m_Scheduler.StopAll(3);
  runner->Mark("child finishes after the stop");
}

Routine ParentOfStopper(FrameRunner* runner, int* destroyed) {
  DestroyProbe probe(destroyed);
  co_await ChildStopsEverything(runner, destroyed);
  runner->Mark("parent must not continue");
}

// Both routines hold a probe, so a count of 2 shows that the parent is destroyed although it never
// resumes.
TEST_F(RoutineTest, AChildThatStopsItsOwnChainDoesNotResumeItsParent) {
  m_Runner.m_Scheduler.Start(3, ParentOfStopper(&m_Runner, &m_Destroyed));
  m_Runner.RunFrames(3, c_FrameDelta);
  EXPECT_THAT(m_Runner.m_Trace, ElementsAre("f1 after-update child finishes after the stop"));
  EXPECT_EQ(m_Destroyed, 2);
  EXPECT_EQ(m_Runner.m_Scheduler.RunningCount(), 0u);
}

Routine AwaitsNothing(FrameRunner* runner) {
  // A default-built Routine holds no coroutine, so there is nothing to run and the await must not
  // suspend. The test runs no frames, so a suspension here would leave the trace empty.
  co_await Routine{};
  runner->Mark("went on");
}

TEST_F(RoutineTest, AwaitingAnEmptyRoutineGoesOnAtOnce) {
  m_Runner.m_Scheduler.Start(1, AwaitsNothing(&m_Runner));
  EXPECT_THAT(m_Runner.m_Trace, ElementsAre("f0 outside went on"));
}

// The wait chooses the pass in which the throw happens. If the wait itself fails, as with a
// throwing Until condition, the mark is not reached.
Routine Throws(FrameRunner* runner, RoutineWait wait) {
  co_await std::move(wait);
  runner->Mark("throwing");
  throw std::runtime_error("bad beam");
}

Routine ThrowsAtOnce() {
  throw std::runtime_error("bad beam");
  // Never reached, but it makes this function a coroutine. Without it the exception would leave
  // the plain call before Start had a routine to run.
  co_return;
}

// Catches nothing, so the child's exception passes through the co_await and ends this routine too.
Routine ParentOfThrower(FrameRunner* runner, RoutineWait wait) {
  co_await Throws(runner, std::move(wait));
  runner->Mark("parent must not continue");
}

Routine CatchesChild(FrameRunner* runner) {
  try {
    co_await Throws(runner, NextFrame());
  } catch (const std::runtime_error& error) {
    runner->Mark(std::string("caught ") + error.what());
  }
  // This wait stands after the handler because C++ forbids co_await inside a catch block. It also
  // shows that the parent can still be scheduled after catching.
  co_await NextFrame();
  runner->Mark("parent goes on");
}

// An int has no what(), so the scheduler must report it without a message from the exception.
Routine ThrowsNonStandard() {
  co_await NextFrame();
  throw 7;
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLoggedWithItsOwner) {
  struct Case {
    const char* name;
    std::function<Routine(FrameRunner*)> routine;
    const char* logged;
  };
  // The lambdas are not coroutines themselves; they only call named ones, so no suspended routine
  // depends on a lambda's captures.
  const std::vector<Case> cases = {
      {"at start", [](FrameRunner*) { return ThrowsAtOnce(); }, "bad beam"},
      {"after a wait", [](FrameRunner* r) { return Throws(r, NextFrame()); }, "bad beam"},
      {"in a child", [](FrameRunner* r) { return ParentOfThrower(r, EndOfFrame()); }, "bad beam"},
      {"in a fixed-step pass", [](FrameRunner* r) { return Throws(r, NextFixedStep()); },
       "bad beam"},
      {"in an Until condition",
       [](FrameRunner* r) {
         return Throws(r, Until([]() -> bool { throw std::logic_error("bad condition"); }));
       },
       "in its Until condition: bad condition"},
      {"not a std::exception", [](FrameRunner*) { return ThrowsNonStandard(); },
       "not a std::exception"},
  };
  for (const Case& c : cases) {
    Time::Reset();
    // A new capture for each case keeps the count of error lines to that case alone.
    LogCapture capture;
    FrameRunner runner;
    RoutineHandle handle;
    // The "at start" case throws inside Start itself, the others during RunFrames, so both calls
    // must keep the exception in.
    EXPECT_NO_THROW(handle = runner.m_Scheduler.Start(42, c.routine(&runner))) << c.name;
    EXPECT_NO_THROW(runner.RunFrames(3, 0.02f)) << c.name;
    EXPECT_FALSE(handle.IsRunning()) << c.name;
    EXPECT_EQ(runner.m_Scheduler.RunningCount(), 0u) << c.name;
    // For "in a child" this also means that the exception is logged once for the chain, not once
    // per level.
    EXPECT_EQ(capture.Count(LogLevel::ERROR), 1) << c.name << ": one error line";
    EXPECT_TRUE(capture.Contains(LogLevel::ERROR, "owner 42")) << c.name;
    EXPECT_TRUE(capture.Contains(LogLevel::ERROR, c.logged)) << c.name;
    EXPECT_THAT(runner.m_Trace,
                ::testing::Not(::testing::Contains(::testing::HasSubstr("must not continue"))))
        << c.name;
  }
}

TEST_F(RoutineTest, AParentCanCatchItsChildsException) {
  LogCapture capture;
  m_Runner.m_Scheduler.Start(1, CatchesChild(&m_Runner));
  m_Runner.RunFrames(3, c_FrameDelta);
  // The throw and the catch share one pass of frame 1. The parent's own wait then takes it to
  // frame 2.
  EXPECT_THAT(m_Runner.m_Trace,
              ElementsAre("f1 after-update throwing", "f1 after-update caught bad beam",
                          "f2 after-update parent goes on"));
  EXPECT_EQ(capture.Count(LogLevel::ERROR), 0) << "a caught exception is not reported";
}

}  // namespace
}  // namespace platform
