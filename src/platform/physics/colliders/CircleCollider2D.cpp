/// @file Disc shapes.
#include "platform/physics/colliders/CircleCollider2D.h"

#include "platform/log/Log.h"
#include "platform/physics/Box2DLinks.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"

#include <cmath>

namespace platform {

// Supplies one disc to the base collider and guards its radius. Validation resets a bad radius to
// 0.5, the setter refuses it, and an accepted change makes the base reshape its fixtures through
// BuildShapes.
REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::DescribeFields(FieldList& fields) {
  Collider2D::DescribeFields(fields);
  fields.Add("m_Radius", m_Radius);
}

void CircleCollider2D::OnValidate() {
  // The negated test also catches NaN, which fails every > comparison.
  if (!(m_Radius > 0.0f) || !std::isfinite(m_Radius)) {
    Log::Error("{}: m_Radius must be positive; using 0.5", Describe());
    m_Radius = 0.5f;
  }
  Collider2D::OnValidate();
}

void CircleCollider2D::SetRadius(float radius) {
  if (!(radius > 0.0f) || !std::isfinite(radius)) {
    Log::Error("{}: radius {} must be positive; ignored", Describe(), radius);
    return;
  }
  m_Radius = radius;
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(const ShapeFrame& frame, ShapeList& out) const {
  const float radius = frame.ScaleLength(m_Radius);
  // Tested after scaling, since a valid m_Radius can still come to 0 here; the list then stays
  // empty and no fixture is made.
  if (!(radius > 0.0f)) {
    Log::Warning("{}: scaled to nothing; it has no shape until the scale grows", Describe());
    return;
  }
  b2CircleShape& circle = out.circles.emplace_back();
  circle.m_p = ToB2(frame.Apply(m_Offset));
  circle.m_radius = radius;
}

}  // namespace platform
