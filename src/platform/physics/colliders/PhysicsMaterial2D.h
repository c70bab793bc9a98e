/// @file PhysicsMaterial2D: friction and bounciness shared by colliders, as a data asset.
#pragma once

#include "platform/assets/DataAsset.h"

namespace platform {

/// {"type": "PhysicsMaterial2D", "version": 1, "m_Friction": 0.4, "m_Bounciness": 0}.
/// Two touching colliders mix as Box2D does: friction sqrt(a * b), bounciness max(a, b).
/// Negative values are logged and taken as 0.
class PhysicsMaterial2D : public DataAsset {
 public:
  void DescribeFields(FieldList& fields) override;
  void OnValidate() override;

  float m_Friction = 0.4f;
  float m_Bounciness = 0.0f;
};

}  // namespace platform
