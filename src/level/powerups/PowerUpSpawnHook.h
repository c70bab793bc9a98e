/// @file PowerUpSpawnHook: where the level asks for power-ups, until the power-ups exist.
#pragma once

#include "level/powerups/EPowerUpType.h"

#include <glm/vec3.hpp>

#include <functional>
#include <vector>

namespace platform {
class Transform;
}

/// One power-up the level asked for: its kind and its world position.
struct PowerUpRequest {
  EPowerUpType m_Type = EPowerUpType::MORE_NODES;
  glm::vec3 m_Position{0.0f};

  friend bool operator==(const PowerUpRequest&, const PowerUpRequest&) = default;
};

/// The level's one way to ask for a power-up (chunks' slots, the MORE_NODES pick-ups of
/// procedural sections). The power-ups live in a folder above the level, so they install their
/// spawner here; until one is installed a request makes nothing (said once in the log). Every
/// request is recorded either way, so tests, the level viewer and the level hash see where the
/// level put its pick-ups. The level's generation empties the record before it builds.
class PowerUpSpawnHook {
 public:
  /// Creates a power-up of `type` at `position`; the flag and parent are passed on as asked.
  using Spawner = std::function<void(EPowerUpType type, glm::vec3 position, bool usePrefabUtility,
                                     platform::Transform* forcedParent)>;

  /// Installs the spawner (empty: none again).
  static void SetSpawner(Spawner spawner);
  static void SpawnPowerUp(EPowerUpType type, glm::vec3 position, bool usePrefabUtility,
                           platform::Transform* forcedParent);

  /// Every request since the last ClearRequests, in order.
  static const std::vector<PowerUpRequest>& Requests();
  static void ClearRequests();
  /// No spawner, no record, and the next request without a spawner is logged again (tests).
  static void Reset();
};
