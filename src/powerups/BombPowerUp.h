/// @file BombPowerUp: a pick-up that freezes the structure and blasts what lies around it.
#pragma once

#include "platform/physics/layers/LayerMask.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"
#include "powerups/PowerUpBase.h"

/// On the first touch: particles, then after m_ExplosionDelay a blast of m_ExplosionRadius on
/// m_ExplosionLayerMask, then it goes. Every touch (the first and any during the fuse) freezes
/// the structure from the touching node, so the blast never shakes the tower apart.
class BombPowerUp : public PowerUpBase {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void OnPickup(Ball& ball) override;
  bool Lit() const { return m_Lit; }

  float m_ExplosionDelay = 0.2f;
  float m_ExplosionRadius = 10.0f;
  platform::LayerMask m_ExplosionLayerMask;
  /// Seconds the freeze takes to run through the structure.
  static constexpr float c_FreezeDelay = 3.0f;

 private:
  platform::Routine Fuse();

  platform::RoutineHandle m_Sequence;
  bool m_Lit = false;
};
