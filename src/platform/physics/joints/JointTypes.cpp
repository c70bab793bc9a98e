/// @file Field lists of the joint records.
#include "platform/physics/joints/JointTypes.h"

#include "platform/scene/FieldList.h"

namespace platform {

// Registers each record's two values with a FieldList under their member names and does nothing
// else; bounds are passed on as stored, and slider limits are put in order by
// SliderJoint2D::OrderLimits.
void JointMotor2D::DescribeFields(FieldList& fields) {
  fields.Add("m_MotorSpeed", m_MotorSpeed);
  fields.Add("m_MaximumMotorTorque", m_MaximumMotorTorque);
}

void JointAngleLimits2D::DescribeFields(FieldList& fields) {
  fields.Add("m_LowerAngle", m_LowerAngle);
  fields.Add("m_UpperAngle", m_UpperAngle);
}

void JointTranslationLimits2D::DescribeFields(FieldList& fields) {
  fields.Add("m_LowerTranslation", m_LowerTranslation);
  fields.Add("m_UpperTranslation", m_UpperTranslation);
}

}  // namespace platform
