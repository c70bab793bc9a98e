/// @file Motor and limit records shared by the slider and hinge joints.
#pragma once

namespace platform {

class FieldList;

/// A joint motor: target speed (degrees per second for hinges, units per second for sliders)
/// and the most torque (hinges) or force (sliders) it may use.
struct JointMotor2D {
  float m_MotorSpeed = 0.0f;
  float m_MaximumMotorTorque = 10000.0f;
  void DescribeFields(FieldList& fields);
};

/// Hinge limits in degrees, relative to the angle when the joint was made.
struct JointAngleLimits2D {
  float m_LowerAngle = 0.0f;
  float m_UpperAngle = 359.0f;
  void DescribeFields(FieldList& fields);
};

/// Slider limits along the axis, relative to where the joint was made.
struct JointTranslationLimits2D {
  float m_LowerTranslation = 0.0f;
  float m_UpperTranslation = 0.0f;
  void DescribeFields(FieldList& fields);
};

}  // namespace platform
