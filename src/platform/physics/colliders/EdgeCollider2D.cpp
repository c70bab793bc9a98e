/// @file Edge chains as two-sided Box2D edges.
#include "platform/physics/colliders/EdgeCollider2D.h"

#include "platform/log/Log.h"
#include "platform/physics/Box2DLinks.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace platform {

// Turns a list of points into separate edges, one per neighbouring pair, which the base collider
// makes into fixtures. A bad radius is reset or refused, but a list of fewer than two points is
// kept and only logged, so it yields no edges.
REGISTER_COMPONENT(EdgeCollider2D);

void EdgeCollider2D::DescribeFields(FieldList& fields) {
  Collider2D::DescribeFields(fields);
  fields.Add("m_Points", m_Points);
  fields.Add("m_EdgeRadius", m_EdgeRadius);
}

void EdgeCollider2D::OnValidate() {
  if (m_Points.size() < 2) {
    Log::Error("{}: m_Points needs at least 2 points, has {}; it has no shape", Describe(),
               m_Points.size());
  }
  if (!(m_EdgeRadius >= 0.0f) || !std::isfinite(m_EdgeRadius)) {
    Log::Error("{}: m_EdgeRadius must be 0 or more; using 0", Describe());
    m_EdgeRadius = 0.0f;
  }
  Collider2D::OnValidate();
}

void EdgeCollider2D::SetPoints(std::span<const glm::vec2> points) {
  // Copies the points, so the caller's span need not outlive the call.
  m_Points.assign(points.begin(), points.end());
  if (m_Points.size() < 2) {
    Log::Error("{}: {} points make no edge; it has no shape", Describe(), m_Points.size());
  }
  ShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
  if (!(radius >= 0.0f) || !std::isfinite(radius)) {
    Log::Error("{}: edge radius {} must be 0 or more; ignored", Describe(), radius);
    return;
  }
  m_EdgeRadius = radius;
  ShapeChanged();
}

void EdgeCollider2D::BuildShapes(const ShapeFrame& frame, ShapeList& out) const {
  // Box2D's chains are one-sided; separate two-sided edges collide from both sides.
  for (std::size_t i = 0; i + 1 < m_Points.size(); ++i) {
    const glm::vec2 a = frame.Apply(m_Offset + m_Points[i]);
    const glm::vec2 b = frame.Apply(m_Offset + m_Points[i + 1]);
    // One NaN or infinite coordinate makes the whole sum non-finite, so a single test covers all
    // four. A skipped pair is not bridged: the next edge still starts at its own point.
    if (!std::isfinite(a.x + a.y + b.x + b.y) || glm::distance(a, b) < b2_linearSlop) continue;
    b2EdgeShape& edge = out.edges.emplace_back();
    edge.SetTwoSided(ToB2(a), ToB2(b));
    // With m_EdgeRadius 0 the edge still keeps Box2D's polygon skin; the scaled radius is added to
    // it.
    edge.m_radius = b2_polygonRadius + frame.ScaleLength(m_EdgeRadius);
  }
}

}  // namespace platform
