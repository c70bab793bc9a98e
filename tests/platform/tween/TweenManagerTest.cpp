/// @file The tween runner: time modes, update order, changes made during an update, kills.
#include "platform/tween/TweenManager.h"

#include "TweenFixture.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/sequence/TweenSequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using ::testing::ElementsAre;

// Drives the shared tween runner with frames of chosen length and checks what one update does to
// several tweens at once. Each test creates tweens through the Tweens factories, steps them with
// the inherited Frame helpers, then reads local floats, counters or the runner's ActiveCount. The
// tweens hold references to those locals, so frames may run only while the locals live. The
// inherited TearDown clears the runner afterwards, before another test can advance leftovers.
class TweenManagerTest : public TweenFixture {
 protected:
  // The getter and setter capture `value` by reference, so the caller's float must outlive the
  // frames played. Linear ease keeps expectations simple: 0.5 s into a 1 s tween from 0 to 10 is
  // 5.
  static Tween Linear(float& value, float end, float duration) {
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::LINEAR);
  }
};

TEST_F(TweenManagerTest, UnscaledTweensRunInRealTimeAndScaledOnesInGameTime) {
  struct Case {
    bool unscaled;
    float timeScale;
    float expected;
  };
  // Two 0.25 s frames make 0.5 s of real time. At scale 0.5 that is 0.25 s of game time, hence 2.5
  // for the scaled tween and 5 for the unscaled one.
  const std::vector<Case> cases = {
      {false, 1.0f, 5.0f}, {true, 1.0f, 5.0f},  {false, 0.0f, 0.0f},
      {true, 0.0f, 5.0f},  {false, 0.5f, 2.5f}, {true, 0.5f, 5.0f},
  };
  for (const Case& c : cases) {
    // The previous case's tween is unfinished and refers to a `value` that has gone out of scope,
    // so it has to go before the next frame.
    TweenManager::Main().Clear();
    Time::timeScale = c.timeScale;
    float value = 0.0f;
    Linear(value, 10.0f, 1.0f).SetUnscaled(c.unscaled);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, c.expected)
        << (c.unscaled ? "unscaled" : "scaled") << " tween at time scale " << c.timeScale;
  }
}

TEST_F(TweenManagerTest, TimeScaleTweenRunsThroughASlowMotionItCauses) {
  float scaled = 0.0f;
  Linear(scaled, 100.0f, 10.0f);
  Tweens::DOTimeScale(0.0f, 1.0f).SetEase(Ease::LINEAR);
  // Frame computes deltaTime before it updates the tweens, so a frame uses the scale left by the
  // one before. The game time adds up to 0.625 s, which at 10 units per second gives 6.25.
  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(Time::timeScale, 0.0f) << "real time carries it to the end";
  // Game time each frame: 0.25 * (1, 0.75, 0.5, 0.25) as the scale falls.
  EXPECT_NEAR(scaled, 6.25f, 1e-4f);
}

TEST_F(TweenManagerTest, LaterTweensWinWhenTwoWriteTheSameValue) {
  float value = 0.0f;
  Tweens::Value(0.0f, 10.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::LINEAR);
  Tweens::Value(0.0f, -10.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::LINEAR);
  // Both tweens write in this frame, first 5 and then -5, so the value left shows which ran last.
  Frame(0.5f);
  EXPECT_FLOAT_EQ(value, -5.0f) << "tweens update in creation order";
}

TEST_F(TweenManagerTest, ATweenMadeDuringAnUpdateFirstMovesOnTheNextFrame) {
  float first = 0.0f;
  float second = 0.0f;
  int secondStarts = 0;
  Linear(first, 1.0f, 0.5f).OnComplete([&] {
    Linear(second, 10.0f, 1.0f).OnStart([&] { ++secondStarts; });
  });
  // This frame completes the first tween, whose callback adds the second while the runner is still
  // updating. Auto-kill drops the first from the count, leaving one.
  Frame(0.5f);
  EXPECT_EQ(TweenManager::Main().ActiveCount(), 1) << "the new tween exists";
  EXPECT_EQ(secondStarts, 0) << "but does not start in the frame that made it";
  Frame(0.5f);
  EXPECT_EQ(secondStarts, 1);
  EXPECT_FLOAT_EQ(second, 5.0f) << "its first frame is a whole frame";
}

TEST_F(TweenManagerTest, ATweenKilledDuringAnUpdateDoesNotMoveInIt) {
  float a = 0.0f;
  float b = 0.0f;
  // Declared empty so the callback can capture it, and assigned after `a` is created so that its
  // turn in the update comes after the kill.
  Tween later;
  Linear(a, 10.0f, 1.0f).OnUpdate([&] { later.Kill(); });
  later = Linear(b, 10.0f, 1.0f);
  Frame(0.5f);
  EXPECT_FLOAT_EQ(a, 5.0f);
  EXPECT_FLOAT_EQ(b, 0.0f);
  EXPECT_FALSE(later.IsActive());
}

TEST_F(TweenManagerTest, ClearingFromACallbackStopsEverythingSafely) {
  float a = 0.0f;
  float b = 0.0f;
  int kills = 0;
  Linear(a, 10.0f, 1.0f).OnUpdate([] { TweenManager::Main().Clear(); });
  Linear(b, 10.0f, 1.0f).OnKill([&] { ++kills; });
  Frame(0.5f);
  EXPECT_FLOAT_EQ(b, 0.0f);
  EXPECT_EQ(kills, 0) << "Clear runs no callbacks";
  EXPECT_EQ(TweenManager::Main().ActiveCount(), 0);
  // Another frame after the clear checks that the runner can still update once it was emptied in
  // mid-update.
  Frame(0.5f);
}

TEST_F(TweenManagerTest, KillByTargetTakesOnlyTopLevelTweensTaggedWithIt) {
  float value = 0.0f;
  std::vector<std::string> kills;
  Linear(value, 1.0f, 1.0f).SetTarget(7).OnKill([&] { kills.push_back("a"); });
  Linear(value, 1.0f, 1.0f).SetTarget(8).OnKill([&] { kills.push_back("b"); });
  // Carries the same tag as the first tween, but appending it to a sequence takes it out of reach
  // of Kill(7), which therefore counts one.
  Tween nested = Linear(value, 1.0f, 1.0f).SetTarget(7);
  Tweens::Sequence().Append(nested);
  EXPECT_EQ(TweenManager::Main().Kill(7), 1);
  EXPECT_EQ(TweenManager::Main().Kill(c_NoOwner), 0) << "untagged tweens are never killed by id";
  EXPECT_THAT(kills, ElementsAre("a"));
  EXPECT_TRUE(nested.IsActive()) << "a nested tween lives and dies with its sequence";
}

TEST_F(TweenManagerTest, KillAllCanCompleteFirst) {
  float a = 0.0f;
  float b = 0.0f;
  int completes = 0;
  Linear(a, 10.0f, 1.0f).OnComplete([&] { ++completes; });
  Linear(b, 20.0f, 1.0f).SetLoops(-1);
  Frame(0.25f);
  // Both tweens count as killed, though only `a` can reach its end. `b` stays at a quarter of 20.
  EXPECT_EQ(TweenManager::Main().KillAll(true), 2);
  EXPECT_FLOAT_EQ(a, 10.0f);
  EXPECT_FLOAT_EQ(b, 5.0f) << "an infinite tween cannot complete; it is killed where it is";
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(TweenManager::Main().ActiveCount(), 0);
}

TEST_F(TweenManagerTest, ActiveCountIncludesNestedTweensAndDropsKilledOnesAtOnce) {
  float value = 0.0f;
  Tween a = Linear(value, 1.0f, 1.0f);
  Tweens::Sequence().Append(Linear(value, 1.0f, 1.0f)).Append(Linear(value, 2.0f, 1.0f));
  // One standalone tween, the sequence itself and its two nested tweens make four.
  EXPECT_EQ(TweenManager::Main().ActiveCount(), 4);
  a.Kill();
  EXPECT_EQ(TweenManager::Main().ActiveCount(), 3);
}

TEST_F(TweenManagerTest, UpdateFromInsideACallbackIsRefused) {
  LogCapture log;
  float value = 0.0f;
  Linear(value, 10.0f, 1.0f).OnUpdate([] { TweenManager::Main().Update(); });
  Frame(0.5f);
  EXPECT_FLOAT_EQ(value, 5.0f) << "the nested update must not advance anything";
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "inside a tween callback"));

  // Without this, the second check could match the warning left by the first.
  log.Clear();
  int completes = 0;
  Tween other = Linear(value, 0.0f, 1.0f).OnComplete([&] {
    ++completes;
    TweenManager::Main().Update();
  });
  other.Complete();  // callbacks outside Update count as inside too
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "inside a tween callback"));
}

TEST_F(TweenManagerTest, AHugeFrameCannotStallOnATinyEndlessLoop) {
  float value = 0.0f;
  int steps = 0;
  Linear(value, 1.0f, 0.001f).SetLoops(-1).SetUnscaled().OnStepComplete([&] { ++steps; });
  // At 0.001 s a loop, this frame spans about 3.6 million loops.
  Frame(3600.25f);  // an hour in the background
  EXPECT_LE(steps, 1001) << "old loops are skipped without callbacks";
  EXPECT_GT(steps, 0);
  EXPECT_GE(value, 0.0f);
  EXPECT_LE(value, 1.0f);
}

TEST_F(TweenManagerTest, ManyTweensComeAndGoWithoutConfusingHandles) {
  // Keeps the handles of all five rounds, so old ones are still around when later tweens take over
  // freed slots.
  std::vector<Tween> handles;
  float value = 0.0f;
  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < 20; ++i) handles.push_back(Linear(value, 1.0f, 0.1f));
    Frames(2, 0.1f);  // they complete, then are freed and their slots reused
  }
  int active = 0;
  for (const Tween& handle : handles) active += handle.IsActive() ? 1 : 0;
  EXPECT_EQ(active, 0) << "every completed tween's handle reads inactive, reused slot or not";
  EXPECT_EQ(TweenManager::Main().ActiveCount(), 0);
}

}  // namespace
}  // namespace platform
