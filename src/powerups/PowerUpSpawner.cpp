/*
 * Turns the authored list of templates into a map by kind and makes copies from it on request.
 * Whichever comes first of Awake, HasTemplate and a spawn by kind builds the map, and it is built
 * only once, so later changes to the list or the remote setting are not picked up. The level code
 * reaches the spawner through a hook that is set in Awake and cleared on destruction.
 */
#include "powerups/PowerUpSpawner.h"

#include "core/remote/RemoteConfigLoader.h"
#include "level/lifecycle/LevelManager.h"
#include "level/powerups/PowerUpSpawnHook.h"
#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "powerups/PowerUpBase.h"

#include <algorithm>

void PowerUpSpawner::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_PowerUpTemplates", m_PowerUpTemplates);
  fields.Add("m_CohortPowerUps", m_CohortPowerUps);
}

void PowerUpSpawner::Awake() {
  Init();
  // The function captures nothing and looks the spawner up at each call, so the hook holds no
  // pointer to this object and does nothing while there is no instance.
  PowerUpSpawnHook::SetSpawner([](EPowerUpType type, glm::vec3 position, bool usePrefabUtility,
                                  platform::Transform* forcedParent) {
    if (PowerUpSpawner* spawner = Instance()) spawner->SpawnPowerUp(type, position, usePrefabUtility, forcedParent);
  });
}

void PowerUpSpawner::OnDestroySpecific() { PowerUpSpawnHook::SetSpawner(nullptr); }

void PowerUpSpawner::Init() {
  if (m_Init) return;
  m_Init = true;
  const bool specials = RemoteConfigLoader::RemoteConfigSettings.PowerUpsInChunks;
  for (const TemplateAsset& original : m_PowerUpTemplates) {
    const PowerUpBase* powerUp = original ? original.Get()->GetComponent<PowerUpBase>() : nullptr;
    if (powerUp == nullptr) {
      platform::Log::Error("Power-up template '{}' holds no power-up; it is left out", original.m_Path);
      continue;
    }
    const EPowerUpType type = powerUp->m_Type;
    // With the specials off, a BOMB template is dropped here without a log line, while MORE_NODES
    // passes because it is not in the default list.
    if (!specials && std::find(m_CohortPowerUps.begin(), m_CohortPowerUps.end(), type) != m_CohortPowerUps.end()) {
      continue;
    }
    // emplace leaves an existing entry alone, so the first template in the list wins. The lookup
    // in the message therefore finds the kept one and inserts nothing.
    if (!m_PowerUps.emplace(type, original).second) {
      platform::Log::Error("Two power-up templates of kind {}: '{}' is kept, '{}' left out", ToString(type),
                           m_PowerUps[type].m_Path, original.m_Path);
    }
  }
}

bool PowerUpSpawner::HasTemplate(EPowerUpType type) {
  Init();
  return m_PowerUps.contains(type);
}

platform::SceneObject* PowerUpSpawner::SpawnPowerUp(EPowerUpType type, glm::vec3 position, bool, platform::Transform*) {
  Init();
  const auto found = m_PowerUps.find(type);
  if (found == m_PowerUps.end()) return nullptr;
  return SpawnPowerUp(found->second, position);
}

platform::SceneObject* PowerUpSpawner::SpawnPowerUp(const TemplateAsset& original, glm::vec3 position) {
  if (!original) return nullptr;
  platform::Transform* parent = nullptr;
  if (LevelManager* level = LevelManager::Instance()) {
    if (platform::SceneObject* current = level->m_CurrentLevel.Get()) parent = &current->transform();
  }
  // The copy takes the template's own rotation; only the position comes from the caller.
  platform::SceneObject* made = platform::Instantiate(*original.Get(), position, original.Get()->transform().rotation());
  if (made != nullptr && parent != nullptr) made->transform().SetParent(parent, true);
  return made;
}
