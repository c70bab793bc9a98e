/// @file A value driven by a requirement between two bounds, through a curve.
#include "core/tuning/MinMaxValueBasedOnRequirement.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(MinMaxValueBasedOnRequirementTest, MapsTheRequirementThroughTheCurve) {
  MinMaxValueBasedOnRequirement value;
  value.m_MinMaxValue = {10.0f, 30.0f};
  value.m_MinMaxRequirement = {5.0f, 15.0f};
  // Squares the fraction, and rises above 1 at its end to show the value is clamped.
  value.m_Curve = platform::AnimationCurve({platform::Keyframe(0, 0, 0, 0), platform::Keyframe(1, 1.5f, 3, 3)});
  struct Case {
    float requirement;
    float percent;
  };
  for (const Case c : {Case{0, 0}, Case{5, 0}, Case{10, 0.5f}, Case{15, 1}, Case{40, 1}}) {
    EXPECT_FLOAT_EQ(value.GetPercent(c.requirement), c.percent) << "requirement " << c.requirement;
    const float shaped = std::clamp(value.m_Curve.Evaluate(c.percent), 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(value.GetValue(c.requirement), 10.0f + 20.0f * shaped) << "requirement " << c.requirement;
  }
  EXPECT_FLOAT_EQ(value.GetValue(40), 30.0f) << "the curve's overshoot is clamped to the maximum";
  EXPECT_FLOAT_EQ(value.GetMaxValue(), 30.0f);
  EXPECT_FLOAT_EQ(value.GetMaxRequirement(), 15.0f);
}

TEST(MinMaxValueBasedOnRequirementTest, EqualRequirementBoundsAreAThresholdNotADivisionByZero) {
  MinMaxValueBasedOnRequirement value;
  value.m_MinMaxRequirement = {4.0f, 4.0f};
  EXPECT_FLOAT_EQ(value.GetPercent(3.9f), 0.0f);
  EXPECT_FLOAT_EQ(value.GetPercent(4.0f), 1.0f);
}

}  // namespace
