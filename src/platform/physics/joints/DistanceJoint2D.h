/// @file DistanceJoint2D: keeps two anchors at a distance, or within it.
#pragma once

#include "platform/physics/joints/Joint2D.h"

namespace platform {

/// A rigid rod of m_Distance between the anchors (measured when the joint is made while
/// m_AutoConfigureDistance is on). With m_MaxDistanceOnly it is a rope instead: the bodies may
/// come closer, never further apart.
class DistanceJoint2D : public AnchoredJoint2D {
 public:
  float distance() const { return m_Distance; }
  /// Also turns automatic configuration off.
  void SetDistance(float distance);
  bool autoConfigureDistance() const { return m_AutoConfigureDistance; }
  void SetAutoConfigureDistance(bool automatic);
  bool maxDistanceOnly() const { return m_MaxDistanceOnly; }
  void SetMaxDistanceOnly(bool maxOnly);

  void DescribeFields(FieldList& fields) override;

 protected:
  b2Joint* Create(b2World& world, b2Body& connected, b2Body& own) override;
  bool AnchorsMeet() const override { return false; }

 private:
  float m_Distance = 1.0f;
  bool m_AutoConfigureDistance = true;
  bool m_MaxDistanceOnly = false;
};

}  // namespace platform
