/*
 * Ties the core's data asset classes to the names the asset registry knows them by, in one call
 * that RegisterGameScenes makes before anything else.
 */
#include "core/config/CoreAssetTypes.h"

#include "core/tuning/BonusLevelSettings.h"
#include "core/config/GameConfig.h"
#include "core/tuning/LevelSettings.h"
#include "core/tuning/StructureParams.h"
#include "core/config/ZoningColor.h"
#include "core/abtests/ABTestSet.h"
#include "core/incremental/IncrementalTypes.h"
#include "platform/assets/AssetRegistry.h"

void RegisterCoreAssetTypes() {
  platform::AssetRegistry::Register<GameConfig>("GameConfig");
  platform::AssetRegistry::Register<ZoningColor>("ZoningColor");
  platform::AssetRegistry::Register<LevelSettings>("LevelSettings");
  platform::AssetRegistry::Register<BonusLevelSettings>("BonusLevelSettings");
  platform::AssetRegistry::Register<StructureParams>("StructureParams");
  platform::AssetRegistry::Register<ABTestSet>("ABTestSet");
  // The upgrade types are registered by their own module, still ahead of the loading of the
  // upgrade configurations.
  RegisterIncrementalAssetTypes();
}
