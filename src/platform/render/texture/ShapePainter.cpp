/// @file Distance fields and coverage-based painting.
#include "platform/render/texture/ShapePainter.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

namespace Sdf {

// Paints shapes described by signed distance: negative inside, zero on the edge, positive outside,
// in pixels. The Sdf functions supply such distances, and the fill methods all go through Paint,
// which samples the field at each pixel centre, turns distance into coverage and blends the colour
// over the target.
float Circle(glm::vec2 p, glm::vec2 centre, float radius) {
  return glm::length(p - centre) - radius;
}

float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 halfSize, float radius) {
  // The box is shrunk by the radius and the distance then grown back by it, which rounds the
  // corners. With half size (10, 5) and radius 2, a point 10 to the right gives q = (2, -3) and
  // distance 0.
  const glm::vec2 q = glm::abs(p - centre) - halfSize + glm::vec2(radius);
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
  const glm::vec2 ab = b - a;
  const float lengthSquared = glm::dot(ab, ab);
  // The nearest point is clamped to the ends, giving round caps; a zero-length segment acts as a
  // circle.
  const float t =
      lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t)) - radius;
}

float Polygon(glm::vec2 p, std::span<const glm::vec2> points) {
  // Too few points enclose no area, so the large distance leaves everything unpainted.
  if (points.size() < 3) return 1e9f;
  // Squared distances are compared, leaving a single square root for the end.
  float nearest = 1e18f;
  bool inside = false;
  // j trails i by one and starts at the last point, so the closing edge is included.
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const glm::vec2 a = points[j];
    const glm::vec2 b = points[i];
    const glm::vec2 edge = b - a;
    const float t = std::clamp(glm::dot(p - a, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    const glm::vec2 offset = p - (a + edge * t);
    nearest = std::min(nearest, glm::dot(offset, offset));
    // Even-odd crossing test along +x.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * edge.x / edge.y) inside = !inside;
  }
  const float distance = std::sqrt(nearest);
  return inside ? -distance : distance;
}

}  // namespace Sdf

void ShapePainter::Fill(const DistanceField& shape, Color color) {
  Paint(
      shape, [color](glm::vec2) { return color; }, 0.0f);
}

void ShapePainter::Fill(const DistanceField& shape, const std::function<Color(glm::vec2)>& paint) {
  Paint(shape, paint, 0.0f);
}

void ShapePainter::FillSoft(const DistanceField& shape, Color color, float feather) {
  Paint(
      shape, [color](glm::vec2) { return color; }, std::max(feather, 0.0f));
}

void ShapePainter::Paint(const DistanceField& shape, const std::function<Color(glm::vec2)>& paint,
                         float feather) {
  for (int y = 0; y < m_Target.Height(); ++y) {
    for (int x = 0; x < m_Target.Width(); ++x) {
      // Half a pixel is added so that distances are measured from pixel centres.
      const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      const float distance = shape(p);
      float coverage = 0.0f;
      if (feather > 1.0f) {
        // Smoothstep across the feather, centred on the edge.
        const float t = std::clamp(0.5f - distance / feather, 0.0f, 1.0f);
        // With feather 4 and distance 1, t is 0.25 and coverage about 0.16.
        coverage = t * t * (3.0f - 2.0f * t);
      } else {
        // A one-pixel ramp antialiases the edge: distance 0 gives half coverage, -0.5 or less
        // gives full.
        coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
      }
      if (coverage <= 0.0f) continue;
      const Color c = paint(p);
      const float alpha = std::clamp(c.a, 0.0f, 1.0f) * coverage;
      // Paint colours are straight alpha, so they are premultiplied here, as BlendOver expects.
      m_Target.BlendOver(x, y, {c.r * alpha, c.g * alpha, c.b * alpha, alpha});
    }
  }
}

}  // namespace platform
