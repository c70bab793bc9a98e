/// @file One tween through its life: loops, delay, callbacks, controls, dead handles.
#include "platform/tween/Tween.h"

#include "TweenFixture.h"
#include "platform/log/Log.h"
#include "platform/math/AnimationCurve.h"
#include "platform/tween/Tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using ::testing::ElementsAre;

// Takes a single tween through its states and checks the value it writes and the callbacks it
// fires. A typical test sets m_Value, creates a tween on it with Linear, steps frames and compares
// the result with a hand-worked number. The start value is read when the tween starts, not when it
// is created, so the order of setting m_Value and playing frames matters. Later tests use handles
// whose tween is dead, and callbacks that kill, complete, restart or alter their own tween in
// mid-update.
class TweenTest : public TweenFixture {
 protected:
  /// A linear tween of `m_Value` to `end` over `duration`.
  Tween Linear(float end, float duration) {
    return Tweens::To([this] { return m_Value; }, [this](float v) { m_Value = v; }, end, duration)
        .SetEase(Ease::LINEAR);
  }

  // A fixture member rather than a local, so the lambdas holding `this` stay valid until TearDown
  // has cleared the runner.
  float m_Value = 0.0f;
};

// One row of the loop table: a loop setting and the values a 1 s tween from 0 to 10 should show
// under it.
struct LoopCase {
  const char* name;
  LoopType type;
  // -1 loops forever.
  int loops;
  /// (time since start, value there), in increasing time, on a grid of 0.25 s frames.
  std::vector<std::pair<float, float>> samples;
};

TEST_F(TweenTest, LoopsGiveTheValueOfTheirLoopTypeAtEachTime) {
  // A time on a loop boundary belongs to the next loop, so restart shows 0 at 1.0 s, but the last
  // loop keeps its end value. Yoyo runs every second loop backwards, so an even count ends at 0
  // and an odd one at 10. Incremental adds 10 per loop, giving 15 at 1.5 s. In the endless yoyo,
  // 11.25 s is a quarter into a backward loop: 7.5.
  const std::vector<LoopCase> cases = {
      {"restart x3",
       LoopType::RESTART,
       3,
       {{0.25f, 2.5f},
        {0.75f, 7.5f},
        {1.0f, 0.0f},
        {1.25f, 2.5f},
        {2.5f, 5.0f},
        {3.0f, 10.0f},
        {3.5f, 10.0f}}},
      {"yoyo x2",
       LoopType::YOYO,
       2,
       {{0.5f, 5.0f}, {1.0f, 10.0f}, {1.25f, 7.5f}, {1.75f, 2.5f}, {2.0f, 0.0f}, {2.5f, 0.0f}}},
      {"yoyo x3 ends at the end", LoopType::YOYO, 3, {{1.5f, 5.0f}, {2.25f, 2.5f}, {3.0f, 10.0f}}},
      {"incremental x3",
       LoopType::INCREMENTAL,
       3,
       {{0.5f, 5.0f}, {1.5f, 15.0f}, {2.75f, 27.5f}, {3.0f, 30.0f}, {4.0f, 30.0f}}},
      {"restart forever", LoopType::RESTART, -1, {{0.5f, 5.0f}, {10.25f, 2.5f}, {99.75f, 7.5f}}},
      {"yoyo forever", LoopType::YOYO, -1, {{0.5f, 5.0f}, {11.25f, 7.5f}, {100.0f, 0.0f}}},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The endless cases never finish by themselves and would go on writing m_Value during the next
    // case.
    TweenManager::Main().Clear();
    // Linear's getter reads this as the start value, so a leftover from the last case would shift
    // all the samples.
    m_Value = 0.0f;
    Linear(10.0f, 1.0f).SetLoops(c.loops, c.type);
    float time = 0.0f;
    for (const auto& [at, expected] : c.samples) {
      while (time < at) {
        Frame(0.25f);
        time += 0.25f;
      }
      EXPECT_NEAR(m_Value, expected, 1e-4f) << "at " << at << " s";
    }
  }
}

TEST_F(TweenTest, DelayHoldsTheTargetAndTheStartValueIsReadWhenItEnds) {
  std::vector<std::string> events;
  Linear(10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { events.push_back("start"); });
  Frame(0.25f);
  m_Value = 4.0f;  // moved by someone else during the delay
  // Brings the total to exactly the 0.5 s delay, so the tween starts with no play time left over
  // and reads 4 as its start.
  Frame(0.25f);
  EXPECT_THAT(events, ElementsAre("start")) << "onStart fires when the delay has passed";
  EXPECT_FLOAT_EQ(m_Value, 4.0f) << "the first frame after the delay is at progress 0";
  Frame(0.5f);
  EXPECT_FLOAT_EQ(m_Value, 7.0f) << "halfway from the value read at start (4) to 10";
}

TEST_F(TweenTest, DelayLeftoverOfAFrameIsPlayed) {
  Linear(10.0f, 1.0f).SetDelay(0.1f);
  Frame(0.6f);
  EXPECT_NEAR(m_Value, 5.0f, 1e-5f) << "0.5 s of the 0.6 s frame were play time";
}

TEST_F(TweenTest, CallbacksFireInOrderWithTheirCounts) {
  std::vector<std::string> events;
  // Makes a callback that records `name`. It holds `events` by reference, so no frame may run
  // after that vector is gone.
  auto log = [&](const char* name) { return [&events, name] { events.push_back(name); }; };
  Linear(10.0f, 1.0f)
      .SetLoops(2)
      .OnStart(log("start"))
      .OnUpdate(log("update"))
      .OnStepComplete(log("step"))
      .OnComplete(log("complete"))
      .OnKill(log("kill"));
  // Four frames cover both loops and the fifth checks for silence afterwards. At the boundary
  // between loops "step" comes before the frame's "update"; at the final end "update" comes first,
  // then "step", "complete" and "kill".
  Frames(5, 0.5f);
  EXPECT_THAT(events, ElementsAre("start", "update",  // 0.5
                                  "step", "update",   // 1.0: loop 1 ends, loop 2 begins
                                  "update",           // 1.5
                                  "update", "step", "complete", "kill"))  // 2.0
      << "nothing fires after the kill";
}

TEST_F(TweenTest, AFrameSpanningSeveralLoopsFiresEachStep) {
  int steps = 0;
  int updates = 0;
  Linear(10.0f, 0.1f).SetLoops(-1).OnStepComplete([&] { ++steps; }).OnUpdate([&] { ++updates; });
  // 0.55 s is five whole loops of 0.1 s and half of a sixth, hence five steps and a value near 5.
  Frame(0.55f);
  EXPECT_EQ(steps, 5);
  EXPECT_EQ(updates, 1) << "one update per frame";
  EXPECT_NEAR(m_Value, 5.0f, 1e-4f);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumesFromTheSamePlace) {
  Tween tween = Linear(10.0f, 1.0f);
  Frame(0.25f);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  // These frames add up to the tween's full duration, so it would have finished had the pause not
  // held it.
  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(m_Value, 2.5f);
  tween.Play();
  Frame(0.25f);
  EXPECT_FLOAT_EQ(m_Value, 5.0f);
  EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTest, RewindGoesBackToTheStartPausedAndStartsAgain) {
  int starts = 0;
  Tween tween = Linear(10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
  // The first frame uses up the delay and the second plays half of the tween.
  Frames(2, 0.5f);
  ASSERT_FLOAT_EQ(m_Value, 5.0f);
  tween.Rewind();
  EXPECT_FLOAT_EQ(m_Value, 0.0f) << "rewind puts back the start value";
  EXPECT_FALSE(tween.IsPlaying()) << "rewind pauses";
  Frame(0.5f);
  EXPECT_FLOAT_EQ(m_Value, 0.0f);
  // Rewind went back to before the delay, so the next frame only waits it out and the one after
  // moves the value.
  tween.Play();
  Frame(0.5f);  // the delay again
  EXPECT_EQ(starts, 2) << "onStart fires again after a rewind";
  Frame(0.5f);
  EXPECT_FLOAT_EQ(m_Value, 5.0f);
}

TEST_F(TweenTest, RestartPlaysFromTheStartWithItsDelay) {
  Tween tween = Linear(10.0f, 1.0f).SetDelay(0.25f);
  Frames(3, 0.25f);
  ASSERT_FLOAT_EQ(m_Value, 5.0f);
  // Writes the start value at once, as Rewind does, but leaves the tween playing.
  tween.Restart();
  EXPECT_FLOAT_EQ(m_Value, 0.0f);
  EXPECT_TRUE(tween.IsPlaying());
  Frame(0.25f);
  EXPECT_FLOAT_EQ(m_Value, 0.0f) << "the delay plays again";
  Frame(0.25f);
  EXPECT_FLOAT_EQ(m_Value, 2.5f);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndFiresOnCompleteOnce) {
  int completes = 0;
  int steps = 0;
  Tween tween = Linear(10.0f, 1.0f).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] {
    ++completes;
  });
  Frame(0.25f);
  // Called in the first of three loops, so that loop's end and the two after it each fire
  // OnStepComplete before the single OnComplete.
  tween.Complete();
  EXPECT_FLOAT_EQ(m_Value, 10.0f);
  EXPECT_EQ(steps, 3) << "the remaining loops are played through";
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(tween.IsActive()) << "auto-kill removes a completed tween";
  tween.Complete();
  EXPECT_EQ(completes, 1) << "a dead handle does nothing";
}

TEST_F(TweenTest, CompleteBeforeTheFirstFrameReadsTheStartValue) {
  m_Value = 2.0f;
  // No frame has run, so Complete itself has to read the start value: 2 plus the relative 8 is 10.
  Linear(8.0f, 1.0f).SetRelative().Complete();
  EXPECT_FLOAT_EQ(m_Value, 10.0f) << "relative end is taken from the value at completion";
}

TEST_F(TweenTest, CompleteDoesNothingOnInfiniteLoops) {
  Tween tween = Linear(10.0f, 1.0f).SetLoops(-1);
  Frame(0.25f);
  // An endless tween has no final value to jump to, so the call leaves it playing where it is.
  tween.Complete();
  EXPECT_FLOAT_EQ(m_Value, 2.5f);
  EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTest, KillStopsWhereItIsUnlessAskedToComplete) {
  std::vector<std::string> events;
  Tween a = Linear(10.0f, 1.0f).OnComplete([&] { events.push_back("a complete"); }).OnKill([&] {
    events.push_back("a kill");
  });
  Frame(0.5f);
  a.Kill();
  EXPECT_FLOAT_EQ(m_Value, 5.0f);
  EXPECT_FALSE(a.IsActive());
  Frame(0.5f);
  EXPECT_FLOAT_EQ(m_Value, 5.0f) << "a killed tween never moves again";

  Tween b = Linear(20.0f, 1.0f).OnComplete([&] { events.push_back("b complete"); }).OnKill([&] {
    events.push_back("b kill");
  });
  // `b` has not played a frame, yet it lands on 20 and fires OnComplete before OnKill. A plain
  // Kill, as for `a`, skips OnComplete.
  b.Kill(true);
  EXPECT_FLOAT_EQ(m_Value, 20.0f);
  EXPECT_THAT(events, ElementsAre("a kill", "b complete", "b kill"));
}

TEST_F(TweenTest, OldHandlesNeverReachATweenThatReusedTheirSlot) {
  Tween old = Linear(10.0f, 1.0f);
  old.Kill();
  Frame(0.0f);  // frees the killed tween's slot
  float other = 0.0f;
  Tween fresh = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
  // `old` still names the killed tween, so these calls must have no effect even if `fresh` now
  // sits in the same slot.
  old.Pause();
  old.Kill();
  EXPECT_FALSE(old.IsActive());
  EXPECT_TRUE(fresh.IsPlaying()) << "the old handle must not control the new tween";
  EXPECT_FALSE(old == fresh);
  // A default handle refers to no tween. Setters can still be chained on it, and its queries
  // answer false or 0.
  Tween empty;
  empty.SetDelay(1.0f).SetLoops(2).OnComplete([] {}).Complete();
  EXPECT_FALSE(empty.IsActive());
  EXPECT_EQ(empty.Duration(), 0.0f);
}

TEST_F(TweenTest, WithoutAutoKillACompletedTweenStaysToBeReplayed) {
  int completes = 0;
  Tween tween = Linear(10.0f, 1.0f).SetAutoKill(false).OnComplete([&] { ++completes; });
  // The tween ends on the fourth frame; the fifth shows that it stays alive and does not complete
  // again.
  Frames(5, 0.25f);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  Frame(0.25f);
  EXPECT_FLOAT_EQ(m_Value, 10.0f) << "Play does not replay a completed tween";
  tween.Restart();
  // The restarted tween is a quarter through after this frame, and the three frames below bring it
  // to its second completion.
  Frame(0.25f);
  EXPECT_FLOAT_EQ(m_Value, 2.5f);
  Frames(3, 0.25f);
  EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  m_Value = 3.0f;
  Linear(2.0f, 1.0f).SetRelative();
  // The end is 3 + 2 = 5, so half way is 4.
  Frame(0.5f);
  EXPECT_FLOAT_EQ(m_Value, 4.0f);
  Frame(0.5f);
  EXPECT_FLOAT_EQ(m_Value, 5.0f);
}

TEST_F(TweenTest, FromJumpsToTheEndAtOnceAndPlaysBack) {
  m_Value = 2.0f;
  // From swaps the ends: the tween now runs from 10 back to the 2 it found, passing 6 at half
  // time.
  Linear(10.0f, 1.0f).From();
  EXPECT_FLOAT_EQ(m_Value, 10.0f) << "From puts the target at the end value immediately";
  Frame(0.5f);
  EXPECT_FLOAT_EQ(m_Value, 6.0f);
  Frame(0.5f);
  EXPECT_FLOAT_EQ(m_Value, 2.0f);

  m_Value = 2.0f;
  Linear(3.0f, 1.0f).SetRelative().From();
  EXPECT_FLOAT_EQ(m_Value, 5.0f) << "a relative From starts at the current value plus the end";
  Frames(2, 0.5f);
  EXPECT_FLOAT_EQ(m_Value, 2.0f);

  std::vector<float> seen;
  // There is no getter here; the ends come from the arguments. From calls the setter once with 4,
  // and the two frames add 2 and 0.
  Tweens::Value(0.0f, 4.0f, 1.0f, [&](float v) { seen.push_back(v); }).SetEase(Ease::LINEAR).From();
  Frames(2, 0.5f);
  EXPECT_EQ(seen, (std::vector<float>{4.0f, 2.0f, 0.0f}));
}

TEST_F(TweenTest, FromIsRefusedOnceStartedOrWhereItMeansNothing) {
  LogCapture log;
  Tween tween = Linear(10.0f, 1.0f);
  Frame(0.5f);
  // Refused because the first frame has already started the tween, so the value stays on its way
  // up at 5.
  tween.From();
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "already started"));
  EXPECT_FLOAT_EQ(m_Value, 5.0f);
  // A delayed call has no start and end value to swap.
  Tweens::DelayedCall(1.0f, [] {}).From();
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "cannot be turned around"));
}

TEST_F(TweenTest, ElapsedAndDurationCountLoops) {
  Tween tween = Linear(10.0f, 2.0f).SetLoops(3).SetDelay(1.0f);
  EXPECT_FLOAT_EQ(tween.Duration(), 6.0f);
  EXPECT_FLOAT_EQ(tween.Duration(false), 2.0f);
  // Two seconds of play end the first loop exactly, so the second is at 0: the elapsed time within
  // the loop is 0 and one loop counts as completed.
  Frames(4, 0.75f);  // 1 s delay, then 2 s of play
  EXPECT_FLOAT_EQ(tween.Elapsed(), 2.0f) << "elapsed excludes the delay";
  EXPECT_FLOAT_EQ(tween.Elapsed(false), 0.0f);
  EXPECT_EQ(tween.CompletedLoops(), 1);
  EXPECT_TRUE(std::isinf(Linear(1.0f, 1.0f).SetLoops(-1).Duration()));
}

TEST_F(TweenTest, ZeroDurationLandsOnTheEndOnTheFirstFrame) {
  int completes = 0;
  Linear(7.0f, 0.0f).SetLoops(-1).OnComplete([&] { ++completes; });
  EXPECT_FLOAT_EQ(m_Value, 0.0f) << "nothing happens before the first frame";
  // Even a frame of no length finishes a tween of no length, and the endless loop setting is
  // overridden so that it completes once.
  Frame(0.0f);
  EXPECT_FLOAT_EQ(m_Value, 7.0f);
  EXPECT_EQ(completes, 1) << "an instant tween cannot loop forever";
}

TEST_F(TweenTest, BadSettingsAreReportedAndMadeSafe) {
  LogCapture log;
  // Three bad inputs in one chain: the negative duration becomes 0, the delay that is not a number
  // is reported, and -7 loops are treated as endless.
  Tween tween = Linear(10.0f, -1.0f).SetDelay(std::nanf("")).SetLoops(-7);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "duration -1"));
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "SetDelay"));
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "-7 loops"));
  EXPECT_FLOAT_EQ(tween.Duration(false), 0.0f);
  EXPECT_TRUE(std::isinf(tween.Duration())) << "below -1 loops forever";

  // A missing getter is logged as an error rather than a warning, and the handle that comes back
  // is inactive.
  const Tween none = Tweens::To(
      nullptr, [](float) {}, 1.0f, 1.0f);
  EXPECT_FALSE(none.IsActive());
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "missing getter or setter"));
}

TEST_F(TweenTest, CurveEaseMapsProgressOntoTheCurvesTimeSpan) {
  // Authored over 0..2 s: progress 0.25 reads the curve at 0.5 s.
  Linear(10.0f, 1.0f).SetEase(AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 1.0f));
  // Smoothstep is 3t² - 2t³; at t = 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10 for the
  // value.
  Frame(0.25f);
  EXPECT_NEAR(m_Value, 1.5625f, 1e-4f) << "smoothstep at 0.25 is 0.15625";
  Frame(0.75f);
  EXPECT_FLOAT_EQ(m_Value, 10.0f);
}

TEST_F(TweenTest, EmptyCurveIsReportedAndTheEaseKept) {
  LogCapture log;
  // The linear ease set by the helper stays in force because a curve without keys has nothing to
  // read.
  Linear(10.0f, 1.0f).SetEase(AnimationCurve());
  Frame(0.5f);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "no keys"));
  EXPECT_FLOAT_EQ(m_Value, 5.0f) << "still linear";
}

TEST_F(TweenTest, EaseWithOvershootIsUsed) {
  Linear(10.0f, 1.0f).SetEase(Ease::OUT_BACK, 0.0f);
  // OUT_CUBIC at half time is 1 - 0.5³ = 0.875, times 10.
  Frame(0.5f);
  EXPECT_FLOAT_EQ(m_Value, 8.75f) << "OUT_BACK without overshoot is OUT_CUBIC";
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  // Built without the Linear helper, which would set an ease. Out-quad at half time is 1 - 0.5² =
  // 0.75.
  Tweens::To([this] { return m_Value; }, [this](float v) { m_Value = v; }, 10.0f, 1.0f);
  Frame(0.5f);
  EXPECT_FLOAT_EQ(m_Value, 7.5f);
}

// Callbacks that change the tween they belong to, or others, while tweens run.

TEST_F(TweenTest, KillingItselfFromOnUpdateStopsAtOnce) {
  int completes = 0;
  // Declared before the tween is built so that the callback can capture it by reference; it is
  // assigned by the time a frame fires the callback.
  Tween tween;
  tween = Linear(10.0f, 1.0f).OnUpdate([&] { tween.Kill(); }).OnComplete([&] { ++completes; });
  Frame(0.5f);
  // Would carry a living tween past its end, so the value staying at 5 and the missing completion
  // show that the kill held.
  Frame(1.0f);
  EXPECT_FLOAT_EQ(m_Value, 5.0f);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(TweenManager::Main().ActiveCount(), 0);
}

TEST_F(TweenTest, CompletingItselfFromOnUpdateCompletesOnce) {
  int completes = 0;
  Tween tween;
  tween = Linear(10.0f, 1.0f).OnUpdate([&] { tween.Complete(); }).OnComplete([&] { ++completes; });
  // The callback jumps the tween to its end while the update that called it is still under way;
  // that update must not complete it a second time.
  Frame(0.25f);
  EXPECT_FLOAT_EQ(m_Value, 10.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, RestartingItselfOnCompletePlaysAgain) {
  int completes = 0;
  Tween tween;
  tween = Linear(10.0f, 1.0f).SetAutoKill(false).OnComplete([&] {
    // The count limits this to one replay; an unconditional Restart would start the tween again at
    // each end. Frames one and two reach the first completion, three and four the second.
    if (++completes < 2) tween.Restart();
  });
  Frames(4, 0.5f);
  EXPECT_EQ(completes, 2);
  EXPECT_FLOAT_EQ(m_Value, 10.0f);
}

TEST_F(TweenTest, ACallbackMayReplaceItself) {
  std::vector<int> calls;
  Tween tween;
  tween = Linear(10.0f, 1.0f).SetLoops(3).OnStepComplete([&] {
    calls.push_back(1);
    // Replaces the callback while it is still executing. The first loop records 1 from the old
    // one, and loops two and three record 2 from the new one.
    tween.OnStepComplete([&] { calls.push_back(2); });
  });
  Frames(3, 1.0f);
  EXPECT_THAT(calls, ElementsAre(1, 2, 2));
}

}  // namespace
}  // namespace platform
