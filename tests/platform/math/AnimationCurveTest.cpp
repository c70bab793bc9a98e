/// @file Curve evaluation at known points, wrap modes, step segments from infinite tangents, key
/// editing.
#include "platform/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace platform {
namespace {

// As a tangent it makes a step; as a time it tests the wrap modes and the refusal of bad keys.
constexpr float c_Inf = std::numeric_limits<float>::infinity();

struct CurvePoint {
  float time;
  float expected;
};

// A named curve with the points to check on it.
struct CurveCase {
  std::string name;
  AnimationCurve curve;
  std::vector<CurvePoint> points;
};

// Takes the curve by value, so several cases can wrap the same ramp differently without changing
// it.
AnimationCurve Wrapped(AnimationCurve curve, CurveWrap pre, CurveWrap post) {
  curve.SetPreWrapMode(pre);
  curve.SetPostWrapMode(post);
  return curve;
}

std::vector<CurveCase> EvaluationCases() {
  // The ramp rises by 5 per second from time 1 to 3, so its period is 2 and does not start at
  // zero. Looping, time 4 is 3 past the start, which leaves 1, so it reads time 2 and gives 5. In
  // ping-pong, time 3.5 is 0.5 past the end and runs back to 2.5, giving 7.5; time 5.5 is on the
  // second way up and reads 1.5, giving 2.5.
  const AnimationCurve ramp = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 10.0f);
  return {
      {"linear, clamped outside",
       ramp,
       {{1.0f, 0.0f}, {1.5f, 2.5f}, {2.0f, 5.0f}, {3.0f, 10.0f}, {-4.0f, 0.0f}, {9.0f, 10.0f}}},
      {"ease in-out has flat ends",
       AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f),
       {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}}},
      {"constant", AnimationCurve::Constant(0.0f, 5.0f, 3.0f), {{-1.0f, 3.0f}, {2.5f, 3.0f}}},
      // m0 = out * duration = 2 and m1 = in * duration = -2: a hump of 0.5 at the middle.
      // Unscaled tangents would give 0.25.
      {"tangents scale with the segment's duration",
       AnimationCurve({Keyframe(0.0f, 0.0f, 0.0f, 1.0f), Keyframe(2.0f, 0.0f, -1.0f, 0.0f)}),
       {{1.0f, 0.5f}, {0.0f, 0.0f}, {2.0f, 0.0f}}},
      // Only the left key's out and the right key's in tangent shape a segment.
      {"the outer tangents are ignored",
       AnimationCurve({Keyframe(0.0f, 0.0f, 100.0f, 0.0f), Keyframe(1.0f, 1.0f, 0.0f, -100.0f)}),
       {{0.25f, 0.15625f}, {0.5f, 0.5f}}},
      {"three keys pick the right segment",
       AnimationCurve({Keyframe(0.0f, 0.0f, 1.0f, 1.0f), Keyframe(1.0f, 1.0f, 1.0f, 2.0f),
                       Keyframe(3.0f, 5.0f, 2.0f, 2.0f)}),
       {{0.5f, 0.5f}, {1.0f, 1.0f}, {2.0f, 3.0f}, {3.0f, 5.0f}}},
      {"loop after, clamp before",
       Wrapped(ramp, CurveWrap::CLAMP, CurveWrap::LOOP),
       {{4.0f, 5.0f}, {5.5f, 2.5f}, {0.0f, 0.0f}}},
      {"loop before",
       Wrapped(ramp, CurveWrap::LOOP, CurveWrap::CLAMP),
       {{0.5f, 7.5f}, {-1.0f, 0.0f}, {5.0f, 10.0f}}},
      {"ping-pong both ways",
       Wrapped(ramp, CurveWrap::PING_PONG, CurveWrap::PING_PONG),
       {{3.5f, 7.5f}, {5.5f, 2.5f}, {0.5f, 2.5f}, {-1.5f, 7.5f}}},
      {"wrapping an infinite time clamps",
       Wrapped(ramp, CurveWrap::LOOP, CurveWrap::PING_PONG),
       {{c_Inf, 10.0f}, {-c_Inf, 0.0f}}},
      {"empty curve is zero", AnimationCurve(), {{0.0f, 0.0f}, {7.0f, 0.0f}}},
      {"one key holds its value",
       AnimationCurve({Keyframe(2.0f, 4.0f, 3.0f, 3.0f)}),
       {{-10.0f, 4.0f}, {2.0f, 4.0f}, {10.0f, 4.0f}, {std::nanf(""), 4.0f}}},
  };
}

TEST(AnimationCurveTest, EvaluatesKnownPoints) {
  for (const CurveCase& c : EvaluationCases()) {
    for (const CurvePoint& p : c.points) {
      // The tolerance leaves room for float rounding in the curve's arithmetic; the step tests
      // below compare exactly, because a held value is not computed.
      EXPECT_NEAR(c.curve.Evaluate(p.time), p.expected, 1e-5f)
          << c.name << ": at time " << p.time << " expected " << p.expected;
    }
  }
}

// Infinite (or overflowing, or NaN) tangents turn a segment into a step: the left value holds
// until the right key's time. No NaN may come out anywhere on the curve.
TEST(AnimationCurveTest, InfiniteTangentsMakeASegmentAStep) {
  // Covers an infinite tangent on either side of the segment, on both sides and with either sign,
  // plus NaN. One bad tangent is enough to make the whole segment a step.
  const std::vector<std::pair<std::string, AnimationCurve>> curves = {
      {"infinite out", AnimationCurve({Keyframe(0.0f, 1.0f, 0.0f, c_Inf), Keyframe(1.0f, 5.0f)})},
      {"infinite in", AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(1.0f, 5.0f, -c_Inf, 0.0f)})},
      {"both infinite",
       AnimationCurve({Keyframe(0.0f, 1.0f, 0.0f, -c_Inf), Keyframe(1.0f, 5.0f, c_Inf, 0.0f)})},
      {"NaN tangent",
       AnimationCurve({Keyframe(0.0f, 1.0f, 0.0f, std::nanf("")), Keyframe(1.0f, 5.0f)})},
  };
  for (const auto& [name, curve] : curves) {
    // Samples just after the left key and just before the right one, where a blend with an
    // infinite tangent would otherwise show as infinity or NaN.
    for (const float t : {0.0f, 0.001f, 0.5f, 0.999f}) {
      const float v = curve.Evaluate(t);
      EXPECT_FALSE(std::isnan(v)) << name << " at " << t;
      EXPECT_EQ(v, 1.0f) << name << ": the left value holds at " << t;
    }
    EXPECT_EQ(curve.Evaluate(1.0f), 5.0f) << name << ": the right key's value from its time on";
  }
  // A finite tangent that overflows once scaled by the segment's 10 s is a step as well.
  const AnimationCurve longSegment({Keyframe(0.0f, 1.0f, 0.0f, 1e38f), Keyframe(10.0f, 5.0f)});
  // 1e38 is a valid float, but times 10 it is 1e39, above the largest float of about 3.4e38.
  EXPECT_EQ(longSegment.Evaluate(5.0f), 1.0f);

  // A step in one segment leaves its neighbour smooth.
  const AnimationCurve mixed({Keyframe(0.0f, 0.0f, 0.0f, c_Inf), Keyframe(1.0f, 2.0f, 0.0f, 2.0f),
                              Keyframe(2.0f, 4.0f, 2.0f, 0.0f)});
  EXPECT_EQ(mixed.Evaluate(0.5f), 0.0f);
  // The second segment goes from 2 to 4 in one second with both inner tangents at 2, so it is a
  // straight line with 3 in the middle.
  EXPECT_NEAR(mixed.Evaluate(1.5f), 3.0f, 1e-6f);
}

TEST(AnimationCurveTest, KeysStaySortedAndUniqueInTime) {
  AnimationCurve curve;
  // AddKey returns the index where the key ends up after sorting. Time 2 is alone at 0, time 0
  // goes in front of it at 0, and time 1 lands between them at 1.
  EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 0);
  EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
  EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 1);
  EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1) << "a second key at the same time is refused";
  ASSERT_EQ(curve.length(), 3) << "length() counts keys";
  EXPECT_EQ(curve.duration(), 2.0f);
  // The refused key did not overwrite the value already there.
  EXPECT_EQ(curve[1].value, 10.0f);

  // Key 0 moves from time 0 to 5, which leaves the times 1, 2 and 5. The returned index is the new
  // one, so an index kept from before a move may point to another key.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(5.0f, 50.0f)), 2) << "moved to the end";
  EXPECT_EQ(curve.keys().back(), Keyframe(5.0f, 50.0f));
  EXPECT_EQ(curve.MoveKey(2, Keyframe(1.0f, 7.0f)), 2)
      << "moving onto an occupied time keeps the old time";
  // The time stays 5 because 1 is occupied, but the new value 7 is taken over.
  EXPECT_EQ(curve.keys().back(), Keyframe(5.0f, 7.0f));

  curve.RemoveKey(0);
  ASSERT_EQ(curve.length(), 2);
  // The later keys shift down by one: after time 1 is removed, index 0 holds time 2.
  EXPECT_EQ(curve[0].time, 2.0f);
}

TEST(AnimationCurveTest, BadKeysAndIndicesAreLoggedAndIgnored) {
  // Keeps the expected warnings off the console; the capture still receives them.
  Log::SetConsoleEnabled(false);
  LogCapture capture;
  // The keys are given out of order as well, so the constructor has to sort them besides dropping
  // the bad ones.
  AnimationCurve curve({Keyframe(1.0f, 1.0f), Keyframe(0.0f, 0.0f), Keyframe(1.0f, 9.0f),
                        Keyframe(std::nanf(""), 3.0f), Keyframe(c_Inf, 3.0f)});
  ASSERT_EQ(curve.length(), 2) << "one duplicate and two non-finite times dropped";
  EXPECT_EQ(curve[1], Keyframe(1.0f, 1.0f)) << "the first key given at a time wins";
  EXPECT_TRUE(capture.Contains(LogLevel::WARNING, "non-finite"));
  EXPECT_TRUE(capture.Contains(LogLevel::WARNING, "share a time"));

  // Forgets the constructor's warnings, so that the count of 3 below stands for one warning from
  // each of the three bad calls.
  capture.Clear();
  EXPECT_EQ(curve.AddKey(std::nanf(""), 1.0f), -1);
  EXPECT_EQ(curve.MoveKey(7, Keyframe()), -1);
  curve.RemoveKey(-1);
  // None of the three refused calls changed the keys.
  EXPECT_EQ(curve.length(), 2);
  EXPECT_EQ(capture.Count(LogLevel::WARNING), 3);
  Log::SetConsoleEnabled(true);
}

// Equal start and end times would make a segment of zero length. The builders return a single key
// instead, which holds its value at all times.
TEST(AnimationCurveTest, DegenerateBuildersGiveOneKey) {
  EXPECT_EQ(AnimationCurve::Linear(2.0f, 3.0f, 2.0f, 8.0f).length(), 1);
  // The start value 3 is kept and the end value 8 is dropped.
  EXPECT_EQ(AnimationCurve::Linear(2.0f, 3.0f, 2.0f, 8.0f).Evaluate(5.0f), 3.0f);
  EXPECT_EQ(AnimationCurve::EaseInOut(1.0f, 4.0f, 1.0f, 0.0f).length(), 1);
}

}  // namespace
}  // namespace platform
