/// @file Gradient keys: sorting, interpolation and the ends.
#include "platform/render/geometry/ColorGradient.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace platform {
namespace {

TEST(ColorGradientTest, InterpolatesBetweenSortedKeysAndHoldsTheEnds) {
  // The keys are given out of order on purpose; evaluating at 0.4 depends on red at 0.2 and green
  // at 0.6 being neighbours, with (0.4 - 0.2) / 0.4 = 0.5 as the blend.
  const ColorGradient gradient(
      {{1.0f, Color(0, 0, 1, 1)}, {0.2f, Color(1, 0, 0, 1)}, {0.6f, Color(0, 1, 0, 0)}});
  EXPECT_EQ(gradient.Keys().front().time, 0.2f) << "keys sorted by time";
  EXPECT_EQ(gradient.Evaluate(0.0f), Color(1, 0, 0, 1)) << "before the first key";
  const Color half = gradient.Evaluate(0.4f);
  EXPECT_NEAR(half.r, 0.5f, 1e-5f) << "half way between two keys";
  EXPECT_NEAR(half.g, 0.5f, 1e-5f);
  EXPECT_NEAR(half.a, 0.5f, 1e-5f);
  EXPECT_EQ(gradient.Evaluate(2.0f), Color(0, 0, 1, 1)) << "after the last key";
  // NaN compares false with every key time, yet it must still give a defined colour, the first
  // key's.
  EXPECT_EQ(gradient.Evaluate(std::numeric_limits<float>::quiet_NaN()), Color(1, 0, 0, 1));
  EXPECT_EQ(ColorGradient().Evaluate(0.5f), Color::White()) << "no keys: white";
}

// Alpha keys have times of their own: the colour keys then give red, green and blue only.
TEST(ColorGradientTest, AlphaKeysOverTheColoursOwnAlpha) {
  const ColorGradient gradient({{0.0f, Color(1, 0, 0, 0.2f)}, {1.0f, Color(0, 0, 1, 0.2f)}},
                               {{0.0f, 1.0f}, {0.25f, 0.0f}, {1.0f, 0.5f}});
  struct Case {
    float t;
    Color expected;
  };
  const Case cases[] = {
      {0.0f, Color(1, 0, 0, 1)},            // both first keys
      {0.125f, Color(0.875f, 0, 0.125f, 0.5f)},  // colour an eighth of the way, alpha half way down
      {0.25f, Color(0.75f, 0, 0.25f, 0)},   // on the middle alpha key
      {0.625f, Color(0.375f, 0, 0.625f, 0.25f)},
      {3.0f, Color(0, 0, 1, 0.5f)},         // past the end
  };
  for (const Case& c : cases) {
    const Color got = gradient.Evaluate(c.t);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << "t = " << c.t;
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << "t = " << c.t;
    EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << "t = " << c.t;
  }
  std::vector<float> inner;
  gradient.InnerKeyTimes(inner);
  EXPECT_EQ(inner, std::vector<float>{0.25f}) << "keys at 0 and 1 need no vertex of their own";
}

}  // namespace
}  // namespace platform
