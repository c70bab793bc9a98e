/// @file Volume conversions between decibels (what mixer parameters hold) and linear gain.
#pragma once

namespace platform {

/// Decibel volumes: 0 dB is unchanged, −80 dB and below is silent, +20 dB is the loudest a
/// mixer parameter may ask for.
struct Decibel {
  static constexpr float c_Silent = -80.0f;
  static constexpr float c_Max = 20.0f;

  /// 10^(dB/20); exactly 0 at or below c_Silent (and for NaN).
  static float ToLinear(float decibels);
  /// 20·log10(gain), at least c_Silent; 0 or less (and NaN) is c_Silent.
  static float FromLinear(float gain);
  /// Clamps into [c_Silent, c_Max]; NaN becomes c_Silent.
  static float Clamp(float decibels);
};

}  // namespace platform
