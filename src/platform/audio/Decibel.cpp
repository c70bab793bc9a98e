/// @file Decibel conversions.
#include "platform/audio/Decibel.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Converts between decibels and linear gain on the amplitude scale: +20 dB is 10, −20 dB is 0.1.
float Decibel::ToLinear(float decibels) {
  if (!(decibels > c_Silent)) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

float Decibel::FromLinear(float gain) {
  if (!(gain > 0.0f)) return c_Silent;
  return std::max(c_Silent, 20.0f * std::log10(gain));
}

float Decibel::Clamp(float decibels) {
  // Tested first because std::clamp would hand NaN back unchanged.
  if (std::isnan(decibels)) return c_Silent;
  return std::clamp(decibels, c_Silent, c_Max);
}

}  // namespace platform
