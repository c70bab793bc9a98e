/// @file Float-to-int conversions with stated rounding and saturation, for the numbers the game
/// shows, stores and compares.
#pragma once

#include <concepts>

namespace platform {

// Every conversion here works on the float value itself: an argument computed in float (say
// `0.1f * 30`) is rounded as the float it is, never as a wider intermediate. Out-of-range input
// saturates instead of being undefined behaviour: NaN -> 0, values at or above 2^31 (and +inf)
// -> INT_MAX, values below -2^31 (and -inf) -> INT_MIN.

/// Nearest integer, halves to even (banker's): 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -1.5 -> -2.
int RoundToInt(float value);
/// Nearest integer, halves away from zero: 0.5 -> 1, 2.5 -> 3, -2.5 -> -3.
int RoundHalfAwayFromZero(float value);
/// Smallest integer not below the float value: CeilToInt(2.0000001f) is 3.
int CeilToInt(float value);
/// Largest integer not above the float value.
int FloorToInt(float value);
/// Integer part, dropping the fraction towards zero.
int TruncToInt(float value);
/// Nearest integral float, halves to even; NaN and infinities come back unchanged.
float Round(float value);
/// Converts an already integral float to int with the saturation rules above.
int SaturateToInt(float integral);

// A double argument would be converted to float first and could round differently from what
// the caller computed; the engine's numbers are floats, so a double has to be cast on purpose.
template <std::floating_point T>
requires(!std::same_as<T, float>) int RoundToInt(T) = delete;
template <std::floating_point T>
requires(!std::same_as<T, float>) int RoundHalfAwayFromZero(T) = delete;
template <std::floating_point T>
requires(!std::same_as<T, float>) int CeilToInt(T) = delete;
template <std::floating_point T>
requires(!std::same_as<T, float>) int FloorToInt(T) = delete;
template <std::floating_point T>
requires(!std::same_as<T, float>) int TruncToInt(T) = delete;

}  // namespace platform
