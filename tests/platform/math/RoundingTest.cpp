/// @file Float-to-int conversions: halves, float-valued ceilings and saturation, in one table.
#include "platform/math/Rounding.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <iomanip>
#include <limits>
#include <vector>

namespace platform {
namespace {

constexpr float c_FloatInf = std::numeric_limits<float>::infinity();
const float c_NaN = std::nanf("");

struct RoundingCase {
  float input;
  int toEven;
  int awayFromZero;
  int ceil;
  int floor;
  int trunc;
};

// Each row checks all five conversions on one float; the traps are the halves, the float just
// above an integer, and the values no int can hold.
const std::vector<RoundingCase> c_Cases = {
    {0.0f, 0, 0, 0, 0, 0},
    {0.5f, 0, 1, 1, 0, 0},
    {1.5f, 2, 2, 2, 1, 1},
    {2.5f, 2, 3, 3, 2, 2},
    {3.5f, 4, 4, 4, 3, 3},
    {-0.5f, 0, -1, 0, -1, 0},
    {-1.5f, -2, -2, -1, -2, -1},
    {-2.5f, -2, -3, -2, -3, -2},
    {0.49999997f, 0, 0, 1, 0, 0},  // adding 0.5 in float would round this up to 1
    {2.0000001f, 2, 2, 2, 2, 2},   // this literal is the float 2 exactly (spacing there is 2.4e-7)
    {2.00000024f, 2, 2, 3, 2, 2},  // the float just above 2: its ceiling is 3
    {-2.00000024f, -2, -2, -2, -3, -2},
    {0.1f * 30.0f, 3, 3, 3, 3, 3},  // 3.0000000447 in double, exactly 3 as a float
    {8388609.0f, 8388609, 8388609, 8388609, 8388609, 8388609},  // past 2^23 every float is whole
    {2147483520.0f, 2147483520, 2147483520, 2147483520, 2147483520, 2147483520},
    {2147483648.0f, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    {-2147483648.0f, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
    {-3e9f, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
    {c_FloatInf, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    {-c_FloatInf, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
    {c_NaN, 0, 0, 0, 0, 0},
};

TEST(RoundingTest, EachConversionMatchesTheTable) {
  ASSERT_EQ(2.0000001f, 2.0f) << "the table relies on this literal being the float 2";
  ASSERT_EQ(2.00000024f, std::nextafter(2.0f, 3.0f)) << "and on this one being the next float";
  for (const RoundingCase& c : c_Cases) {
    SCOPED_TRACE(testing::Message() << "input " << std::setprecision(9) << c.input);
    EXPECT_EQ(RoundToInt(c.input), c.toEven) << "RoundToInt sends halves to even";
    EXPECT_EQ(RoundHalfAwayFromZero(c.input), c.awayFromZero) << "halves away from zero";
    EXPECT_EQ(CeilToInt(c.input), c.ceil) << "ceiling of the float value";
    EXPECT_EQ(FloorToInt(c.input), c.floor);
    EXPECT_EQ(TruncToInt(c.input), c.trunc);
  }
}

TEST(RoundingTest, FloatRoundKeepsNonFiniteValuesAndRoundsHalvesToEven) {
  EXPECT_EQ(Round(2.5f), 2.0f);
  EXPECT_EQ(Round(-3.5f), -4.0f);
  EXPECT_EQ(Round(1e30f), 1e30f) << "a huge float is already whole and must not saturate";
  EXPECT_TRUE(std::isnan(Round(c_NaN)));
  EXPECT_EQ(Round(-c_FloatInf), -c_FloatInf);
}

template <class T>
concept Ceilable = requires(T v) {
  CeilToInt(v);
};

TEST(RoundingTest, DoublesMustBeCastToFloatOnPurpose) {
  static_assert(Ceilable<float> && Ceilable<int>, "float and int arguments are accepted");
  static_assert(!Ceilable<double>, "a double would silently round as a float");
  SUCCEED();
}

}  // namespace
}  // namespace platform
