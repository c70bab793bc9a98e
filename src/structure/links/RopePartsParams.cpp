/// @file RopePartsParams fields.
#include "structure/links/RopePartsParams.h"

#include "platform/assets/AssetField.h"
#include "platform/scene/FieldList.h"

// Passes the ten segment settings to the field list, each under a string equal to its member name,
// so renaming a member alone leaves the listed name as it was.
void RopePartsParams::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Mass", m_Mass);
  fields.Add("m_LinearDrag", m_LinearDrag);
  fields.Add("m_AngularDrag", m_AngularDrag);
  fields.Add("m_GravityScale", m_GravityScale);
  fields.Add("m_PhysicsMat", m_PhysicsMat);
  fields.Add("m_EnableCollision", m_EnableCollision);
  fields.Add("m_Frequency", m_Frequency);
  fields.Add("m_Damping", m_Damping);
  fields.Add("m_BreakForce", m_BreakForce);
  fields.Add("m_BreakTorque", m_BreakTorque);
}
