/// @file Registration of the level folder's types by name.
#include "level/LevelTypes.h"

#include "core/config/CoreAssetTypes.h"
#include "core/markers/ExtraNodesText.h"
#include "core/markers/HeightMarker.h"
#include "core/markers/HeightRecordFeedback.h"
#include "core/markers/WorldLabel.h"
#include "crowd/workers/CrowdCharacter.h"
#include "level/lifecycle/LevelManager.h"
#include "core/shop/SkinWorkerItemConfig.h"
#include "crowd/goals/Goal.h"
#include "crowd/goals/GoalRecap.h"
#include "crowd/goals/GoalSuccessBar.h"
#include "level/chunks/ChunkData.h"
#include "level/data/LevelData.h"
#include "level/data/PrefabSpawner.h"
#include "level/data/StartShapeEvolutionData.h"
#include "level/data/StructureSpawner.h"
#include "level/generation/BonusLevel.h"
#include "level/generation/ExoticLevel.h"
#include "level/generation/HorizontalLevel.h"
#include "level/generation/ProceduralLevel.h"
#include "level/generation/ProceduralSectionRules.h"
#include "level/powerups/PowerUpAdditionalElements.h"
#include "level/progression/ProgressionManager.h"
#include "level/progression/SelfAnalyticsManager.h"
#include "level/terrain/LevelTerrainTypes.h"
#include "level/composition/LevelComposition.h"
#include "level/zoning/BackgroundLine.h"
#include "core/zoning/SkyZoningObject.h"
#include "level/zoning/UVScrolling.h"
#include "level/zoning/ZoningManager.h"
#include "level/zoning/ZoningSet.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/scene/ComponentRegistry.h"

#include <string>

namespace {

// Registers the level's component and asset types under the names that data files use for them.
// RegisterLevelTypes calls the core and terrain registrations first, then passes its own types
// through two helpers. Each helper skips a name that is already taken, so a repeated call
// registers nothing twice and an earlier registration of the same name stays in place.
template <class T>
void LevelComponent(const char* name) {
  if (!platform::ComponentRegistry::IsRegistered(name)) platform::ComponentRegistry::Register<T>(name);
}

// Components and assets have separate registries, so this helper has to ask the asset registry
// whether the name is taken.
template <class T>
void LevelAsset(const char* name) {
  if (!platform::AssetRegistry::IsRegistered(name)) platform::AssetRegistry::Register<T>(name);
}

}  // namespace

// The strings are the keys that data is matched against, and they are written by hand beside each
// type. Renaming a class does not change its key, while editing a string cuts off data that still
// uses the old one.
void RegisterLevelTypes() {
  // Level setups name level settings, and building reads the upgrade configurations.
  RegisterCoreAssetTypes();
  RegisterLevelTerrainTypes();
  // Naming the type as a template argument is what makes this code depend on the class, so the
  // linker brings it in; the string alone would not.
  LevelComponent<Goal>("Goal");
  LevelComponent<GoalRecap>("GoalRecap");
  LevelComponent<GoalSuccessBar>("GoalSuccessBar");
  LevelComponent<CrowdCharacter>("CrowdCharacter");
  // The level manager's displays: the checkpoint line, the record flash, the "+n" text.
  LevelComponent<WorldLabel>("WorldLabel");
  LevelComponent<HeightMarker>("HeightMarker");
  LevelComponent<HeightRecordFeedback>("HeightRecordFeedback");
  LevelComponent<ExtraNodesText>("ExtraNodesText");
  LevelComponent<LevelManager>("LevelManager");
  LevelComponent<LevelData>("LevelData");
  // ChunkData.cpp also has a REGISTER_COMPONENT for this type. If that has already put the name in
  // the registry, the helper leaves it as it is.
  LevelComponent<ChunkData>("ChunkData");
  LevelComponent<PrefabSpawner>("PrefabSpawner");
  LevelComponent<StructureSpawner>("StructureSpawner");
  LevelComponent<PowerUpAdditionalElements>("PowerUpAdditionalElements");
  LevelComponent<ZoningManager>("ZoningManager");
  LevelComponent<BackgroundLine>("BackgroundLine");
  LevelComponent<LevelComposition>("LevelComposition");
  LevelComponent<UVScrolling>("UVScrolling");
  LevelComponent<ProgressionManager>("ProgressionManager");
  LevelComponent<SelfAnalyticsManager>("SelfAnalyticsManager");
  // From here on the types are data assets and not components on scene objects, so they go through
  // LevelAsset. The wrong helper would put the name in a registry where asset lookups do not find
  // it.
  LevelAsset<StartShapeEvolutionData>("StartShapeEvolutionData");
  LevelAsset<ProceduralSectionRules>("ProceduralSectionRules");
  LevelAsset<ProceduralLevel>("ProceduralLevel");
  LevelAsset<ExoticLevel>("ExoticLevel");
  LevelAsset<HorizontalLevel>("HorizontalLevel");
  LevelAsset<BonusLevel>("BonusLevel");
  LevelAsset<ZoningSet>("ZoningSet");
  // The workers' skins, which the level's workers will read; beside the structure's skins.
  LevelAsset<SkinWorkerItemConfig>("SkinWorkerItemConfig");
}
