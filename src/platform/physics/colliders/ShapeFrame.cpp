/// @file Collider frames and safe polygon building.
#include "platform/physics/colliders/ShapeFrame.h"

#include "platform/math/Geometry.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

// Carries collider points and lengths into body space and turns loose points into a polygon Box2D
// accepts. Polygon building hulls the points, merges close neighbours and checks count and area
// before it touches the output.
glm::vec2 ShapeFrame::Apply(glm::vec2 local) const {
  const glm::vec2 scaled = local * scale;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return position + glm::vec2(c * scaled.x - s * scaled.y, s * scaled.x + c * scaled.y);
}

float ShapeFrame::ScaleLength(float length) const {
  return length * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

bool MakeConvexPolygon(std::span<const glm::vec2> points, b2PolygonShape& out) {
  // Box2D asserts on what it cannot hull, so the hull is made here with its welding distance.
  const std::vector<glm::vec2> hull = Geometry::ConvexHull(points);
  std::vector<b2Vec2> kept;
  const float weld = 0.5f * b2_linearSlop;
  for (glm::vec2 p : hull) {
    if (!kept.empty() && glm::distance(glm::vec2(kept.back().x, kept.back().y), p) < weld) continue;
    kept.push_back({p.x, p.y});
  }
  // The loop above compares only successive points, so the gap that closes the ring is checked
  // here.
  while (kept.size() > 1 && glm::distance(glm::vec2(kept.front().x, kept.front().y),
                                          glm::vec2(kept.back().x, kept.back().y)) < weld) {
    kept.pop_back();
  }
  if (kept.size() < 3 || kept.size() > b2_maxPolygonVertices) return false;
  std::vector<glm::vec2> check;
  for (const b2Vec2& p : kept) check.push_back({p.x, p.y});
  // Nearly collinear points can survive the merging, so a sliver is refused before Set.
  if (Geometry::SignedArea(check) <= b2_linearSlop * b2_linearSlop) return false;
  out.Set(kept.data(), static_cast<int32>(kept.size()));
  return true;
}

}  // namespace platform
