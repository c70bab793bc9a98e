/// @file Sequences: time-line layout, loops, nesting, controls, and what cannot be added.
#include "platform/tween/sequence/TweenSequence.h"

#include "TweenFixture.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using ::testing::ElementsAre;

// Builds sequences from small linear tweens and logged callbacks, plays them frame by frame and
// compares values and event order with the layout worked out by hand. Append, Join, Insert and the
// interval calls fix when an item runs; after that the sequence's clock drives its nested tweens.
// The floats and the event log are fixture members, so callbacks that hold `this` stay valid until
// TearDown has cleared the runner. A sequence has to be laid out before its first frame, since
// later additions are refused.
class TweenSequenceTest : public TweenFixture {
 protected:
  static Tween Linear(float& value, float end, float duration) {
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::LINEAR);
  }
  // Returns a callback that appends `name` to m_Events when it fires. Only the pointer is
  // captured, so pass a string literal or other text that outlives the tween.
  auto Log(const char* name) {
    return [this, name] { m_Events.push_back(name); };
  }

  // Targets of the nested tweens, 0 at the start of each test because gtest builds a new fixture
  // object per test.
  float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
  std::vector<std::string> m_Events;
};

TEST_F(TweenSequenceTest, AppendJoinInsertIntervalsAndCallbacksLandAtTheirTimes) {
  TweenSequence sequence = Tweens::Sequence();
  // Before the last interval the items sit half a second earlier: `a` and `b` at 0 to 1, `d` at
  // 0.5 to 1.5, `c` at 1.5 to 2.5. PrependInterval then moves everything already placed by 0.5 s,
  // "mid" included, from 0.75 to 1.25. Insert does not move the end, so "end" still follows `c`.
  sequence
      .Append(Linear(a, 10.0f, 1.0f))        // 0.5 .. 1.5 after the prepended interval
      .Join(Linear(b, 10.0f, 1.0f))          // 0.5 .. 1.5
      .AppendInterval(0.5f)                  // 1.5 .. 2.0
      .Append(Linear(c, 10.0f, 1.0f))        // 2.0 .. 3.0
      .Insert(0.5f, Linear(d, 10.0f, 1.0f))  // 1.0 .. 2.0
      .AppendCallback(Log("end"))            // 3.0
      .InsertCallback(0.75f, Log("mid"))     // 1.25
      .PrependInterval(0.5f)
      .OnComplete(Log("complete"));
  EXPECT_FLOAT_EQ(sequence.Duration(), 3.0f);

  struct Sample {
    float time, a, b, c, d;
    std::size_t events;
  };
  // The last column counts events so far: "mid" makes one at 1.25 s, while "end" and "complete"
  // both arrive at 3.0 s.
  const std::vector<Sample> samples = {
      {0.25f, 0, 0, 0, 0, 0},   {0.5f, 0, 0, 0, 0, 0},           {0.75f, 2.5f, 2.5f, 0, 0, 0},
      {1.0f, 5, 5, 0, 0, 0},    {1.25f, 7.5f, 7.5f, 0, 2.5f, 1}, {1.5f, 10, 10, 0, 5, 1},
      {2.0f, 10, 10, 0, 10, 1}, {2.5f, 10, 10, 5, 10, 1},        {3.0f, 10, 10, 10, 10, 3},
  };
  float time = 0.0f;
  for (const Sample& s : samples) {
    // Steps of 0.25 are exact in binary floating point, so the summed time meets each sample time
    // without drift.
    while (time < s.time) {
      Frame(0.25f);
      time += 0.25f;
    }
    SCOPED_TRACE(testing::Message() << "at " << s.time << " s");
    EXPECT_FLOAT_EQ(a, s.a);
    EXPECT_FLOAT_EQ(b, s.b);
    EXPECT_FLOAT_EQ(c, s.c);
    EXPECT_FLOAT_EQ(d, s.d);
    EXPECT_EQ(m_Events.size(), s.events);
  }
  EXPECT_THAT(m_Events, ElementsAre("mid", "end", "complete"));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, ANestedTweensDelayAndLoopsMakeUpItsSpan) {
  TweenSequence sequence = Tweens::Sequence();
  sequence.Append(Linear(a, 10.0f, 1.0f).SetDelay(0.5f).SetLoops(2, LoopType::YOYO))
      .Append(Linear(b, 10.0f, 1.0f));
  // The first item takes 0.5 s of delay plus two loops of 1 s, the second adds 1 s: 3.5 s.
  EXPECT_FLOAT_EQ(sequence.Duration(), 3.5f);
  // Less the delay, 1.5 s have been played, which is the middle of the yoyo's return pass.
  Frames(4, 0.5f);  // 2.0 s: the first tween is half way back
  EXPECT_FLOAT_EQ(a, 5.0f);
  EXPECT_FLOAT_EQ(b, 0.0f);
  Frames(3, 0.5f);  // 3.5 s
  EXPECT_FLOAT_EQ(a, 0.0f);
  EXPECT_FLOAT_EQ(b, 10.0f);
}

TEST_F(TweenSequenceTest, ALaterTweenOnTheSameValueStartsFromWhereTheEarlierLeftIt) {
  TweenSequence sequence = Tweens::Sequence();
  sequence.Append(Linear(a, 1.0f, 1.0f)).Append(Linear(a, 3.0f, 1.0f)).SetLoops(2);
  // The first tween has left `a` at 1, and the second is half way from there to 3.
  Frame(1.5f);
  EXPECT_FLOAT_EQ(a, 2.0f);
  Frame(1.0f);  // 2.5 s: second loop, first tween half way again
  EXPECT_FLOAT_EQ(a, 0.5f) << "a new loop puts every nested tween back at its start";
  // 3.5 s in total, so 1.5 s into the second loop. Half way from 1 to 3 is 2 again, which holds
  // only if the start value is still 1.
  Frame(1.0f);
  EXPECT_FLOAT_EQ(a, 2.0f) << "the second tween keeps the start value it read the first time";
  Frame(0.5f);
  EXPECT_FLOAT_EQ(a, 3.0f);
}

TEST_F(TweenSequenceTest, RestartLoopsReplayCallbacksAndNestedStarts) {
  TweenSequence sequence = Tweens::Sequence();
  sequence.Append(Linear(a, 10.0f, 1.0f).OnStart(Log("start")).OnComplete(Log("done")))
      .InsertCallback(0.0f, Log("begin"))
      .SetLoops(3)
      .OnStepComplete(Log("step"));
  // Three loops of 1 s at two frames each. The nested tween was appended before the callback at
  // time 0 was inserted, so "start" comes ahead of "begin" in each loop.
  Frames(6, 0.5f);
  // Items at one time run in the order they were added.
  EXPECT_THAT(m_Events, ElementsAre("start", "begin", "done", "step",  //
                                    "start", "begin", "done", "step",  //
                                    "start", "begin", "done", "step"));
}

TEST_F(TweenSequenceTest, YoyoPlaysBackwardsWithoutFiringCallbacksOnTheWayBack) {
  TweenSequence sequence = Tweens::Sequence();
  sequence.Append(Linear(a, 10.0f, 1.0f))
      .Append(Linear(b, 10.0f, 1.0f))
      .InsertCallback(0.5f, Log("half"))
      .SetLoops(3, LoopType::YOYO);
  struct Sample {
    float time, a, b;
  };
  // A pass lasts 2 s and the second runs backwards: 2.5 s is position 1.5, where `b` is half way,
  // and 3.5 s is position 0.5, where `a` is. The third pass runs forwards again from 4 s to 6 s.
  const std::vector<Sample> samples = {
      {0.5f, 5, 0}, {1.5f, 10, 5}, {2.0f, 10, 10}, {2.5f, 10, 5},
      {3.5f, 5, 0}, {4.0f, 0, 0},  {5.5f, 10, 5},  {6.0f, 10, 10},
  };
  float time = 0.0f;
  for (const Sample& s : samples) {
    while (time < s.time) {
      Frame(0.5f);
      time += 0.5f;
    }
    EXPECT_FLOAT_EQ(a, s.a) << "at " << s.time << " s";
    EXPECT_FLOAT_EQ(b, s.b) << "at " << s.time << " s";
  }
  // The callback at position 0.5 is crossed at 0.5, 3.5 and 4.5 s; the crossing at 3.5 s belongs
  // to the backward pass and adds nothing.
  EXPECT_THAT(m_Events, ElementsAre("half", "half")) << "forward passes only";
}

TEST_F(TweenSequenceTest, NestedTweensFollowTheSequenceNotTheirOwnClock) {
  TweenSequence sequence = Tweens::Sequence();
  Tween nested = Linear(a, 10.0f, 1.0f).SetUnscaled(false);
  sequence.Append(nested).SetUnscaled();
  // With game time stopped, the nested tween can move only if the sequence's real-time clock
  // drives it.
  Time::timeScale = 0.0f;
  Frame(0.5f);
  EXPECT_FLOAT_EQ(a, 5.0f) << "an unscaled sequence plays its game-time tweens in real time";
  sequence.Pause();
  Frame(0.25f);
  EXPECT_FLOAT_EQ(a, 5.0f) << "a paused sequence holds its nested tweens";
  LogCapture log;
  // Play state belongs to the sequence, so pausing a nested tween through its own handle is
  // answered with a warning.
  nested.Pause();
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "inside a sequence"));
}

TEST_F(TweenSequenceTest, CompleteRunsEverythingToTheEndInOrder) {
  TweenSequence sequence = Tweens::Sequence();
  sequence.Append(Linear(a, 10.0f, 1.0f).OnComplete(Log("a done")))
      .AppendCallback(Log("call"))
      .Append(Linear(b, 10.0f, 1.0f).OnComplete(Log("b done")))
      .OnComplete(Log("complete"));
  Frame(0.25f);
  // Called from 0.25 s, so the rest of the time line is played in one go, with nested callbacks
  // firing in time order and the sequence's own OnComplete last.
  sequence.Complete();
  EXPECT_FLOAT_EQ(a, 10.0f);
  EXPECT_FLOAT_EQ(b, 10.0f);
  EXPECT_THAT(m_Events, ElementsAre("a done", "call", "b done", "complete"));
  EXPECT_EQ(TweenManager::Main().ActiveCount(), 0) << "its nested tweens die with it";
}

TEST_F(TweenSequenceTest, KillTakesTheNestedTweensAlong) {
  Tween nested = Linear(a, 10.0f, 1.0f).OnKill(Log("nested kill"));
  TweenSequence sequence = Tweens::Sequence();
  sequence.Append(nested).OnKill(Log("sequence kill"));
  Frame(0.5f);
  // The nested tween's OnKill fires before the sequence's, and its handle goes inactive too.
  sequence.Kill();
  EXPECT_FALSE(nested.IsActive());
  EXPECT_THAT(m_Events, ElementsAre("nested kill", "sequence kill"));
  Frame(0.5f);
  EXPECT_FLOAT_EQ(a, 5.0f);
}

TEST_F(TweenSequenceTest, RewindPutsEveryNestedValueBackLatestFirst) {
  TweenSequence sequence = Tweens::Sequence();
  sequence.Append(Linear(a, 1.0f, 1.0f)).Append(Linear(a, 3.0f, 1.0f)).Join(Linear(b, 4.0f, 1.0f));
  Frame(1.5f);
  ASSERT_FLOAT_EQ(a, 2.0f);
  // Going backwards, the second tween restores 1 and then the first restores 0. In forward order
  // `a` would be left at 1.
  sequence.Rewind();
  EXPECT_FLOAT_EQ(a, 0.0f) << "the first tween's start wins over the second's";
  EXPECT_FLOAT_EQ(b, 0.0f);
  EXPECT_FALSE(sequence.IsPlaying());
  // Rewind leaves the sequence paused, so it needs Play before a frame can move it.
  sequence.Play();
  Frame(0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(TweenSequenceTest, ACallbackKillingItsSequenceStopsIt) {
  TweenSequence sequence = Tweens::Sequence();
  sequence.AppendCallback([&] { sequence.Kill(); })
      .AppendCallback(Log("never"))
      .Append(Linear(a, 10.0f, 1.0f))
      .OnComplete(Log("never complete"));
  // The 2 s frame covers the whole time line, yet the kill at time 0 stops the second callback at
  // that same time and the tween after it.
  Frame(2.0f);
  EXPECT_TRUE(m_Events.empty());
  EXPECT_FLOAT_EQ(a, 0.0f);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, SequencesNest) {
  TweenSequence inner = Tweens::Sequence();
  inner.Append(Linear(a, 10.0f, 1.0f)).Append(Linear(b, 10.0f, 1.0f));
  TweenSequence outer = Tweens::Sequence();
  // Join gives `c` the start of `inner`, so both span 1 s to 3 s. At 2.5 s, 1.5 s of each have
  // played: `a` is finished, `b` is half way and `c` is at three quarters.
  outer.AppendInterval(1.0f).Append(inner).Join(Linear(c, 10.0f, 2.0f));
  EXPECT_FLOAT_EQ(outer.Duration(), 3.0f);
  Frames(5, 0.5f);  // 2.5 s
  EXPECT_FLOAT_EQ(a, 10.0f);
  EXPECT_FLOAT_EQ(b, 5.0f);
  EXPECT_FLOAT_EQ(c, 7.5f);
}

TEST_F(TweenSequenceTest, WhatCannotBeAddedIsReportedAndLeftOut) {
  LogCapture log;
  TweenSequence sequence = Tweens::Sequence();
  Tween nested = Linear(a, 10.0f, 1.0f);
  sequence.Append(nested);
  Tweens::Sequence().Append(nested);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "already nested"));
  sequence.Append(sequence);
  Tween running = Linear(b, 10.0f, 1.0f);
  // Starts both `running` and `sequence`; the append that follows is refused and leaves `running`
  // independent.
  Frame(0.25f);
  sequence.Append(running);
  EXPECT_TRUE(running.IsPlaying()) << "a refused tween keeps playing on its own";
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f) << "nothing else was added";

  // A tween without an end has no span that later items could be placed after.
  Tweens::Sequence().Append(Linear(c, 1.0f, 1.0f).SetLoops(-1));
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "cannot loop forever"));
  Tweens::Sequence().InsertCallback(-1.0f, [] {});
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "time -1"));

  // Empties the log so that the checks below see only the new warnings.
  log.Clear();
  sequence.AppendInterval(1.0f);  // the sequence has played a frame
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "time line is fixed"));
  Tween dead = Linear(d, 1.0f, 1.0f);
  dead.Kill();
  Tweens::Sequence().Append(dead);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "no longer active"));
}

TEST_F(TweenSequenceTest, AnEmptySequenceCompletesOnItsFirstFrame) {
  Tweens::Sequence().AppendCallback(Log("call")).OnComplete(Log("complete"));
  // The callback sits at time 0 of a time line without length, so even a frame of zero seconds
  // reaches it and the end.
  Frame(0.0f);
  EXPECT_THAT(m_Events, ElementsAre("call", "complete"));
}

TEST_F(TweenSequenceTest, DelayedCallsFireOnTimeAndCanRepeat) {
  Tweens::DelayedCall(0.5f, Log("once"));
  Tweens::DelayedCall(0.25f, Log("tick")).SetLoops(3);
  Tweens::DelayedCall(0.25f, Log("real"), true);
  Time::timeScale = 0.0f;
  Frame(0.25f);
  EXPECT_THAT(m_Events, ElementsAre("real")) << "only the unscaled call runs at time scale 0";
  Time::timeScale = 1.0f;
  m_Events.clear();
  // At 0.25 s only "tick" is due. At 0.5 s "once" and the second "tick" are due together and fire
  // in creation order, and at 0.75 s the third "tick" ends its loops.
  Frames(3, 0.25f);
  EXPECT_THAT(m_Events, ElementsAre("tick", "once", "tick", "tick"));
}

}  // namespace
}  // namespace platform
