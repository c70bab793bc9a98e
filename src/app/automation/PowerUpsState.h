/// @file PowerUpsState: the power-ups' and the fever's keys of the state dump.
#pragma once

namespace app {

/// fever_state (the gauge's state name), fever_energy, powerups (the kinds of the power-ups in
/// the scene, one entry each) and special_powerup (the kind the level in play holds, or null).
void ProvidePowerUpsState();

}  // namespace app
