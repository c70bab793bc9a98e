/// @file Small float helpers a game reaches for every frame, with the conventions of a
/// general-purpose engine (clamped lerps, degrees, Sign(0) == 1).
#pragma once

#include <glm/vec2.hpp>

#include <limits>

#include "platform/math/Rounding.h"

/// Float helpers, spelled `Mathf::Lerp` and so on by callers.
namespace platform::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI * 2.0f / 360.0f;
inline constexpr float Rad2Deg = 1.0f / Deg2Rad;
/// The smallest positive float (a denormal), as in the engine this vocabulary comes from; for
/// "close enough" use Approximately instead.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

using platform::CeilToInt;
using platform::FloorToInt;
using platform::Round;
using platform::RoundToInt;

/// value limited to [min, max]; when min > max the lower bound wins the first test.
inline constexpr float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
inline constexpr int Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
inline constexpr float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}

/// a + (b - a) * t with t clamped to [0, 1].
inline constexpr float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline constexpr float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
/// Where value sits between a and b, clamped to [0, 1]; 0 when a == b (no division by zero).
inline constexpr float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

/// 1 for zero and positive values, -1 for negative ones.
inline constexpr float Sign(float f) {
  return f >= 0.0f ? 1.0f : -1.0f;
}

/// True when a and b differ by less than a millionth of the larger magnitude (or by a few
/// denormals near zero).
bool Approximately(float a, float b);

/// Steps current towards target by at most maxDelta (a negative maxDelta moves away).
float MoveTowards(float current, float target, float maxDelta);
glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxDistanceDelta);
/// MoveTowards for angles in degrees, going the short way round.
float MoveTowardsAngle(float current, float target, float maxDelta);
/// Shortest signed difference target - current in degrees, in (-180, 180].
float DeltaAngle(float current, float target);

/// t wrapped into [0, length]; negative t wraps from the top (Repeat(-1, 3) == 2). A length
/// that is not positive and finite gives 0.
float Repeat(float t, float length);
/// t bouncing between 0 and length; symmetric for negative t; 0 for a length as in Repeat.
float PingPong(float t, float length);
/// Hermite ease between from and to, t clamped to [0, 1].
float SmoothStep(float from, float to, float t);

/// Critically damped follow of target (the classic closed-form spring). Deterministic: the
/// caller passes deltaTime; a deltaTime <= 0 leaves current and velocity unchanged. maxSpeed
/// limits how far from the target the spring may pull (use Infinity for no limit). Never
/// overshoots the target.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime);
/// Vector form; maxSpeed limits the length of the pull.
glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& currentVelocity,
                     float smoothTime, float maxSpeed, float deltaTime);

}  // namespace platform::Mathf
