/// @file SpringJoint2D: a spring keeping two anchors at a distance.
#pragma once

#include "platform/physics/joints/LengthJoint2D.h"

namespace platform {

/// A spring between the anchors, resting at m_Distance (measured when the joint is made while
/// m_AutoConfigureDistance is on), oscillating at m_Frequency (Hz) with m_DampingRatio. A
/// frequency of 0 makes it a rigid rod. The spring both pulls and pushes.
class SpringJoint2D : public LengthJoint2D {
 public:
  float frequency() const { return m_Frequency; }
  void SetFrequency(float hertz);
  float dampingRatio() const { return m_DampingRatio; }
  void SetDampingRatio(float ratio);

  void DescribeFields(FieldList& fields) override;
  void RefreshStiffness() override;

 protected:
  b2Joint* Create(b2World& world, b2Body& connected, b2Body& own) override;

 private:
  float m_DampingRatio = 0.0f;
  float m_Frequency = 1.0f;
};

}  // namespace platform
