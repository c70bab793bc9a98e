/// @file CircleCollider2D: a disc.
#pragma once

#include "platform/physics/colliders/Collider2D.h"

namespace platform {

/// A disc of m_Radius around the offset, scaled by the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return m_Radius; }
  /// Must be positive; other values are logged and ignored.
  void SetRadius(float radius);

  void OnValidate() override;
  void DescribeFields(FieldList& fields) override;

 protected:
  void BuildShapes(const ShapeFrame& frame, ShapeList& out) const override;

 private:
  float m_Radius = 0.5f;
};

}  // namespace platform
