/// @file Emission shape sampling.
#include "platform/render/particles/EmissionShape.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Turns two random numbers into a start position and a unit direction, according to the emitter's
// shape.
constexpr float c_Tau = 2.0f * std::numbers::pi_v<float>;

glm::vec2 AtAngle(float radians) {
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace

EmissionStart SampleEmission(const EmissionShape& shape, ParticleRandom& random) {
  // Both numbers are drawn before the switch, even though POINT and BOX_EDGE ignore b, so changing
  // the shape does not shift the random sequence that follows.
  const float a = random.Value();
  const float b = random.Value();
  const float radius = std::max(shape.radius, 0.0f);
  EmissionStart start;
  switch (shape.type) {
    case EmissionShapeType::POINT:
      start.direction = AtAngle(a * c_Tau);
      break;
    case EmissionShapeType::CIRCLE: {
      // sqrt spreads the points evenly over the disc's area rather than bunching at the centre.
      start.direction = AtAngle(a * c_Tau);
      start.position = start.direction * (radius * std::sqrt(b));
      break;
    }
    case EmissionShapeType::CONE: {
      const float half =
          std::clamp(shape.coneAngle, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180.0f;
      // Spreads a evenly around straight up (90 degrees). With coneAngle 25, a = 0 gives 65
      // degrees, 0.5 gives 90, and values near 1 approach 115.
      start.direction = AtAngle(0.5f * std::numbers::pi_v<float> + (2.0f * a - 1.0f) * half);
      start.position = {(2.0f * b - 1.0f) * radius, 0.0f};
      break;
    }
    case EmissionShapeType::BOX_EDGE:
      start.position = {(a - 0.5f) * std::max(shape.edgeLength, 0.0f), 0.0f};
      start.direction = {0.0f, 1.0f};
      break;
  }
  return start;
}

}  // namespace platform
