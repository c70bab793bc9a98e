/// @file Rectangle shapes.
#include "platform/physics/colliders/BoxCollider2D.h"

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"

#include <cmath>

namespace platform {
namespace {

// Turns a size and an offset into one Box2D polygon for the base collider. Validation and the
// setter share one size check: validation replaces a bad size with (1, 1), while the setter keeps
// the old one. An accepted change makes the base ask BuildShapes for new geometry.
bool IsValidSize(glm::vec2 size) {
  return size.x > 0.0f && size.y > 0.0f && std::isfinite(size.x) && std::isfinite(size.y);
}

}  // namespace

REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::DescribeFields(FieldList& fields) {
  Collider2D::DescribeFields(fields);
  fields.Add("m_Size", m_Size);
}

void BoxCollider2D::OnValidate() {
  if (!IsValidSize(m_Size)) {
    Log::Error("{}: m_Size needs two positive sides; using (1, 1)", Describe());
    m_Size = {1.0f, 1.0f};
  }
  // Runs after the repair because, in a world, the base rebuilds the fixtures from m_Size here.
  Collider2D::OnValidate();
}

void BoxCollider2D::SetSize(glm::vec2 size) {
  if (!IsValidSize(size)) {
    Log::Error("{}: size ({}, {}) needs two positive sides; ignored", Describe(), size.x, size.y);
    return;
  }
  m_Size = size;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(const ShapeFrame& frame, ShapeList& out) const {
  // Size (4, 2) at offset (1, 0) gives corners from (-1, -1) to (3, 1) before the frame is
  // applied.
  const glm::vec2 half = 0.5f * m_Size;
  const glm::vec2 corners[4] = {
      frame.Apply(m_Offset + glm::vec2(-half.x, -half.y)),
      frame.Apply(m_Offset + glm::vec2(half.x, -half.y)),
      frame.Apply(m_Offset + glm::vec2(half.x, half.y)),
      frame.Apply(m_Offset + glm::vec2(-half.x, half.y)),
  };
  b2PolygonShape box;
  if (!MakeConvexPolygon(corners, box)) {
    Log::Warning("{}: scaled to nothing; it has no shape until the scale grows", Describe());
    return;
  }
  out.polygons.push_back(box);
}

}  // namespace platform
