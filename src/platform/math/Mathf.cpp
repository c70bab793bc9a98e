/*
 * Moves, wraps and eases floats, angles in degrees and 2D points, with no state of its own. The
 * angle functions reduce to the plain ones: Repeat brings a difference into one turn, DeltaAngle
 * picks the short way, and MoveTowardsAngle hands the result to MoveTowards. Both SmoothDamp forms
 * take their coefficients from MakeSpring and keep the speed in the caller's currentVelocity, so
 * the same variable must be passed back on each step.
 */
#include "platform/math/Mathf.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace platform::Mathf {
namespace {

// The spring: omega = 2 / smoothTime, and exp(-omega * dt) approximated by the Taylor-like
// rational 1 / (1 + x + 0.48 x^2 + 0.235 x^3), which stays stable for large steps.
struct SpringStep {
  float omega;
  float decay;
};

SpringStep MakeSpring(float smoothTime, float deltaTime) {
  // The floor keeps omega finite for a zero or negative smoothTime; SmoothDamp applies the same
  // floor when it computes maxChange.
  const float time = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / time;
  const float x = omega * deltaTime;
  return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

}  // namespace

bool Approximately(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  // The comparison is strict, so the Epsilon term is what makes two zeros equal.
  return std::fabs(b - a) < std::max(0.000001f * scale, Epsilon * 8.0f);
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxDistanceDelta) {
  const glm::vec2 delta = target - current;
  const float squared = glm::dot(delta, delta);
  // Squaring would hide the sign of a negative step, which has to move away instead of arriving.
  const bool reaches = maxDistanceDelta >= 0.0f && squared <= maxDistanceDelta * maxDistanceDelta;
  // The zero test also guards the division below when the step is negative.
  if (squared == 0.0f || reaches) return target;
  return current + delta / std::sqrt(squared) * maxDistanceDelta;
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 10 to 350 Repeat gives 340, which becomes -20; exactly 180 stays positive.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // The result is not wrapped: 350 towards 10 with maxDelta 20 gives 370.
  return MoveTowards(current, current + delta, maxDelta);
}

float Repeat(float t, float length) {
  // An empty or broken period has nowhere to wrap to; 0 rather than NaN.
  if (!(length > 0.0f) || !std::isfinite(length)) return 0.0f;
  // Rounding can land just outside the period, hence the clamp.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  if (!(length > 0.0f) || !std::isfinite(length)) return 0.0f;
  const float wrapped = Repeat(t, length * 2.0f);
  // A triangle wave: with length 3, t = 4 gives 3 - |4 - 3| = 2.
  return length - std::fabs(wrapped - length);
}

float SmoothStep(float from, float to, float t) {
  const float s = Clamp01(t);
  const float eased = -2.0f * s * s * s + 3.0f * s * s;
  return to * eased + from * (1.0f - eased);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  const SpringStep spring = MakeSpring(smoothTime, deltaTime);
  const float originalTarget = target;
  const float maxChange = maxSpeed * std::max(0.0001f, smoothTime);
  const float change = Clamp(current - target, -maxChange, maxChange);
  // From here target is the clamped one, at most maxChange away from current.
  target = current - change;
  const float pull = (currentVelocity + spring.omega * change) * deltaTime;
  currentVelocity = (currentVelocity - spring.omega * pull) * spring.decay;
  float output = target + (change + pull) * spring.decay;
  // The approximation can carry past the target; stop there with no speed left.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& currentVelocity,
                     float smoothTime, float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  const SpringStep spring = MakeSpring(smoothTime, deltaTime);
  const glm::vec2 originalTarget = target;
  const float maxChange = maxSpeed * std::max(0.0001f, smoothTime);
  glm::vec2 change = current - target;
  const float squared = glm::dot(change, change);
  // Shortens the vector without turning it; squared is above zero here, so the division is
  // defined.
  if (squared > maxChange * maxChange) change = change / std::sqrt(squared) * maxChange;
  target = current - change;
  const glm::vec2 pull = (currentVelocity + spring.omega * change) * deltaTime;
  currentVelocity = (currentVelocity - spring.omega * pull) * spring.decay;
  glm::vec2 output = target + (change + pull) * spring.decay;
  // A positive dot product means output lies beyond the target in the direction of travel.
  if (glm::dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    currentVelocity = glm::vec2(0.0f);
  }
  return output;
}

}  // namespace platform::Mathf
