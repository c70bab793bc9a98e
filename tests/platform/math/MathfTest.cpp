/// @file The float helpers with traps: equal lerp ends, angle wrap, negative repeat, spring
/// damping.
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace platform {
namespace {

TEST(MathfTest, InverseLerpOfEqualEndsIsZeroNotNaN) {
  // The plain formula (v - a) / (b - a) would give 0 / 0 here and 7 / 0 on the next line. Both
  // must be 0.
  EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
  EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 10.0f), 0.0f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
  // (15 - 20) / (10 - 20) = 0.5, so the signs cancel.
  EXPECT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 15.0f), 0.5f) << "reversed ends work too";
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 40.0f), 1.0f) << "clamped";
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f) << "Lerp clamps t";
  EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
}

// One time and length with the expected results of both Repeat and PingPong.
struct WrapCase {
  float t;
  float length;
  float repeat;
  float pingPong;
};

TEST(MathfTest, RepeatAndPingPongWrapNegativeTimesFromTheTop) {
  // Repeat(-1, 3) is 2, where std::fmod would give -1. PingPong has a period of twice the length:
  // 4 with length 3 has passed the top and comes back to 6 - 4 = 2. A zero or negative length
  // gives 0 for both.
  const std::vector<WrapCase> cases = {
      {0.0f, 3.0f, 0.0f, 0.0f},  {1.0f, 3.0f, 1.0f, 1.0f},  {4.0f, 3.0f, 1.0f, 2.0f},
      {-1.0f, 3.0f, 2.0f, 1.0f}, {-4.0f, 3.0f, 2.0f, 2.0f}, {6.0f, 3.0f, 0.0f, 0.0f},
      {-0.5f, 1.0f, 0.5f, 0.5f}, {5.0f, 0.0f, 0.0f, 0.0f},  {5.0f, -2.0f, 0.0f, 0.0f},
  };
  for (const WrapCase& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat)
        << "Repeat(" << c.t << ", " << c.length << ")";
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong)
        << "PingPong(" << c.t << ", " << c.length << ")";
  }
}

// Angles are in degrees, and delta is the signed turn that leads from current to target.
struct AngleCase {
  float current;
  float target;
  float delta;
};

TEST(MathfTest, DeltaAngleTakesTheShortWayRound) {
  // An exact half turn is reported as +180, even for 0 to -180, so results lie above -180 and up
  // to 180. From -725 to 725 the difference is 1450 = 4 * 360 + 10, which leaves 10.
  const std::vector<AngleCase> cases = {
      {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},  {0.0f, 180.0f, 180.0f},
      {0.0f, -180.0f, 180.0f}, {0.0f, 720.0f, 0.0f},    {-725.0f, 725.0f, 10.0f},
      {90.0f, -90.0f, 180.0f}, {0.0f, 181.0f, -179.0f},
  };
  for (const AngleCase& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta)
        << "DeltaAngle(" << c.current << ", " << c.target << ")";
  }
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f) << "crosses 360 upwards";
  // The remaining turn is 20, less than the step of 50, so the result is the target as given, 10,
  // and not 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f) << "lands on target";
}

TEST(MathfTest, MoveTowardsStopsAtTheTarget) {
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 0.25f), -0.25f);
  // The distance is 5, so a step of 1 moves by (3/5, 4/5). The step limits the length of the move,
  // not each axis.
  const glm::vec2 step = Mathf::MoveTowards(glm::vec2(0.0f), glm::vec2(3.0f, 4.0f), 1.0f);
  EXPECT_FLOAT_EQ(step.x, 0.6f);
  EXPECT_FLOAT_EQ(step.y, 0.8f);
  // A step longer than the distance returns the target itself, hence the exact comparison.
  EXPECT_EQ(Mathf::MoveTowards(glm::vec2(0.0f), glm::vec2(3.0f, 4.0f), 9.0f),
            glm::vec2(3.0f, 4.0f));
}

TEST(MathfTest, SignOfZeroIsOneAndApproximatelyScalesWithMagnitude) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  // Negative zero compares equal to zero, so it must take the same branch.
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
  // Floats near one million are 0.0625 apart, so 0.5 is only eight steps.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f)) << "tolerance grows with magnitude";
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f)) << "near zero only a few denormals count";
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f) << "Epsilon is the smallest positive float";
  EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::PI);
  EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
}

TEST(MathfTest, SmoothStepEasesAndClamps) {
  EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 0.0f), 2.0f);
  // The curve t * t * (3 - 2t) gives 0.5 at the middle, so the result is 2 + 0.5 * 2 = 3. At 0.25
  // it gives 0.15625, below the straight line, which the last check relies on.
  EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 0.5f), 3.0f);
  EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 7.0f), 4.0f);
  EXPECT_LT(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.25f) << "slow start";
}

// The follower approaches monotonically, never passes the target and comes to rest on it.
TEST(MathfTest, SmoothDampConvergesWithoutOvershootForAnyStep) {
  // Steps range from one frame at 60 per second to 2 seconds, several times the smoothing time of
  // 0.3.
  for (const float dt : {1.0f / 60.0f, 0.1f, 0.5f, 2.0f}) {
    float position = 0.0f;
    // SmoothDamp reads and updates the velocity, so the same variable must be passed on every step
    // of one movement.
    float velocity = 0.0f;
    float previous = position;
    for (int i = 0; i < 2000; ++i) {
      position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.3f, Mathf::Infinity, dt);
      // No tolerance here: even a rounding error past the target counts as overshoot.
      ASSERT_LE(position, 10.0f) << "overshoot at step " << i << " with dt " << dt;
      ASSERT_GE(position, previous) << "moved backwards at step " << i << " with dt " << dt;
      previous = position;
    }
    EXPECT_NEAR(position, 10.0f, 1e-4f) << "did not settle with dt " << dt;
  }
}

TEST(MathfTest, SmoothDampRespectsMaxSpeedAndZeroDeltaTime) {
  float velocity = 0.0f;
  float position = 0.0f;
  // Sixty steps of 1/60 make one second, so the distance covered can be compared directly with the
  // speed limit.
  for (int i = 0; i < 60; ++i) {
    position = Mathf::SmoothDamp(position, 1000.0f, velocity, 0.1f, 5.0f, 1.0f / 60.0f);
  }
  EXPECT_LE(position, 5.0f + 1e-3f) << "one second at a max speed of 5 covers at most 5";
  // The lower bound catches a follower that keeps under the limit by hardly moving.
  EXPECT_GT(position, 4.0f);
  // Saved before the call, because SmoothDamp may write to velocity through its reference.
  const float before = velocity;
  EXPECT_EQ(Mathf::SmoothDamp(position, 1000.0f, velocity, 0.1f, 5.0f, 0.0f), position);
  EXPECT_EQ(velocity, before) << "a zero step changes nothing";
  EXPECT_FALSE(std::isnan(velocity));
}

TEST(MathfTest, SmoothDampVectorFollowsAlongTheLineAndStops) {
  glm::vec2 velocity(0.0f);
  glm::vec2 position(0.0f);
  const glm::vec2 target(3.0f, 4.0f);
  for (int i = 0; i < 600; ++i) {
    position = Mathf::SmoothDamp(position, target, velocity, 0.2f, Mathf::Infinity, 0.05f);
    ASSERT_LE(position.x, target.x) << "overshoot at step " << i;
    // On the straight line to (3, 4), x / 3 equals y / 4. Damping that treats the axes unevenly
    // would break this.
    ASSERT_NEAR(position.y / 4.0f, position.x / 3.0f, 1e-5f) << "left the line at step " << i;
  }
  EXPECT_NEAR(position.x, 3.0f, 1e-4f);
  EXPECT_NEAR(position.y, 4.0f, 1e-4f);

  glm::vec2 slow(0.0f);
  glm::vec2 capped(0.0f);
  // Ten steps of 0.1 make one second with a target 500 away. A cap on each axis alone could let
  // the length reach about 14, so the check below uses the length of the vector.
  for (int i = 0; i < 10; ++i) {
    capped = Mathf::SmoothDamp(capped, glm::vec2(300.0f, 400.0f), slow, 0.1f, 10.0f, 0.1f);
  }
  EXPECT_LE(std::hypot(capped.x, capped.y), 10.0f + 1e-3f) << "max speed limits the length";
}

}  // namespace
}  // namespace platform
