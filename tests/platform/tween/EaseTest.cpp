/// @file Ease values at known points: ends, midpoints, overshoot, bounces, elastic, flashes.
#include "platform/tween/Ease.h"
#include "platform/tween/EaseField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

namespace platform {
namespace {

// These tests check EvaluateEase at points with known results, and the two name lists that go with
// the Ease enum. The array below feeds the checks that must hold for every ease: the end values,
// the clamping of time and the name round trip. An ease left out of it escapes those checks,
// though the size comparison with the field names notices when only one of the two lists has
// grown. Curve shapes are checked through a table of single points, plus separate tests for the
// back peak and the elastic ends.
constexpr Ease c_AllEases[] = {
    Ease::LINEAR,       Ease::IN_SINE,      Ease::OUT_SINE,       Ease::IN_OUT_SINE,
    Ease::IN_QUAD,      Ease::OUT_QUAD,     Ease::IN_OUT_QUAD,    Ease::IN_CUBIC,
    Ease::OUT_CUBIC,    Ease::IN_OUT_CUBIC, Ease::IN_QUART,       Ease::OUT_QUART,
    Ease::IN_OUT_QUART, Ease::IN_QUINT,     Ease::OUT_QUINT,      Ease::IN_OUT_QUINT,
    Ease::IN_EXPO,      Ease::OUT_EXPO,     Ease::IN_OUT_EXPO,    Ease::IN_CIRC,
    Ease::OUT_CIRC,     Ease::IN_OUT_CIRC,  Ease::IN_BACK,        Ease::OUT_BACK,
    Ease::IN_OUT_BACK,  Ease::IN_BOUNCE,    Ease::OUT_BOUNCE,     Ease::IN_OUT_BOUNCE,
    Ease::IN_ELASTIC,   Ease::OUT_ELASTIC,  Ease::IN_OUT_ELASTIC, Ease::FLASH,
    Ease::IN_FLASH,     Ease::OUT_FLASH,    Ease::IN_OUT_FLASH,
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (Ease ease : c_AllEases) {
    // The start must be exactly 0, while the end may differ by rounding.
    EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << ToString(ease) << " must start at 0";
    EXPECT_NEAR(EvaluateEase(ease, 1.0f), 1.0f, 1e-6f) << ToString(ease) << " must end at 1";
  }
}

TEST(EaseTest, TimeOutsideZeroToOneIsClamped) {
  for (Ease ease : c_AllEases) {
    // Compared with the ease's own end values without tolerance, so clamping must give the same
    // result as passing 0 or 1.
    EXPECT_EQ(EvaluateEase(ease, -0.5f), EvaluateEase(ease, 0.0f)) << ToString(ease);
    EXPECT_EQ(EvaluateEase(ease, 3.0f), EvaluateEase(ease, 1.0f)) << ToString(ease);
    EXPECT_EQ(EvaluateEase(ease, std::nanf("")), 0.0f) << ToString(ease) << ": NaN reads as 0";
  }
}

// The fourth value means overshoot for back eases and amplitude for elastic ones. A period of 0
// selects the ease's own default: elastic then behaves as with 0.3, and a flash makes a single
// trip.
struct EaseCase {
  Ease ease;
  float t;
  float expected;
  float overshootOrAmplitude = c_DefaultOvershoot;
  float period = 0.0f;
};

TEST(EaseTest, KnownValues) {
  // Some values traced: IN_BACK at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975, and
  // OUT_BACK mirrors it to 1.0876975. OUT_BOUNCE at 0.25 is 7.5625 * 0.0625 = 0.47265625.
  // OUT_ELASTIC at 0.1 is 1 + 0.5 * sin(30 degrees) = 1.25. FLASH with period 2 at 0.25 is halfway
  // through its first trip, so 0.5.
  const std::vector<EaseCase> cases = {
      {Ease::LINEAR, 0.3f, 0.3f},
      {Ease::IN_SINE, 0.5f, 0.29289322f},
      {Ease::OUT_SINE, 0.5f, 0.70710678f},
      {Ease::IN_OUT_SINE, 0.5f, 0.5f},
      {Ease::IN_QUAD, 0.5f, 0.25f},
      {Ease::OUT_QUAD, 0.5f, 0.75f},
      {Ease::IN_OUT_QUAD, 0.25f, 0.125f},
      {Ease::IN_OUT_QUAD, 0.75f, 0.875f},
      {Ease::IN_CUBIC, 0.5f, 0.125f},
      {Ease::OUT_CUBIC, 0.5f, 0.875f},
      {Ease::IN_OUT_CUBIC, 0.75f, 0.9375f},
      {Ease::IN_QUART, 0.5f, 0.0625f},
      {Ease::OUT_QUART, 0.5f, 0.9375f},
      {Ease::IN_QUINT, 0.5f, 0.03125f},
      {Ease::IN_OUT_QUINT, 0.5f, 0.5f},
      {Ease::IN_EXPO, 0.5f, 0.03125f},
      {Ease::OUT_EXPO, 0.5f, 0.96875f},
      {Ease::IN_OUT_EXPO, 0.25f, 0.015625f},
      {Ease::IN_CIRC, 0.5f, 0.13397460f},
      {Ease::OUT_CIRC, 0.5f, 0.86602540f},
      // Back eases dip below 0 / rise above 1 by the overshoot.
      {Ease::IN_BACK, 0.5f, -0.0876975f},
      {Ease::OUT_BACK, 0.5f, 1.0876975f},
      {Ease::IN_OUT_BACK, 0.25f, -0.09968184f},
      {Ease::OUT_BACK, 0.5f, 0.875f, 0.0f},  // no overshoot: OUT_CUBIC
      // Bounces touch 1 at the end of the first arc and fall back between arcs.
      {Ease::OUT_BOUNCE, 0.25f, 0.47265625f},
      {Ease::OUT_BOUNCE, 1.0f / 2.75f, 1.0f},
      {Ease::OUT_BOUNCE, 0.5f, 0.765625f},
      {Ease::IN_BOUNCE, 0.5f, 0.234375f},
      {Ease::IN_OUT_BOUNCE, 0.25f, 0.1171875f},
      // Elastic with amplitude 1 and period 0.3: a decaying sine around the end.
      {Ease::OUT_ELASTIC, 0.1f, 1.25f, 1.0f},
      {Ease::IN_ELASTIC, 0.9f, -0.25f, 1.0f},
      {Ease::OUT_ELASTIC, 0.1f, 1.25f, 0.5f},  // amplitude below 1 counts as 1
      // Flashes: `period` one-way trips; an even count ends back at the start.
      {Ease::FLASH, 0.5f, 0.5f},
      {Ease::FLASH, 0.25f, 0.5f, c_DefaultOvershoot, 2.0f},
      {Ease::FLASH, 0.5f, 1.0f, c_DefaultOvershoot, 2.0f},
      {Ease::FLASH, 1.0f, 0.0f, c_DefaultOvershoot, 2.0f},
      {Ease::FLASH, 1.0f, 1.0f, c_DefaultOvershoot, 3.0f},
      {Ease::IN_FLASH, 0.25f, 0.25f, c_DefaultOvershoot, 2.0f},
      {Ease::OUT_FLASH, 0.75f, 0.25f, c_DefaultOvershoot, 2.0f},
      {Ease::IN_OUT_FLASH, 0.0625f, 0.125f, c_DefaultOvershoot, 4.0f},
  };
  for (const EaseCase& c : cases) {
    EXPECT_NEAR(EvaluateEase(c.ease, c.t, c.overshootOrAmplitude, c.period), c.expected, 1e-5f)
        << ToString(c.ease) << " at t=" << c.t << " (overshoot/amplitude " << c.overshootOrAmplitude
        << ", period " << c.period << ")";
  }
}

TEST(EaseTest, OutBackPeaksAboutTenPercentPastTheEnd) {
  float peak = 0.0f;
  // The curve is flat at its peak, so steps of 0.001 miss the true maximum by far less than the
  // tolerance.
  for (int i = 0; i <= 1000; ++i) peak = std::fmax(peak, EvaluateEase(Ease::OUT_BACK, i / 1000.0f));
  EXPECT_NEAR(peak, 1.1f, 1e-3f) << "the standard overshoot 1.70158 gives a 10% peak";
}

// At t = 0 the OUT_ELASTIC formula gives 1 + sin(-90 degrees) = 0, the same as the guard. A wrong
// phase shift would show as a jump just beside the end.
TEST(EaseTest, ElasticEasesAreContinuousAtTheirEnds) {
  // The guards at 0 and 1 must agree with the formula next to them.
  EXPECT_NEAR(EvaluateEase(Ease::OUT_ELASTIC, 1e-5f), 0.0f, 1e-3f);
  EXPECT_NEAR(EvaluateEase(Ease::IN_ELASTIC, 1.0f - 1e-5f), 1.0f, 1e-3f);
  EXPECT_NEAR(EvaluateEase(Ease::IN_OUT_ELASTIC, 1e-5f), 0.0f, 1e-3f);
  EXPECT_NEAR(EvaluateEase(Ease::IN_OUT_ELASTIC, 1.0f - 1e-5f), 1.0f, 1e-3f);
}

TEST(EaseTest, NamesRoundTrip) {
  for (Ease ease : c_AllEases) {
    // This also proves that the names are distinct: if two eases shared one, at most one of them
    // could come back.
    EXPECT_EQ(EaseFromString(ToString(ease)), ease) << ToString(ease);
  }
  EXPECT_EQ(EaseFromString("OutQuad"), std::nullopt) << "names are matched exactly";
  EXPECT_EQ(EaseFromString(""), std::nullopt);
}

// Authored fields save an ease by the name data files use elsewhere; both lists must agree.
TEST(EaseTest, FieldNamesAreTheEaseNames) {
  const auto& named = EnumNames<Ease>::c_Values;
  // Catches an ease added to only one of the lists; one missing from both goes unnoticed.
  ASSERT_EQ(std::size(named), std::size(c_AllEases)) << "every ease has a field name";
  // STREQ compares the text; comparing the pointers would depend on where the strings are stored.
  for (const auto& [ease, name] : named) EXPECT_STREQ(name, ToString(ease));
}

}  // namespace
}  // namespace platform
