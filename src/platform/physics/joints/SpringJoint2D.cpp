/// @file Springs as Box2D distance joints.
#include "platform/physics/joints/SpringJoint2D.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"

#include <algorithm>

namespace platform {

// Makes a Box2D distance joint that acts as a spring while m_Frequency is above 0 and as a rigid
// rod otherwise. Create settles which one through the minimum and maximum length. Later changes
// that stay within spring mode only push new stiffness and damping through RefreshStiffness.
REGISTER_COMPONENT(SpringJoint2D);

void SpringJoint2D::DescribeFields(FieldList& fields) {
  LengthJoint2D::DescribeFields(fields);
  fields.Add("m_DampingRatio", m_DampingRatio);
  fields.Add("m_Frequency", m_Frequency);
}

void SpringJoint2D::SetFrequency(float hertz) {
  // Between spring and rod the joint's limits change, which Box2D takes only at creation.
  const bool wasRod = m_Frequency <= 0.0f;
  m_Frequency = std::max(0.0f, hertz);
  // Going from 2 to 0 Hz remakes the joint, while 2 to 3 Hz only refreshes it. From 0 to -1 clamps
  // to 0, and RefreshStiffness then returns early.
  if (wasRod != (m_Frequency <= 0.0f)) {
    Remake();
  } else {
    RefreshStiffness();
  }
}

void SpringJoint2D::SetDampingRatio(float ratio) {
  m_DampingRatio = std::max(0.0f, ratio);
  RefreshStiffness();
}

b2Joint* SpringJoint2D::Create(b2World& world, b2Body& connected, b2Body& own) {
  b2DistanceJointDef def = MakeLengthDef(connected, own);
  if (m_Frequency > 0.0f) {
    def.minLength = 0.0f;
    def.maxLength = b2_maxFloat;
    b2LinearStiffness(def.stiffness, def.damping, m_Frequency, m_DampingRatio, &connected, &own);
  } else {
    // Read after MakeLengthDef, which may just have measured m_Distance.
    def.minLength = m_Distance;
    def.maxLength = m_Distance;
  }
  return world.CreateJoint(&def);
}

void SpringJoint2D::RefreshStiffness() {
  auto* spring = static_cast<b2DistanceJoint*>(box2dJoint());
  if (spring == nullptr || m_Frequency <= 0.0f) return;
  float stiffness = 0.0f;
  float damping = 0.0f;
  // The result depends on both bodies' masses, so it goes stale when a mass changes.
  b2LinearStiffness(stiffness, damping, m_Frequency, m_DampingRatio, spring->GetBodyA(),
                    spring->GetBodyB());
  spring->SetStiffness(stiffness);
  spring->SetDamping(damping);
}

}  // namespace platform
