/// @file ShapeFrame and ShapeList: how a collider's own space maps into its body's, and the
/// Box2D shapes a collider builds there.
#pragma once

#include <box2d/box2d.h>
#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace platform {

/// Collider space to body space: scale first, then rotate by `angle` (radians), then move.
struct ShapeFrame {
  glm::vec2 position{0.0f};
  float angle = 0.0f;
  glm::vec2 scale{1.0f};

  glm::vec2 Apply(glm::vec2 local) const;
  /// A length (radius) under the larger of the two scales.
  float ScaleLength(float length) const;
  /// True when the scale mirrors the shape (one negative axis), which flips its winding.
  bool Mirrors() const { return (scale.x < 0.0f) != (scale.y < 0.0f); }
  friend bool operator==(const ShapeFrame&, const ShapeFrame&) = default;
};

/// The shapes of one collider, in its body's space.
struct ShapeList {
  std::vector<b2CircleShape> circles;
  std::vector<b2PolygonShape> polygons;
  std::vector<b2EdgeShape> edges;
};

/// A convex polygon Box2D accepts from `points` (any order, at most 8 after hulling): points
/// closer than Box2D welds are merged first. False when what is left has no area.
bool MakeConvexPolygon(std::span<const glm::vec2> points, b2PolygonShape& out);

}  // namespace platform
