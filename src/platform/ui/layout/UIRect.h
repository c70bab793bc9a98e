/// @file An axis-aligned rectangle in canvas units or screen pixels, y up.
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace platform::ui {

/// Position of the bottom-left corner and size; y grows upwards, as on a canvas.
struct UIRect {
  glm::vec2 position{0.0f};
  glm::vec2 size{0.0f};

  static UIRect FromMinMax(glm::vec2 min, glm::vec2 max) { return {min, max - min}; }

  glm::vec2 min() const { return position; }
  glm::vec2 max() const { return position + size; }
  glm::vec2 center() const { return position + size * 0.5f; }
  float width() const { return size.x; }
  float height() const { return size.y; }
  bool Empty() const { return size.x <= 0.0f || size.y <= 0.0f; }

  /// Edges count as inside on the bottom-left and outside on the top-right, so two touching
  /// rectangles never both contain a point.
  bool Contains(glm::vec2 point) const {
    return point.x >= position.x && point.y >= position.y && point.x < position.x + size.x &&
           point.y < position.y + size.y;
  }
  bool Overlaps(const UIRect& other) const {
    return position.x < other.max().x && other.position.x < max().x && position.y < other.max().y &&
           other.position.y < max().y;
  }
  /// The shared part (empty, at this rectangle's corner, when they do not overlap).
  UIRect Intersect(const UIRect& other) const {
    const glm::vec2 low = glm::max(min(), other.min());
    const glm::vec2 high = glm::max(low, glm::min(max(), other.max()));
    return FromMinMax(low, high);
  }

  friend bool operator==(const UIRect&, const UIRect&) = default;
};

}  // namespace platform::ui
