/// @file The length shared by rods, ropes and springs.
#include "platform/physics/joints/LengthJoint2D.h"

#include "platform/scene/FieldList.h"

#include <algorithm>

namespace platform {

// Stores the distance between two anchors and turns it into a Box2D definition that subclasses
// finish; both setters store their value before calling Remake.
void LengthJoint2D::DescribeFields(FieldList& fields) {
  AnchoredJoint2D::DescribeFields(fields);
  fields.Add("m_Distance", m_Distance);
  fields.Add("m_AutoConfigureDistance", m_AutoConfigureDistance);
}

void LengthJoint2D::SetDistance(float distance) {
  m_Distance = std::max(distance, b2_linearSlop);
  // Left on, it would let the next MakeLengthDef measure the anchors and overwrite the distance
  // just set.
  m_AutoConfigureDistance = false;
  Remake();
}

void LengthJoint2D::SetAutoConfigureDistance(bool automatic) {
  m_AutoConfigureDistance = automatic;
  Remake();
}

b2DistanceJointDef LengthJoint2D::MakeLengthDef(b2Body& connected, b2Body& own) {
  b2DistanceJointDef def;
  FillDef(def, connected, own);
  ResolveAnchors(connected, own, def.localAnchorA, def.localAnchorB);
  // Needs the anchors resolved above. While IsUnparking() is true, the stored distance is kept.
  if (m_AutoConfigureDistance && !IsUnparking()) {
    const b2Vec2 apart =
        own.GetWorldPoint(def.localAnchorB) - connected.GetWorldPoint(def.localAnchorA);
    // Coinciding anchors measure 0, which is raised to b2_linearSlop.
    m_Distance = std::max(apart.Length(), b2_linearSlop);
  }
  def.length = m_Distance;
  return def;
}

}  // namespace platform
