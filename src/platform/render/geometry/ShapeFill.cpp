/// @file Outline triangulation and tiled placement.
#include "platform/render/geometry/ShapeFill.h"

#include "platform/log/Log.h"
#include "platform/math/Geometry.h"

#include <cmath>

namespace platform {

// TriangulateFill turns an outline into local points and triangle indices, and PlaceFill writes
// one vertex per point in the same order, so the fill's indices also address the placed vertices.
// Area sums absolute triangle areas, which makes winding irrelevant.
float ShapeFill::Area() const {
  float area = 0.0f;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const glm::vec2 a = points[indices[i]], b = points[indices[i + 1]], c = points[indices[i + 2]];
    area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  }
  return area;
}

ShapeFill TriangulateFill(std::span<const glm::vec2> outline, std::string_view context) {
  ShapeFill fill;
  // The indices refer to these cleaned points, not to the caller's outline.
  fill.points = Geometry::CleanOutline(outline);
  if (fill.points.size() < 3) {
    Log::Error("{}: the outline has no area; nothing is filled", context);
    fill.points.clear();
    return fill;
  }
  if (!Geometry::IsSimple(fill.points)) {
    Log::Error("{}: the outline crosses itself; nothing is filled", context);
    // Clearing the points makes a failed fill fully empty.
    fill.points.clear();
    return fill;
  }
  for (const auto& triangle : Geometry::Triangulate(fill.points)) {
    for (int index : triangle) fill.indices.push_back(static_cast<uint32_t>(index));
  }
  return fill;
}

void PlaceFill(const ShapeFill& fill, const glm::mat4& localToWorld, const FillPaint& paint,
               std::vector<Vertex>& out) {
  out.clear();
  out.reserve(fill.points.size());
  // A zero scale would divide by zero; a negative one mirrors the pattern, which is allowed.
  glm::vec2 scale = paint.textureScale;
  for (int axis = 0; axis < 2; ++axis) {
    // The negated test also catches NaN.
    if (!(std::abs(scale[axis]) >= 1e-4f)) scale[axis] = 1e-4f;
  }
  for (const glm::vec2& p : fill.points) {
    const glm::vec3 world(localToWorld * glm::vec4(p, 0.0f, 1.0f));
    // Texture coordinates come from the world position, so the pattern does not move with the
    // shape: world x 3, scale 2 and offset 0.5 give u = 2.
    out.push_back({world, glm::vec2(world) / scale + paint.textureOffset, paint.color});
  }
}

}  // namespace platform
