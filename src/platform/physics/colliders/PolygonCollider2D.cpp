/// @file Outlines decomposed into convex Box2D polygons.
#include "platform/physics/colliders/PolygonCollider2D.h"

#include "platform/log/Log.h"
#include "platform/math/Geometry.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"

namespace platform {

REGISTER_COMPONENT(PolygonCollider2D);

void PolygonCollider2D::DescribeFields(FieldList& fields) {
  Collider2D::DescribeFields(fields);
  fields.Add("m_Points", m_Points);
}

void PolygonCollider2D::SetPoints(std::span<const glm::vec2> points) {
  m_Points.assign(points.begin(), points.end());
  ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const ShapeFrame& frame, ShapeList& out) const {
  // Split in body space, after scaling: a mirrored or squashed outline is still split well.
  std::vector<glm::vec2> placed;
  placed.reserve(m_Points.size());
  for (glm::vec2 p : m_Points) placed.push_back(frame.Apply(m_Offset + p));
  const std::string context = Describe() + ": m_Points";
  const auto pieces =
      Geometry::DecomposeConvex(placed, b2_maxPolygonVertices, context, b2_linearSlop);
  for (const auto& piece : pieces) {
    b2PolygonShape polygon;
    if (MakeConvexPolygon(piece, polygon)) out.polygons.push_back(polygon);
  }
}

}  // namespace platform
