#include "core/config/CoreAssetTypes.h"

#include "core/config/BonusLevelSettings.h"
#include "core/config/GameConfig.h"
#include "core/config/LevelSettings.h"
#include "core/config/StructureParams.h"
#include "core/config/ZoningColor.h"
#include "core/remote/ABTestSet.h"
#include "platform/assets/AssetRegistry.h"

void RegisterCoreAssetTypes() {
  platform::AssetRegistry::Register<GameConfig>("GameConfig");
  platform::AssetRegistry::Register<ZoningColor>("ZoningColor");
  platform::AssetRegistry::Register<LevelSettings>("LevelSettings");
  platform::AssetRegistry::Register<BonusLevelSettings>("BonusLevelSettings");
  platform::AssetRegistry::Register<StructureParams>("StructureParams");
  platform::AssetRegistry::Register<ABTestSet>("ABTestSet");
}
