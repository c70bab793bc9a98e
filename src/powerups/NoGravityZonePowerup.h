/// @file NoGravityZonePowerup: a pick-up that switches on a zone without gravity.
#pragma once

#include "powerups/PowerUpBase.h"

class NoGravityZoneController;

/// Holds its zone (a child, hidden until then); on pick-up the zone moves out from under the
/// power-up, so it stays when the power-up goes, shows and switches on.
class NoGravityZonePowerup : public PowerUpBase {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void Awake() override;
  void OnPickup(Ball& ball) override;

  platform::Ref<NoGravityZoneController> m_NoGravityZoneInstance;
};
