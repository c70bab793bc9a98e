/// @file Closed splines of cubic Bézier segments through control points, and their outlines.
#pragma once

#include "platform/scene/FieldTraits.h"

#include <glm/vec2.hpp>

#include <span>
#include <utility>
#include <vector>

namespace platform {

class FieldList;

/// How a control point's handles are found. AUTO is Catmull-Rom: smooth through its neighbours
/// with no handles to author; CONTINUOUS mirrors the right handle (left = -right) so the curve
/// stays smooth while its shape is authored; BROKEN uses both handles as given (a crease);
/// LINEAR has no handles (a corner with straight segments where both ends are linear).
enum class SplineTangentMode { AUTO, CONTINUOUS, BROKEN, LINEAR };

template <>
struct EnumNames<SplineTangentMode> {
  static constexpr std::pair<SplineTangentMode, const char*> c_Values[] = {
      {SplineTangentMode::AUTO, "Auto"},
      {SplineTangentMode::CONTINUOUS, "Continuous"},
      {SplineTangentMode::BROKEN, "Broken"},
      {SplineTangentMode::LINEAR, "Linear"}};
};

/// A control point: the curve passes through `position`, arrives from the side of
/// position + leftTangent and leaves towards position + rightTangent (handles are offsets).
struct SplinePoint {
  glm::vec2 position{0.0f};
  glm::vec2 leftTangent{0.0f};
  glm::vec2 rightTangent{0.0f};
  SplineTangentMode mode = SplineTangentMode::AUTO;

  void DescribeFields(FieldList& fields);
  friend bool operator==(const SplinePoint&, const SplinePoint&) = default;
};

/// A closed spline: segment i runs from point i to point i + 1 (the last back to the first) as
/// the cubic Bézier P_i, P_i + right_i, P_{i+1} + left_{i+1}, P_{i+1}.
class SplineCurve {
 public:
  /// Resolves every point's handles by its mode. Fewer than 3 points make no segments.
  explicit SplineCurve(std::span<const SplinePoint> points);

  int SegmentCount() const { return static_cast<int>(m_Points.size() >= 3 ? m_Points.size() : 0); }
  /// The point at `s` (0..1) along segment `segment`.
  glm::vec2 Evaluate(int segment, float s) const;
  /// d/ds of Evaluate: the curve's direction and speed.
  glm::vec2 Derivative(int segment, float s) const;
  /// True when both ends of the segment have no handles: it is a straight line.
  bool IsStraight(int segment) const;

  /// The closed outline (the last point joins the first, not repeated): each curved segment
  /// gives `subdivisions` points from its start (its end is the next segment's start), each
  /// straight one just its start point.
  std::vector<glm::vec2> Tessellate(int subdivisions) const;

  /// Catmull-Rom's handle for a point between `previous` and `next`: a sixth of their span.
  static glm::vec2 AutoHandle(glm::vec2 previous, glm::vec2 next);

 private:
  struct Resolved {
    glm::vec2 position;
    glm::vec2 left;
    glm::vec2 right;
  };
  std::pair<const Resolved&, const Resolved&> Ends(int segment) const;

  std::vector<Resolved> m_Points;
};

}  // namespace platform
