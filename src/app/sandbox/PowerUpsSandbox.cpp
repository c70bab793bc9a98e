#include "sandbox/PowerUpsSandbox.h"

#include "platform/log/Log.h"

namespace app {

void AddPowerUpsToSandbox(platform::Scene&) {
  // The power-up kinds land in the next commits; until then the name is known and says so.
  platform::Log::Warning("Sandbox content 'powerups': no power-up kinds are built yet");
}

}  // namespace app
