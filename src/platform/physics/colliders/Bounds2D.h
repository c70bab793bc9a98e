/// @file Bounds2D: an axis-aligned box in world space.
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace platform {

/// Axis-aligned box from min to max (world units).
struct Bounds2D {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 center() const { return 0.5f * (min + max); }
  glm::vec2 size() const { return max - min; }
  glm::vec2 extents() const { return 0.5f * (max - min); }
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Intersects(const Bounds2D& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
  }
  void Encapsulate(const Bounds2D& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
};

}  // namespace platform
