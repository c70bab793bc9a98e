#include "platform/math/Rounding.h"

#include <climits>
#include <cmath>

namespace platform {
namespace {

// 2^31 is exact in float; INT_MAX is not (the float below 2^31 is 2147483520).
constexpr float c_TwoPow31 = 2147483648.0f;

}  // namespace

int SaturateToInt(float integral) {
  if (std::isnan(integral)) return 0;
  if (integral >= c_TwoPow31) return INT_MAX;
  if (integral < -c_TwoPow31) return INT_MIN;
  return static_cast<int>(integral);
}

float Round(float value) {
  if (!std::isfinite(value)) return value;
  const float below = std::floor(value);
  // Exact: a float minus its floor is representable (and 0 once floats are all integral).
  const float fraction = value - below;
  if (fraction < 0.5f) return below;
  if (fraction > 0.5f) return below + 1.0f;
  return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

int RoundToInt(float value) {
  return SaturateToInt(Round(value));
}
int RoundHalfAwayFromZero(float value) {
  return SaturateToInt(std::round(value));
}
int CeilToInt(float value) {
  return SaturateToInt(std::ceil(value));
}
int FloorToInt(float value) {
  return SaturateToInt(std::floor(value));
}
int TruncToInt(float value) {
  return SaturateToInt(std::trunc(value));
}

}  // namespace platform
