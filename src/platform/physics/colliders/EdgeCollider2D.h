/// @file EdgeCollider2D: an open line of segments, optionally thickened.
#pragma once

#include "platform/physics/colliders/Collider2D.h"

#include <span>
#include <vector>

namespace platform {

/// A line through m_Points (at least two, in the object's space, offset applied), solid from
/// both sides, rounded out by m_EdgeRadius. Segments shorter than Box2D's slop are skipped.
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<glm::vec2>& points() const { return m_Points; }
  /// Replaces the points; the collider keeps its pairs (no exit/enter when it still touches).
  void SetPoints(std::span<const glm::vec2> points);
  float edgeRadius() const { return m_EdgeRadius; }
  void SetEdgeRadius(float radius);
  int edgeCount() const { return m_Points.size() < 2 ? 0 : static_cast<int>(m_Points.size()) - 1; }

  void OnValidate() override;
  void DescribeFields(FieldList& fields) override;

 protected:
  void BuildShapes(const ShapeFrame& frame, ShapeList& out) const override;

 private:
  std::vector<glm::vec2> m_Points = {{-0.5f, 0.0f}, {0.5f, 0.0f}};
  float m_EdgeRadius = 0.0f;
};

}  // namespace platform
