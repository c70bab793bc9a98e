/// @file LevelGeneration: the generation and building steps of a level load.
#include "level/generation/LevelGeneration.h"

#include "core/config/TemplateAsset.h"
#include "level/lifecycle/LevelManager.h"
#include "level/data/LevelData.h"
#include "level/data/StartShapeEvolutionData.h"
#include "level/lifecycle/CheckpointLayout.h"
#include "level/generation/ProceduralLevel.h"
#include "level/powerups/PowerUpSpawnHook.h"
#include "level/upgrades/LevelUpgrades.h"
#include "level/zoning/ZoningManager.h"
#include "level/zoning/ZoningSet.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/manager/BallManager.h"

// Builds a level in a fixed order: the old level goes, a lowered template copy becomes the
// manager's current level, generation fills it, and LevelData's Init finishes it. The steps pass
// their results through the LevelManager, which holds the level copy, index, setup, heights and
// checkpoint marks, so each step relies on the ones before it. The event returned here is one
// static signal shared by all generations.
platform::Signal<ProceduralLevel&, int, LevelData&>& LevelGeneration::EventOnLevelGenerated() {
  static platform::Signal<ProceduralLevel&, int, LevelData&> s_Event;
  return s_Event;
}

bool LevelGeneration::GenerateLevel(LevelManager& manager, const std::shared_ptr<ProceduralLevel>& levelToUse,
                                    bool replaying) {
  platform::SceneObject* levelObject = manager.m_CurrentLevel.Get();
  LevelData* level = levelObject != nullptr ? levelObject->GetComponent<LevelData>() : nullptr;
  if (level == nullptr) {
    platform::Log::Error("Cannot generate a level: the level manager has no level copy");
    return false;
  }
  ZoningManager* zoning = ZoningManager::Instance();
  // The index is the seed, so level 12 draws from seed 12 every time it is generated.
  manager.m_Seed = manager.m_LevelIndex;
  platform::Random::InitState(manager.m_Seed);

  if (levelToUse != nullptr) manager.SetLevelSetup(levelToUse, levelToUse->m_StartingLevelHeight);
  // The manager holds its setup under another type, so a setup that is no ProceduralLevel also
  // ends here.
  std::shared_ptr<ProceduralLevel> setup = std::dynamic_pointer_cast<ProceduralLevel>(manager.m_LevelSetup);
  if (setup == nullptr) {
    platform::Log::Error("Cannot generate level {}: there is no level setup", manager.m_LevelIndex);
    return false;
  }
  setup->Initialize();
  // A replay keeps the current zoning set, and MaxReachedHeight holds its earlier value until
  // Generate has returned.
  if (!replaying) {
    if (zoning != nullptr) zoning->GenerateNewSet();
    manager.MaxReachedHeight = 0;
  }

  manager.m_CurrentLevelHeight = manager.SnapHeightValue(
      static_cast<float>(setup->GetLevelHeight(manager.m_LevelIndex, manager.m_MaxLevel)));
  const CheckpointLayout layout =
      CheckpointLayout::Compute(manager.m_CurrentLevelHeight, manager.m_CheckpointHeight + setup->m_AddedCheckpointHeight,
                                manager.m_CheckpointHeightSnapping, manager.m_LevelIndex);
  manager.m_LevelCheckpointSize = layout.m_Spacing;
  manager.m_CheckpointMarks = layout.m_Marks;
  if (zoning != nullptr) {
    zoning->SetupBackground();
    level->SetSpriteShapes(zoning->m_CurrentSet != nullptr ? zoning->m_CurrentSet->m_ProceduralSpriteshape : nullptr);
  }

  // Whatever was drawn since the seed (a level's own zoning draw, content that draws when it is
  // set up) depends on how this level was reached; the pieces must not.
  platform::Random::InitState(manager.m_Seed);
  PowerUpSpawnHook::ClearRequests();
  setup->Generate(false, -1, nullptr, false);
  manager.MaxReachedHeight = 0;
  // BuildLevel calls Init only after this returns, so listeners get a level that it has not
  // initialised yet.
  EventOnLevelGenerated().Invoke(*setup, manager.m_LevelIndex, *level);
  return true;
}

// The structure is cleared only along with a level copy; without one, the call just leaves the
// reference null.
void LevelGeneration::UnloadLevel(LevelManager& manager) {
  if (platform::SceneObject* level = manager.m_CurrentLevel.Get()) {
    platform::Destroy(*level);
    if (BallManager* balls = BallManager::Instance()) balls->Clear();
  }
  manager.m_CurrentLevel = nullptr;
}

LevelData* LevelGeneration::PlaceLevelCopy(LevelManager& manager, const TemplateAsset& levelTemplate) {
  const platform::SceneObject* authored = levelTemplate.Get();
  if (authored == nullptr || authored->GetComponent<LevelData>() == nullptr) {
    platform::Log::Error("Cannot place level {}: the template '{}' holds no LevelData", manager.m_LevelIndex,
                         levelTemplate.m_Path);
    return nullptr;
  }
  const auto* evolution = dynamic_cast<const StartShapeEvolutionData*>(manager.m_StartingNodesEvolutionData.get());
  // The upgrade step serves as the node count. Without growing structure data the level is not
  // lowered.
  const float lowered = evolution != nullptr ? evolution->GetLevelHeightModifier(LevelUpgrades::BaseStructure().m_Step) : 0.0f;
  // If the highest counted node is at y 6 and the modifier is 0.5, a template authored at y 0 is
  // placed at y -3.
  const glm::vec3 at = authored->transform().position() - glm::vec3(0.0f, lowered, 0.0f);
  platform::SceneObject* copy = platform::Instantiate(*authored, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (copy == nullptr) return nullptr;
  manager.m_CurrentLevel = copy;
  return copy->GetComponent<LevelData>();
}

LevelData* LevelGeneration::BuildLevel(LevelManager& manager, const TemplateAsset& levelTemplate, int levelIndex,
                                       const std::shared_ptr<ProceduralLevel>& setup, bool restarted) {
  // Both checks come before anything is changed, so a bad template or a lacking setup leaves the
  // previous level standing.
  const platform::SceneObject* authored = levelTemplate.Get();
  if (authored == nullptr || authored->GetComponent<LevelData>() == nullptr) {
    platform::Log::Error("Cannot build level {}: the template '{}' holds no LevelData", levelIndex, levelTemplate.m_Path);
    return nullptr;
  }
  // A null setup is accepted when the manager already has one, which GenerateLevel then uses
  // again.
  if (setup == nullptr && manager.m_LevelSetup == nullptr) {
    platform::Log::Error("Cannot build level {}: there is no level setup", levelIndex);
    return nullptr;
  }
  // Set before GenerateLevel, which takes the seed, the level height and the checkpoint layout
  // from this index.
  manager.m_LevelIndex = levelIndex;
  manager.m_CurrentLevelPrefab = levelTemplate;
  // Must precede PlaceLevelCopy: unloading destroys whatever m_CurrentLevel refers to, which
  // afterwards would be the new copy.
  UnloadLevel(manager);

  LevelData* level = PlaceLevelCopy(manager, levelTemplate);
  if (level == nullptr) return nullptr;

  // When generation fails the placed level is still returned, but without Init, so a non-null
  // answer alone does not mean it is ready; Initialized tells.
  if (!GenerateLevel(manager, setup, restarted)) return level;
  ProceduralLevel* inUse = dynamic_cast<ProceduralLevel*>(manager.m_LevelSetup.get());
  // The goal height counts from the setup's start: a level height of 40 with a starting height of
  // 10 gives 50.
  level->Init(static_cast<float>(manager.m_CurrentLevelHeight + manager.StartingLevelHeight()), inUse);
  return level;
}
