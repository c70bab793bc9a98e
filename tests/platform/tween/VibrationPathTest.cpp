/// @file Punch and shake paths: swing pattern, point counts, rest at both ends, seeding.
#include "platform/tween/shortcuts/VibrationPath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

TEST(VibrationPathTest, PunchSwingsOutThenBackPastRestByTheElasticityShrinking) {
  const VibrationPath path = VibrationPath::Punch({0, 4, 0}, 1.0f, 5, 0.5f);
  ASSERT_EQ(path.Points().size(), 5u) << "vibrato 5 over 1 s";
  // The swing falls evenly from 4 to 0 as 4, 3, 2, 1, 0. Every second point lies on the other side
  // of rest and is scaled by the elasticity 0.5, so 3 becomes -1.5 and 1 becomes -0.5.
  const float expectedY[] = {4.0f, -1.5f, 2.0f, -0.5f, 0.0f};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(path.Points()[i].y, expectedY[i]) << "point " << i;
  }
  EXPECT_EQ(path.Evaluate(0.0f), glm::vec3(0.0f));
  // Five points spread over the path put the first at 0.2, so 0.1 is the midpoint between rest and
  // y = 4.
  EXPECT_FLOAT_EQ(path.Evaluate(0.1f).y, 2.0f) << "half way to the first point";
  EXPECT_EQ(path.Evaluate(1.0f), glm::vec3(0.0f));
  EXPECT_EQ(path.Evaluate(1.5f), glm::vec3(0.0f)) << "overshooting eases stay at rest";
}

TEST(VibrationPathTest, PointCountIsVibratoTimesDurationWithAtLeastTwo) {
  struct Case {
    float duration;
    int vibrato;
    std::size_t points;
  };
  // Products below two are raised to 2: 0.1 * 10 is only 1, and a zero or negative vibrato gives
  // nothing usable. A NaN duration also ends at 2, while a huge one is capped at 4096 points.
  const Case cases[] = {{1.0f, 10, 10}, {0.5f, 10, 5},          {0.1f, 10, 2},      {1.0f, 0, 2},
                        {1.0f, -3, 2},  {std::nanf(""), 10, 2}, {1.0e9f, 100, 4096}};
  for (const Case& c : cases) {
    EXPECT_EQ(VibrationPath::Punch({1, 0, 0}, c.duration, c.vibrato, 1.0f).Points().size(),
              c.points)
        << "duration " << c.duration << ", vibrato " << c.vibrato;
  }
}

TEST(VibrationPathTest, ShakeIsFixedBySeedAndStaysWithinStrength) {
  const VibrationPath a = VibrationPath::Shake({2, 1, 0}, 1.0f, 20, 90.0f, true, 7);
  const VibrationPath b = VibrationPath::Shake({2, 1, 0}, 1.0f, 20, 90.0f, true, 7);
  // Only the seed differs from the two paths above, so any difference in points comes from it.
  const VibrationPath c = VibrationPath::Shake({2, 1, 0}, 1.0f, 20, 90.0f, true, 8);
  EXPECT_EQ(a.Points(), b.Points()) << "the same seed shakes the same way";
  EXPECT_NE(a.Points(), c.Points()) << "another seed shakes another way";
  for (const glm::vec3& p : a.Points()) {
    // Strength limits each axis separately, here 2 on x and 1 on y.
    EXPECT_LE(std::abs(p.x), 2.0f);
    EXPECT_LE(std::abs(p.y), 1.0f);
    EXPECT_EQ(p.z, 0.0f) << "no strength on z, no movement on z";
  }
  EXPECT_EQ(a.Points().back(), glm::vec3(0.0f));
  EXPECT_GT(std::abs(a.Points().front().x) + std::abs(a.Points().front().y), 0.0f);
}

TEST(VibrationPathTest, ShakeWithoutRandomnessGoesStraightBackAndForth) {
  const VibrationPath path = VibrationPath::Shake({1, 1, 0}, 1.0f, 8, 0.0f, false, 3);
  const auto& p = path.Points();
  // Starts at 1 because each point is compared with the one before, and leaves out the last point,
  // which does not follow the back-and-forth pattern.
  for (std::size_t i = 1; i + 1 < p.size(); ++i) {
    EXPECT_NEAR(p[i].x, -p[i - 1].x, 1e-4f) << "each jolt reverses the last, point " << i;
    EXPECT_NEAR(p[i].y, -p[i - 1].y, 1e-4f) << "point " << i;
    // The offset has length 1, not 1.41, although x and y both have strength 1.
    EXPECT_NEAR(std::hypot(p[i].x, p[i].y), 1.0f, 1e-4f) << "no fade-out: full strength";
  }
}

}  // namespace
}  // namespace platform
