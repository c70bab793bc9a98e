#include "core/incremental/IncrementalTypes.h"

#include "core/incremental/IncrementalDataConfig.h"
#include "packages/incremental/IncrementalFrameworkTypes.h"
#include "platform/assets/AssetRegistry.h"

void RegisterIncrementalAssetTypes() {
  IncrementalFramework::RegisterAssetTypes();
  platform::AssetRegistry::Register<IncrementalDataConfig>("IncrementalDataConfig");
}
