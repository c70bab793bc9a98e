/// @file Starting, ordering and stopping routines, including from inside a running routine.
#include "platform/time/RoutineScheduler.h"

#include "FrameRunner.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineWait.h"
#include "platform/time/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RoutineSchedulerTest : public TimeFixture {
 protected:
  int m_Destroyed = 0;  // outlives m_Runner, whose routines' probes count into it
  FrameRunner m_Runner;
};

// Passes through the waits one after another; each Mark after a wait shows the frame and pass in
// which that wait ended.
Routine Walk(FrameRunner* runner) {
  runner->Mark("start");
  co_await NextFixedStep();
  runner->Mark("after step");
  co_await EndOfFrame();
  runner->Mark("end of frame");
  co_await NextFrame();
  runner->Mark("next frame");
  // Begun in frame 2, so it is first checked in frame 3, where it is false, and it ends in frame
  // 4.
  co_await Until([] { return Time::frameCount >= 4; });
  runner->Mark("until");
  co_await EndOfFrame();
  runner->Mark("end of frame again");
}

TEST_F(RoutineSchedulerTest, WaitsResumeInFrameOrder) {
  m_Runner.m_OnUpdate = [this] { m_Runner.Mark("Update"); };
  const RoutineHandle handle = m_Runner.m_Scheduler.Start(1, Walk(&m_Runner));
  EXPECT_THAT(m_Runner.m_Trace, ElementsAre("f0 outside start"))
      << "runs at once to its first wait";
  EXPECT_TRUE(handle.IsRunning());
  // A frame of 0.02 s holds exactly one fixed step, so the first wait ends in frame 1 before
  // Update.
  m_Runner.RunFrames(4, 0.02f);
  EXPECT_THAT(m_Runner.m_Trace,
              ElementsAre("f0 outside start", "f1 fixed after step", "f1 update Update",
                          "f1 end end of frame", "f2 update Update", "f2 after-update next frame",
                          "f3 update Update", "f4 update Update", "f4 after-update until",
                          "f4 end end of frame again"));
  EXPECT_FALSE(handle.IsRunning()) << "a finished routine no longer runs";
  EXPECT_EQ(m_Runner.m_Scheduler.RunningCount(), 0u);
}

// Takes name and wait by value: parameters are copied into the coroutine's frame and stay valid
// across the wait, while a reference to the caller's temporary would dangle once Start had
// returned.
Routine Named(FrameRunner* runner, std::string name, RoutineWait wait) {
  co_await std::move(wait);
  runner->Mark(name);
}

TEST_F(RoutineSchedulerTest, RoutinesResumeInStartOrder) {
  RoutineScheduler& scheduler = m_Runner.m_Scheduler;
  scheduler.Start(3, Named(&m_Runner, "first", Wait(0.05f)));
  scheduler.Start(1, Named(&m_Runner, "second", NextFrame()));
  scheduler.Start(2, Named(&m_Runner, "third", Until([] { return Time::time > 0.04f; })));
  scheduler.Start(1, Named(&m_Runner, "fourth", WaitRealtime(0.0f)));
  // One frame of 0.1 s satisfies all four waits, so they end in the same pass and the start order
  // decides.
  m_Runner.RunFrame(0.1f);
  EXPECT_THAT(m_Runner.m_Trace, ElementsAre("f1 after-update first", "f1 after-update second",
                                            "f1 after-update third", "f1 after-update fourth"))
      << "the order of Start, not of owner ids or waits";
}

Routine StartsAnother(FrameRunner* runner, RoutineWait inner) {
  co_await NextFrame();
  runner->Mark("outer");
  runner->m_Scheduler.Start(2, Named(runner, "inner", std::move(inner)));
}

Routine WaitsAgainAtEnd(FrameRunner* runner) {
  co_await EndOfFrame();
  runner->Mark("end 1");
  co_await EndOfFrame();
  runner->Mark("end 2");
}

TEST_F(RoutineSchedulerTest, AWaitBegunDuringAPassIsNotServedByThatPass) {
  RoutineScheduler& scheduler = m_Runner.m_Scheduler;
  scheduler.Start(1, StartsAnother(&m_Runner, Until([] { return true; })));
  scheduler.Start(1, StartsAnother(&m_Runner, EndOfFrame()));
  scheduler.Start(1, WaitsAgainAtEnd(&m_Runner));
  m_Runner.RunFrames(2, c_FrameDelta);
  // The inner Until is true from the beginning yet runs in frame 2, as its pass was already under
  // way. The inner EndOfFrame begins before frame 1's end pass, so that pass serves it, after end
  // 1 because it was started later.
  EXPECT_THAT(m_Runner.m_Trace,
              ElementsAre("f1 after-update outer", "f1 after-update outer", "f1 end end 1",
                          "f1 end inner", "f2 after-update inner", "f2 end end 2"))
      << "an Until started in an after-Update pass is first checked the next frame; an "
         "EndOfFrame begun in the end-of-frame pass waits for the next frame's";
}

// The probe lives in the coroutine's frame, so it counts when that frame is destroyed, whether the
// routine finished or was stopped.
Routine StopsItsOwner(FrameRunner* runner, int* destroyed, std::size_t* countAfterStop) {
  DestroyProbe probe(destroyed);
  co_await NextFrame();
  runner->Mark("stopping");
  // Stops the running routine too. Its frame has to survive until the next co_await, because the
  // lines below still use its parameters.
  runner->m_Scheduler.StopAll(5);
  *countAfterStop = runner->m_Scheduler.RunningCount(5);
  runner->Mark("runs on to its next wait");
  co_await NextFrame();
  runner->Mark("must never run");
}

TEST_F(RoutineSchedulerTest, ARoutineThatStopsItsOwnOwnerEndsAtItsNextWait) {
  // Starts at a value no correct count would give, so an assignment that never ran would show.
  std::size_t countAfterStop = 99;
  const RoutineHandle self =
      m_Runner.m_Scheduler.Start(5, StopsItsOwner(&m_Runner, &m_Destroyed, &countAfterStop));
  // Started after the stopping routine, so its turn in the pass is still to come when it is
  // stopped.
  const RoutineHandle sibling =
      m_Runner.m_Scheduler.Start(5, Named(&m_Runner, "sibling", NextFrame()));
  m_Runner.m_Scheduler.Start(6, Named(&m_Runner, "other owner", NextFrame()));
  m_Runner.RunFrame(c_FrameDelta);
  EXPECT_THAT(m_Runner.m_Trace,
              ElementsAre("f1 after-update stopping", "f1 after-update runs on to its next wait",
                          "f1 after-update other owner"))
      << "the stopped sibling later in the same pass does not resume";
  EXPECT_EQ(countAfterStop, 0u) << "stopped routines stop counting at once";
  EXPECT_FALSE(self.IsRunning());
  EXPECT_FALSE(sibling.IsRunning());
  EXPECT_EQ(m_Destroyed, 1) << "the frame is destroyed once the pass is over";
  m_Runner.RunFrames(3, c_FrameDelta);
  EXPECT_EQ(m_Runner.m_Trace.size(), 3u);
  EXPECT_EQ(m_Runner.m_Scheduler.RunningCount(), 0u);
}

Routine StopsInItsFirstRun(FrameRunner* runner, int* destroyed, RoutineHandle* self) {
  DestroyProbe probe(destroyed);
  runner->m_Scheduler.Stop(*self);  // stops the routine started just before this one
  // Stops this routine while Start is still running it, before its caller has a handle.
  runner->m_Scheduler.StopAll(8);
  co_await NextFrame();
  runner->Mark("must never run");
}

TEST_F(RoutineSchedulerTest, StoppingDuringTheFirstRunEndsTheRoutineBeforeStartReturns) {
  RoutineHandle earlier = m_Runner.m_Scheduler.Start(3, Named(&m_Runner, "earlier", NextFrame()));
  const RoutineHandle handle =
      m_Runner.m_Scheduler.Start(8, StopsInItsFirstRun(&m_Runner, &m_Destroyed, &earlier));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_FALSE(earlier.IsRunning());
  // No frame has run yet, so the routine was destroyed without waiting for a pass.
  EXPECT_EQ(m_Destroyed, 1);
  m_Runner.RunFrames(2, c_FrameDelta);
  EXPECT_THAT(m_Runner.m_Trace, IsEmpty());
}

Routine FinishesAfterStop(FrameRunner* runner, int* destroyed) {
  DestroyProbe probe(destroyed);
  co_await NextFrame();
  // Clear covers the running routine as well, but its frame is still in use until the function
  // ends.
  runner->m_Scheduler.Clear();
  runner->Mark("finishes");
}

TEST_F(RoutineSchedulerTest, ClearFromInsideARoutineThatThenFinishes) {
  m_Runner.m_Scheduler.Start(1, FinishesAfterStop(&m_Runner, &m_Destroyed));
  m_Runner.m_Scheduler.Start(2, Named(&m_Runner, "cleared", NextFrame()));
  m_Runner.RunFrame(c_FrameDelta);
  EXPECT_THAT(m_Runner.m_Trace, ElementsAre("f1 after-update finishes"));
  // One, not two: being cleared and then finishing must not destroy the frame twice.
  EXPECT_EQ(m_Destroyed, 1);
  EXPECT_EQ(m_Runner.m_Scheduler.RunningCount(), 0u);
}

TEST_F(RoutineSchedulerTest, HandlesAndCountsFollowStopsByHandleAndByOwner) {
  RoutineScheduler& scheduler = m_Runner.m_Scheduler;
  const RoutineHandle a = scheduler.Start(1, Named(&m_Runner, "a", Wait(1.0f)));
  const RoutineHandle b = scheduler.Start(1, Named(&m_Runner, "b", Wait(1.0f)));
  const RoutineHandle c = scheduler.Start(2, Named(&m_Runner, "c", Wait(1.0f)));
  const RoutineHandle copyOfB = b;
  EXPECT_EQ(scheduler.RunningCount(), 3u);
  EXPECT_EQ(scheduler.RunningCount(1), 2u);

  scheduler.Stop(copyOfB);
  EXPECT_FALSE(b.IsRunning()) << "copies refer to the same routine";
  EXPECT_TRUE(a.IsRunning());
  EXPECT_EQ(scheduler.RunningCount(1), 1u);

  scheduler.StopAll(2);
  EXPECT_FALSE(c.IsRunning());
  EXPECT_EQ(scheduler.RunningCount(2), 0u);
  EXPECT_EQ(scheduler.RunningCount(), 1u);

  // An empty handle and one whose routine has already stopped are both accepted and change
  // nothing.
  scheduler.Stop(RoutineHandle{});
  scheduler.Stop(b);
  EXPECT_FALSE(RoutineHandle{}.IsRunning());
  // Started at time 0, the 1 s wait ends in frame 60 (60 x 1/60 s); b and c had the same wait, so
  // they would show up here if they were still alive.
  m_Runner.RunFrames(61, c_FrameDelta);
  EXPECT_THAT(m_Runner.m_Trace, ElementsAre("f60 after-update a"));
}

TEST_F(RoutineSchedulerTest, AHandleFromAnotherSchedulerStopsNothingHere) {
  RoutineScheduler other;
  const RoutineHandle there = other.Start(1, Named(&m_Runner, "there", Wait(1.0f)));
  m_Runner.m_Scheduler.Start(1, Named(&m_Runner, "here", Wait(1.0f)));
  // Both routines are the first in their schedulers and share owner 1, so neither position nor
  // owner can tell them apart; the handle has to count only for its own scheduler.
  m_Runner.m_Scheduler.Stop(there);
  EXPECT_TRUE(there.IsRunning());
  EXPECT_EQ(m_Runner.m_Scheduler.RunningCount(), 1u);
  other.Clear();
}

TEST_F(RoutineSchedulerTest, StartingAnEmptyRoutineIsReportedAndRunsNothing) {
  LogCapture capture;
  // A default-made Routine holds no coroutine, so there is nothing to run up to a first wait.
  const RoutineHandle handle = m_Runner.m_Scheduler.Start(4, Routine{});
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(m_Runner.m_Scheduler.RunningCount(), 0u);
  EXPECT_TRUE(capture.Contains(LogLevel::WARNING, "owner 4"));
}

TEST_F(RoutineSchedulerTest, MainIsOneSchedulerForTheWholeRun) {
  EXPECT_EQ(&RoutineScheduler::Main(), &RoutineScheduler::Main());
}

TEST_F(RoutineSchedulerTest, DestroyingTheSchedulerDestroysWaitingRoutines) {
  {
    RoutineScheduler local;
    local.Start(1, Named(&m_Runner, "never", Wait(5.0f)));
    // The null count pointer is never used: the routine is destroyed at its first wait, before the
    // line that writes through it.
    local.Start(1, StopsItsOwner(&m_Runner, &m_Destroyed, nullptr));
  }
  EXPECT_EQ(m_Destroyed, 1);
}

}  // namespace
}  // namespace platform
