/// @file DistanceJoint2D: keeps two anchors at a distance, or within it.
#pragma once

#include "platform/physics/joints/LengthJoint2D.h"

namespace platform {

/// A rigid rod of m_Distance between the anchors (measured when the joint is made while
/// m_AutoConfigureDistance is on). With m_MaxDistanceOnly it is a rope instead: the bodies may
/// come closer, never further apart.
class DistanceJoint2D : public LengthJoint2D {
 public:
  bool maxDistanceOnly() const { return m_MaxDistanceOnly; }
  void SetMaxDistanceOnly(bool maxOnly);

  void DescribeFields(FieldList& fields) override;

 protected:
  b2Joint* Create(b2World& world, b2Body& connected, b2Body& own) override;

 private:
  bool m_MaxDistanceOnly = false;
};

}  // namespace platform
