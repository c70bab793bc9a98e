/// @file PowerUpSpawner: the power-up templates by kind, and the one place power-ups are made.
#pragma once

#include "core/config/TemplateAsset.h"
#include "core/singletons/SingletonMB.h"
#include "level/powerups/EPowerUpType.h"

#include <glm/vec3.hpp>

#include <map>
#include <vector>

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

/// The scene's registry of power-up templates, one per kind, and their spawner: it installs
/// itself as the level's power-up hook, so chunks and procedural sections make real pick-ups,
/// each under the level in play. With the remote PowerUpsInChunks off the special kinds are
/// left out, and asking for one makes nothing.
class PowerUpSpawner : public SingletonMB<PowerUpSpawner> {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void Awake() override;
  void OnDestroySpecific() override;

  /// Builds m_PowerUps from the templates once; a second template of a kind is left out
  /// (logged), as is one that holds no power-up.
  void Init();
  /// A copy of the kind's template at `position` under the level in play (the scene's root
  /// when there is none); null for a kind without a template. The flag and parent are read by
  /// nothing: the level is always the parent.
  platform::SceneObject* SpawnPowerUp(EPowerUpType type, glm::vec3 position, bool usePrefabUtility = false,
                                      platform::Transform* forcedParent = nullptr);
  platform::SceneObject* SpawnPowerUp(const TemplateAsset& original, glm::vec3 position);
  bool HasTemplate(EPowerUpType type);

  /// The templates as authored, one per kind.
  std::vector<TemplateAsset> m_PowerUpTemplates;
  std::map<EPowerUpType, TemplateAsset> m_PowerUps;
  bool m_Init = false;
  /// The special kinds, left out while special power-ups are off.
  std::vector<EPowerUpType> m_CohortPowerUps{EPowerUpType::BOMB, EPowerUpType::SHRAPNEL_NODES,
                                             EPowerUpType::STRUCTURE_PLATFORM, EPowerUpType::NO_GRAVITY_ZONE,
                                             EPowerUpType::GHOST};
};
