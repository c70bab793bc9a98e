/// @file PolygonCollider2D: any simple outline, concave allowed.
#pragma once

#include "platform/physics/colliders/Collider2D.h"

#include <span>
#include <vector>

namespace platform {

/// An outline (m_Points, in the object's space, any winding, concave allowed) split into convex
/// pieces of at most 8 points for Box2D. points() stays the outline as given; a self-crossing
/// outline is logged and its convex hull used instead.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<glm::vec2>& points() const { return m_Points; }
  void SetPoints(std::span<const glm::vec2> points);
  /// The convex pieces Box2D got at the last rebuild (one fixture each).
  int shapeCount() const { return static_cast<int>(fixtures().size()); }

  void DescribeFields(FieldList& fields) override;

 protected:
  void BuildShapes(const ShapeFrame& frame, ShapeList& out) const override;

 private:
  std::vector<glm::vec2> m_Points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace platform
