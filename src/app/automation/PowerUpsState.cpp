/*
 * Registers four callbacks with StateDump. Each looks up its singleton or scene objects when the
 * state is collected, not when it is registered, so a level or fever gauge that comes later is
 * still found. A missing source reads as null, except for the power-up list, which is then empty.
 */
#include "automation/PowerUpsState.h"

#include "automation/StateDump.h"
#include "level/lifecycle/LevelManager.h"
#include "platform/scene/ObjectFinder.h"
#include "powerups/PowerUpBase.h"
#include "powerups/SpecialPowerUpSpawnController.h"
#include "powerups/fever/FeverController.h"

namespace app {

void ProvidePowerUpsState() {
  StateDump::Provide("fever_state", []() -> nlohmann::json {
    const FeverController* fever = FeverController::Instance();
    if (fever == nullptr) return nullptr;
    return ToString(fever->State());
  });
  StateDump::Provide("fever_energy", []() -> nlohmann::json {
    const FeverController* fever = FeverController::Instance();
    if (fever == nullptr) return nullptr;
    return fever->Energy();
  });
  StateDump::Provide("powerups", []() -> nlohmann::json {
    nlohmann::json kinds = nlohmann::json::array();
    for (const PowerUpBase* powerUp : platform::FindObjectsOfType<PowerUpBase>()) {
      // Two live power-ups of one kind give two entries, so the list's length is the number in
      // play.
      if (!powerUp->IsDestroyed()) kinds.push_back(ToString(powerUp->m_Type));
    }
    return kinds;
  });
  StateDump::Provide("special_powerup", []() -> nlohmann::json {
    const LevelManager* level = LevelManager::Instance();
    if (level == nullptr || !level->m_CurrentLevel || !SpecialPowerUpSpawnController::HasCurrent()) return nullptr;
    return ToString(SpecialPowerUpSpawnController::Current());
  });
}

}  // namespace app
