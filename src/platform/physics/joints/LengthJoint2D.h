/// @file LengthJoint2D: the part rods, ropes and springs share: a length between two anchors.
#pragma once

#include "platform/physics/joints/Joint2D.h"

namespace platform {

/// Keeps m_Distance between the anchors, measured when the joint is made while
/// m_AutoConfigureDistance is on. Subclasses say how the length holds (rod, rope, spring).
class LengthJoint2D : public AnchoredJoint2D {
 public:
  float distance() const { return m_Distance; }
  /// Also turns automatic configuration off.
  void SetDistance(float distance);
  bool autoConfigureDistance() const { return m_AutoConfigureDistance; }
  void SetAutoConfigureDistance(bool automatic);

  void DescribeFields(FieldList& fields) override;

 protected:
  /// A Box2D distance joint definition with bodies, anchors and length filled in (measuring the
  /// length first when it is configured automatically).
  b2DistanceJointDef MakeLengthDef(b2Body& connected, b2Body& own);
  bool AnchorsMeet() const override { return false; }

  float m_Distance = 1.0f;
  bool m_AutoConfigureDistance = true;
};

}  // namespace platform
