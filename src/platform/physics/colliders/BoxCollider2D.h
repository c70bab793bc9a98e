/// @file BoxCollider2D: a rectangle.
#pragma once

#include "platform/physics/colliders/Collider2D.h"

namespace platform {

/// A rectangle of m_Size centred on the offset, turned with the object and scaled by its scale
/// (a non-uniform scale under a rotated parent gives the skewed shape the transform shows).
class BoxCollider2D : public Collider2D {
 public:
  glm::vec2 size() const { return m_Size; }
  /// Both sides must be positive; other values are logged and ignored.
  void SetSize(glm::vec2 size);

  void OnValidate() override;
  void DescribeFields(FieldList& fields) override;

 protected:
  void BuildShapes(const ShapeFrame& frame, ShapeList& out) const override;

 private:
  glm::vec2 m_Size{1.0f, 1.0f};
};

}  // namespace platform
