/// @file The sandbox's "powerups" content (`linkspire --sandbox powerups`).
#pragma once

namespace platform {
class Scene;
}

namespace app {

/// Puts one pick-up of each power-up kind within reach of the sandbox's base.
void AddPowerUpsToSandbox(platform::Scene& scene);

}  // namespace app
