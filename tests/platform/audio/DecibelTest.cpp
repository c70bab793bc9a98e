/// @file Decibel volumes to linear gain and back.
#include "platform/audio/Decibel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace platform {
namespace {

// Checks the conversion between decibels and linear gain in both directions with tables of known
// pairs, then by a round trip, then the clamp. NaN appears in the tables and the clamp test
// because it must read as silence and not spread into the gain.
constexpr float c_NaN = std::numeric_limits<float>::quiet_NaN();

struct DecibelCase {
  float decibels;
  float linear;
};

TEST(DecibelTest, DecibelsToLinearGain) {
  // Gain is 10^(dB / 20), so -40 dB gives 0.01. The pair -79.9 and -80 brackets the cut-off: the
  // first still has a tiny gain, the second is exactly 0.
  const std::vector<DecibelCase> cases = {
      {0.0f, 1.0f},     {-6.0206f, 0.5f}, {-20.0f, 0.1f},  {-40.0f, 0.01f},
      {-60.0f, 0.001f}, {20.0f, 10.0f},   {6.0206f, 2.0f}, {-79.9f, 1.0116e-4f},
      {-80.0f, 0.0f},   {-120.0f, 0.0f},  {c_NaN, 0.0f},
  };
  for (const DecibelCase& c : cases) {
    // The tolerance is relative, as gains span several powers of ten. The small added term keeps
    // it above zero for silent cases.
    EXPECT_NEAR(Decibel::ToLinear(c.decibels), c.linear, c.linear * 1e-3f + 1e-9f)
        << c.decibels << " dB should be gain " << c.linear;
  }
}

TEST(DecibelTest, LinearGainToDecibels) {
  // A gain of 1e-5 would be -100 dB by the formula, but results stop at -80. Zero and negative
  // gains, which have no logarithm, land there too.
  const std::vector<DecibelCase> cases = {
      {0.0f, 1.0f},    {-6.0206f, 0.5f}, {-20.0f, 0.1f},  {20.0f, 10.0f},
      {-80.0f, 1e-5f}, {-80.0f, 0.0f},   {-80.0f, -1.0f}, {-80.0f, c_NaN},
  };
  for (const DecibelCase& c : cases) {
    EXPECT_NEAR(Decibel::FromLinear(c.linear), c.decibels, 1e-3f)
        << "gain " << c.linear << " should be " << c.decibels << " dB";
  }
}

TEST(DecibelTest, RoundTripsAcrossTheAudibleRange) {
  // Starts above -80 dB, where gain becomes 0. Steps of 0.5 are exact in binary, so the loop does
  // reach 20.
  for (float db = -79.0f; db <= 20.0f; db += 0.5f) {
    EXPECT_NEAR(Decibel::FromLinear(Decibel::ToLinear(db)), db, 1e-3f) << db << " dB";
  }
}

TEST(DecibelTest, ClampKeepsParametersInTheirRange) {
  EXPECT_EQ(Decibel::Clamp(-200.0f), Decibel::c_Silent);
  EXPECT_EQ(Decibel::Clamp(50.0f), Decibel::c_Max);
  EXPECT_EQ(Decibel::Clamp(-3.0f), -3.0f);
  EXPECT_EQ(Decibel::Clamp(c_NaN), Decibel::c_Silent) << "NaN reads as silent";
}

}  // namespace
}  // namespace platform
