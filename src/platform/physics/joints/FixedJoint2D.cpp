/// @file Welds.
#include "platform/physics/joints/FixedJoint2D.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"

#include <algorithm>

namespace platform {

// Builds a weld from the joint's anchors, its reference angle and a spring worked out from
// frequency and damping ratio. The setters clamp their value and update a live weld in place, so
// the pose it holds is not measured again.
REGISTER_COMPONENT(FixedJoint2D);

void FixedJoint2D::DescribeFields(FieldList& fields) {
  AnchoredJoint2D::DescribeFields(fields);
  fields.Add("m_DampingRatio", m_DampingRatio);
  fields.Add("m_Frequency", m_Frequency);
}

void FixedJoint2D::SetFrequency(float hertz) {
  // A negative or NaN frequency becomes 0, which means rigid.
  m_Frequency = std::max(0.0f, hertz);
  RefreshStiffness();
}

void FixedJoint2D::SetDampingRatio(float ratio) {
  m_DampingRatio = std::max(0.0f, ratio);
  RefreshStiffness();
}

void FixedJoint2D::Stiffness(const b2Body& connected, const b2Body& own, float& stiffness,
                             float& damping) const {
  stiffness = 0.0f;
  damping = 0.0f;
  // Box2D treats a weld with zero stiffness as rigid, so frequency 0 skips the formula.
  if (m_Frequency > 0.0f) {
    b2AngularStiffness(stiffness, damping, m_Frequency, m_DampingRatio, &connected, &own);
  }
}

b2Joint* FixedJoint2D::Create(b2World& world, b2Body& connected, b2Body& own) {
  b2WeldJointDef def;
  FillDef(def, connected, own);
  ResolveAnchors(connected, own, def.localAnchorA, def.localAnchorB);
  def.referenceAngle = ReferenceAngle(connected, own);
  Stiffness(connected, own, def.stiffness, def.damping);
  return world.CreateJoint(&def);
}

void FixedJoint2D::RefreshStiffness() {
  auto* weld = static_cast<b2WeldJoint*>(box2dJoint());
  if (weld == nullptr) return;
  float stiffness = 0.0f;
  float damping = 0.0f;
  // The result depends on both bodies' rotational inertia, so it goes stale when a mass changes.
  Stiffness(*weld->GetBodyA(), *weld->GetBodyB(), stiffness, damping);
  weld->SetStiffness(stiffness);
  weld->SetDamping(damping);
}

}  // namespace platform
