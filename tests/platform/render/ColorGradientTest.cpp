/// @file Gradient keys: sorting, interpolation and the ends.
#include "platform/render/geometry/ColorGradient.h"

#include <gtest/gtest.h>

#include <limits>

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

}  // namespace
}  // namespace platform
