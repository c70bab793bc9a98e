/// @file Rods and ropes as Box2D distance joints.
#include "platform/physics/joints/DistanceJoint2D.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"

#include <algorithm>

namespace platform {

REGISTER_COMPONENT(DistanceJoint2D);

void DistanceJoint2D::DescribeFields(FieldList& fields) {
  LengthJoint2D::DescribeFields(fields);
  fields.Add("m_MaxDistanceOnly", m_MaxDistanceOnly);
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
  m_MaxDistanceOnly = maxOnly;
  Remake();
}

b2Joint* DistanceJoint2D::Create(b2World& world, b2Body& connected, b2Body& own) {
  b2DistanceJointDef def = MakeLengthDef(connected, own);
  def.maxLength = m_Distance;
  // A rope: only the upper limit holds (Box2D raises a minimum of 0 to its slop).
  def.minLength = m_MaxDistanceOnly ? 0.0f : m_Distance;
  def.stiffness = 0.0f;
  def.damping = 0.0f;
  return world.CreateJoint(&def);
}

}  // namespace platform
