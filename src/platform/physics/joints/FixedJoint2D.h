/// @file FixedJoint2D: welds two bodies (or a body to the world).
#pragma once

#include "platform/physics/joints/Joint2D.h"

namespace platform {

/// Holds the bodies at the relative pose they had when the joint was made. m_Frequency 0 (the
/// default) is rigid; above 0 the angle springs back at that frequency (Hz) with m_DampingRatio.
class FixedJoint2D : public AnchoredJoint2D {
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
  void Stiffness(const b2Body& connected, const b2Body& own, float& stiffness,
                 float& damping) const;

  float m_DampingRatio = 0.0f;
  float m_Frequency = 0.0f;
};

}  // namespace platform
