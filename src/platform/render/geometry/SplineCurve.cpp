/// @file Closed Bézier splines.
#include "platform/render/geometry/SplineCurve.h"

#include "platform/scene/FieldList.h"

#include <algorithm>

namespace platform {

// Resolves each control point's handles once, in the constructor, so that the curve queries read
// plain offsets and no longer look at the mode. Ends pairs a segment's two points with
// wrap-around, and Evaluate, Derivative and IsStraight build on it. Tessellate joins them into one
// closed outline, which is empty for fewer than 3 points.
void SplinePoint::DescribeFields(FieldList& fields) {
  fields.Add("position", position);
  fields.Add("leftTangent", leftTangent);
  fields.Add("rightTangent", rightTangent);
  fields.Add("mode", mode);
}

// Neighbours at (0, 0) and (6, 0) give the tangent (3, 0) and so the handle (1, 0).
glm::vec2 SplineCurve::AutoHandle(glm::vec2 previous, glm::vec2 next) {
  // A Catmull-Rom tangent (next - previous) / 2 is a Bézier handle of a third of it.
  return (next - previous) / 6.0f;
}

SplineCurve::SplineCurve(std::span<const SplinePoint> points) {
  const size_t count = points.size();
  m_Points.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const SplinePoint& p = points[i];
    Resolved resolved{p.position, p.leftTangent, p.rightTangent};
    switch (p.mode) {
      case SplineTangentMode::AUTO: {
        // Adding count before subtracting keeps the unsigned index from wrapping: point 0 of 4
        // takes (0 + 4 - 1) % 4 = 3.
        const glm::vec2 previous = points[(i + count - 1) % count].position;
        const glm::vec2 next = points[(i + 1) % count].position;
        resolved.right = AutoHandle(previous, next);
        resolved.left = -resolved.right;
        break;
      }
      case SplineTangentMode::CONTINUOUS:
        // The given leftTangent is ignored in this mode.
        resolved.left = -p.rightTangent;
        break;
      case SplineTangentMode::BROKEN:
        break;
      case SplineTangentMode::LINEAR:
        resolved.left = resolved.right = glm::vec2(0.0f);
        break;
    }
    m_Points.push_back(resolved);
  }
}

std::pair<const SplineCurve::Resolved&, const SplineCurve::Resolved&> SplineCurve::Ends(
    int segment) const {
  // The modulo needs at least one point; it also leads the last segment back to point 0.
  const size_t count = m_Points.size();
  const size_t i = static_cast<size_t>(segment) % count;
  return {m_Points[i], m_Points[(i + 1) % count]};
}

glm::vec2 SplineCurve::Evaluate(int segment, float s) const {
  const auto [a, b] = Ends(segment);
  const glm::vec2 p0 = a.position, p1 = a.position + a.right, p2 = b.position + b.left,
                  p3 = b.position;
  const float u = 1.0f - s;
  return u * u * u * p0 + 3.0f * u * u * s * p1 + 3.0f * u * s * s * p2 + s * s * s * p3;
}

glm::vec2 SplineCurve::Derivative(int segment, float s) const {
  const auto [a, b] = Ends(segment);
  const glm::vec2 p0 = a.position, p1 = a.position + a.right, p2 = b.position + b.left,
                  p3 = b.position;
  const float u = 1.0f - s;
  // At s = 0 this is three times the right handle of the start point.
  return 3.0f * u * u * (p1 - p0) + 6.0f * u * s * (p2 - p1) + 3.0f * s * s * (p3 - p2);
}

bool SplineCurve::IsStraight(int segment) const {
  const auto [a, b] = Ends(segment);
  return a.right == glm::vec2(0.0f) && b.left == glm::vec2(0.0f);
}

std::vector<glm::vec2> SplineCurve::Tessellate(int subdivisions) const {
  std::vector<glm::vec2> outline;
  const int steps = std::max(subdivisions, 1);
  for (int segment = 0; segment < SegmentCount(); ++segment) {
    if (IsStraight(segment)) {
      outline.push_back(m_Points[static_cast<size_t>(segment)].position);
      continue;
    }
    // k stops short of steps: 4 steps give s = 0, 0.25, 0.5 and 0.75.
    for (int k = 0; k < steps; ++k)
      outline.push_back(Evaluate(segment, static_cast<float>(k) / static_cast<float>(steps)));
  }
  return outline;
}

}  // namespace platform
