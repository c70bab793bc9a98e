/// @file PowerUpsScene: the power-ups and the fever in the game scene.
#pragma once

#include "level/powerups/EPowerUpType.h"

#include <glm/vec3.hpp>

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

/// The scene's power-up systems as authored: the spawner with one template per kind, the
/// special power-ups' controller, the debris and the fever (controller, activator, effect).
inline constexpr const char* c_PowerUpSystemsTemplate = "PowerUps/PowerUpSystems";
/// Category of the power-ups' entries on the debug overlay's panel.
inline constexpr const char* c_PowerUpsDebugCategory = "Power-ups";

/// A scene part (see GameScenes::AddScenePart), after the level's: the pictures, the systems,
/// the fever gauge on the game screen and the debug entries (spawn each kind over the top node;
/// fill, arm and trigger the fever; the testers' extra-node options).
void AddPowerUpsToGameScene(platform::Scene& scene);

/// A power-up of `type` at `position`, through the scene's spawner (which knows every kind the
/// remote settings allow); null when there is no spawner or no template.
platform::SceneObject* SpawnPowerUpAt(EPowerUpType type, glm::vec3 position);
