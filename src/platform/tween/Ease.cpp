/// @file Penner's easing equations on normalised time, and the flash eases.
#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

// Turns normalised time into eased progress without keeping any state. EvaluateEase clamps t to
// 0..1 and picks a helper for the curve family, so the helpers rely on that range. In-out forms
// squeeze an in half and an out half into half the time and height each, meeting at 0.5. The two
// shape parameters matter only to the back, elastic and flash eases. The name functions index
// c_EaseNames by enum value, so that table must keep the enum's order.
constexpr float c_Pi = std::numbers::pi_v<float>;
constexpr float c_HalfPi = c_Pi * 0.5f;
constexpr float c_TwoPi = c_Pi * 2.0f;

float OutBounce(float t) {
  // Four parabolic arcs of decreasing height; the constants make them meet at y = 1.
  constexpr float c_Factor = 7.5625f;
  if (t < 1.0f / 2.75f) return c_Factor * t * t;
  if (t < 2.0f / 2.75f) {
    // Each later arc measures t from its own low point. At t = 2 / 2.75 the offset is 0.5 / 2.75,
    // so the square term is 0.25, and 0.25 + 0.75 reaches 1, where the next arc begins.
    t -= 1.5f / 2.75f;
    return c_Factor * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return c_Factor * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return c_Factor * t * t + 0.984375f;
}

// OutBounce turned round in both time and height, so t = 0 gives 1 - OutBounce(1) = 0.
float InBounce(float t) {
  return 1.0f - OutBounce(1.0f - t);
}

/// The phase shift that makes the sine start at the amplitude's peak.
struct Elastic {
  float amplitude;
  float period;
  float shift;
};

// Chooses the shift so that amplitude × sin(-shift × 2π / period) is -1, which makes OutElastic
// start at 0. Amplitude 2 with period 0.3 gives asin(0.5) = π / 6 and a shift of 0.025; amplitude
// 1 gives a quarter period, 0.075. A period that is zero, negative or NaN is replaced by the
// default.
Elastic MakeElastic(float amplitude, float period, float defaultPeriod) {
  Elastic e{amplitude, period > 0.0f ? period : defaultPeriod, 0.0f};
  // Also catches NaN. Below 1, asin(1 / amplitude) would be undefined.
  if (!(e.amplitude >= 1.0f)) {
    e.amplitude = 1.0f;
    e.shift = e.period / 4.0f;
  } else {
    e.shift = e.period / c_TwoPi * std::asin(1.0f / e.amplitude);
  }
  return e;
}

float InElastic(float t, float amplitude, float period) {
  // The end points are returned exactly because the exponential never reaches zero: at t = 0 its
  // factor is still 2^-10, about 0.001.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const Elastic e = MakeElastic(amplitude, period, 0.3f);
  t -= 1.0f;
  return -(e.amplitude * std::exp2(10.0f * t) * std::sin((t - e.shift) * c_TwoPi / e.period));
}

float OutElastic(float t, float amplitude, float period) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const Elastic e = MakeElastic(amplitude, period, 0.3f);
  return e.amplitude * std::exp2(-10.0f * t) * std::sin((t - e.shift) * c_TwoPi / e.period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const Elastic e = MakeElastic(amplitude, period, 0.3f * 1.5f);
  // Time now runs from -1 to 1. At 0 the wave is -1 / amplitude, so both branches give 0.5 and the
  // halves join without a jump.
  t = t * 2.0f - 1.0f;
  const float wave = std::sin((t - e.shift) * c_TwoPi / e.period);
  if (t < 0.0f) return -0.5f * e.amplitude * std::exp2(10.0f * t) * wave;
  return 0.5f * e.amplitude * std::exp2(-10.0f * t) * wave + 1.0f;
}

// Dips below 0 while t < s / (s + 1): with s = 1, t = 0.25 gives 0.0625 × (0.5 - 1) = -0.03125.
// With s = 0 it is a plain cubic.
float InBack(float t, float s) {
  return t * t * ((s + 1.0f) * t - s);
}
float OutBack(float t, float s) {
  t -= 1.0f;
  return t * t * ((s + 1.0f) * t + s) + 1.0f;
}
float InOutBack(float t, float s) {
  // Penner's factor keeps the in-out overshoot about as large as the one-sided eases'.
  s *= 1.525f;
  if (t < 0.5f) return 0.5f * InBack(t * 2.0f, s);
  return 0.5f * OutBack(t * 2.0f - 1.0f, s) + 0.5f;
}

float InPower(float t, int power) {
  float result = 1.0f;
  for (int i = 0; i < power; ++i) result *= t;
  return result;
}
float OutPower(float t, int power) {
  return 1.0f - InPower(1.0f - t, power);
}
float InOutPower(float t, int power) {
  if (t < 0.5f) return 0.5f * InPower(t * 2.0f, power);
  // The second half mirrors the first: t = 0.75 with power 2 gives 1 - 0.5 × 0.25 = 0.875.
  return 1.0f - 0.5f * InPower((1.0f - t) * 2.0f, power);
}

float InExpo(float t) {
  // Without the test, t = 0 would give 2^-10 instead of 0.
  return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
}
float OutExpo(float t) {
  return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
}
float InOutExpo(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (t < 0.5f) return 0.5f * std::exp2(20.0f * t - 10.0f);
  return 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
}

float InCirc(float t) {
  // Needs t no greater than 1, or the square root's argument turns negative.
  return 1.0f - std::sqrt(1.0f - t * t);
}
float OutCirc(float t) {
  return std::sqrt((2.0f - t) * t);
}
float InOutCirc(float t) {
  if (t < 0.5f) return 0.5f * InCirc(t * 2.0f);
  return 0.5f * OutCirc(t * 2.0f - 1.0f) + 0.5f;
}

/// Trips back and forth between 0 and 1; odd trips go up, even trips come back.
float Flash(Ease ease, float t, float period) {
  const float rounded = std::round(period);
  // NaN and periods that round below 1 count as one trip; the upper bound keeps the cast within
  // int's range.
  const int trips = rounded >= 1.0f ? static_cast<int>(std::fmin(rounded, 1.0e6f)) : 1;
  const float scaled = t * static_cast<float>(trips);
  // At t = 1 the scaled time equals the trip count, so the cap keeps it in the last trip with
  // local = 1. Three trips therefore end at 1, and four end at 0.
  const int trip = std::min(static_cast<int>(scaled), trips - 1);
  const float local = scaled - static_cast<float>(trip);
  float shaped = local;
  if (ease == Ease::IN_FLASH) shaped = InPower(local, 2);
  if (ease == Ease::OUT_FLASH) shaped = OutPower(local, 2);
  if (ease == Ease::IN_OUT_FLASH) shaped = InOutPower(local, 2);
  // `trip` counts from 0, so odd values come back: four trips at t = 0.3125 scale to 1.25, which
  // is trip 1 with local 0.25, and FLASH returns 0.75.
  return trip % 2 == 0 ? shaped : 1.0f - shaped;
}


}  // namespace

// Only the input is clamped: back and elastic results can leave 0..1, and a flash with an even
// number of trips ends at 0.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
  if (!(t > 0.0f)) t = 0.0f;  // also NaN
  if (t > 1.0f) t = 1.0f;
  switch (ease) {
    case Ease::LINEAR:
      return t;
    case Ease::IN_SINE:
      return 1.0f - std::cos(t * c_HalfPi);
    case Ease::OUT_SINE:
      return std::sin(t * c_HalfPi);
    case Ease::IN_OUT_SINE:
      return 0.5f * (1.0f - std::cos(t * c_Pi));
    case Ease::IN_QUAD:
      return InPower(t, 2);
    case Ease::OUT_QUAD:
      return OutPower(t, 2);
    case Ease::IN_OUT_QUAD:
      return InOutPower(t, 2);
    case Ease::IN_CUBIC:
      return InPower(t, 3);
    case Ease::OUT_CUBIC:
      return OutPower(t, 3);
    case Ease::IN_OUT_CUBIC:
      return InOutPower(t, 3);
    case Ease::IN_QUART:
      return InPower(t, 4);
    case Ease::OUT_QUART:
      return OutPower(t, 4);
    case Ease::IN_OUT_QUART:
      return InOutPower(t, 4);
    case Ease::IN_QUINT:
      return InPower(t, 5);
    case Ease::OUT_QUINT:
      return OutPower(t, 5);
    case Ease::IN_OUT_QUINT:
      return InOutPower(t, 5);
    case Ease::IN_EXPO:
      return InExpo(t);
    case Ease::OUT_EXPO:
      return OutExpo(t);
    case Ease::IN_OUT_EXPO:
      return InOutExpo(t);
    case Ease::IN_CIRC:
      return InCirc(t);
    case Ease::OUT_CIRC:
      return OutCirc(t);
    case Ease::IN_OUT_CIRC:
      return InOutCirc(t);
    case Ease::IN_BACK:
      return InBack(t, overshootOrAmplitude);
    case Ease::OUT_BACK:
      return OutBack(t, overshootOrAmplitude);
    case Ease::IN_OUT_BACK:
      return InOutBack(t, overshootOrAmplitude);
    case Ease::IN_BOUNCE:
      return InBounce(t);
    case Ease::OUT_BOUNCE:
      return OutBounce(t);
    case Ease::IN_OUT_BOUNCE:
      return t < 0.5f ? 0.5f * InBounce(t * 2.0f) : 0.5f * OutBounce(t * 2.0f - 1.0f) + 0.5f;
    case Ease::IN_ELASTIC:
      return InElastic(t, overshootOrAmplitude, period);
    case Ease::OUT_ELASTIC:
      return OutElastic(t, overshootOrAmplitude, period);
    case Ease::IN_OUT_ELASTIC:
      return InOutElastic(t, overshootOrAmplitude, period);
    case Ease::FLASH:
    case Ease::IN_FLASH:
    case Ease::OUT_FLASH:
    case Ease::IN_OUT_FLASH:
      return Flash(ease, t, period);
  }
  // A value that matches none of the cases is eased linearly.
  return t;
}

const char* ToString(Ease ease) {
  const auto index = static_cast<std::size_t>(ease);
  return index < c_EaseNames.size() ? c_EaseNames[index] : "LINEAR";
}

// Matches the whole name, case included; unknown text gives nullopt, so the caller picks the
// fallback, whereas ToString falls back to "LINEAR" by itself.
std::optional<Ease> EaseFromString(std::string_view text) {
  for (std::size_t i = 0; i < c_EaseNames.size(); ++i) {
    if (text == c_EaseNames[i]) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace platform
