/// @file Link load rules.
#include "structure/links/LinkStress.h"

#include "structure/links/Link.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace LinkStress {

namespace {
// Stateless arithmetic on a link's load; the overload timer belongs to the caller and must be kept
// between steps.
constexpr float c_DueTolerance = 1e-6f;
}

int Direction(glm::vec3 first, glm::vec3 second, glm::vec2 reactionOnFirst) {
  const glm::vec3 along = LinkUnit(second - first);
  // First at x = 0, second at x = 1, reaction (-5, 0): the second is pushed along +x, the dot is
  // 1, giving +1.
  const glm::vec3 onSecond = LinkUnit(glm::vec3(-reactionOnFirst, 0.0f));
  return glm::dot(along, onSecond) >= 0.0f ? 1 : -1;
}

float Ratio(float sqrForce, float sqrLimit) {
  // With squared inputs, half the limit force reads 0.25.
  return sqrLimit > 0.0f ? std::clamp(sqrForce / sqrLimit, 0.0f, 1.0f) : 0.0f;
}

platform::Color Color(float sqrForce, float sqrLimit) {
  const float s = Ratio(sqrForce, sqrLimit);
  return platform::Color(1.0f, 1.0f - s, 1.0f - s, 1.0f);
}

bool Overloaded(float& timer, float sqrForce, float sqrLimit, float step, float delay) {
  if (sqrForce < sqrLimit) {
    timer = 0.0f;
    return false;
  }
  timer += step;
  return timer >= delay - c_DueTolerance;
}

}  // namespace LinkStress
