#include "packages/incremental/IncrementalFrameworkTypes.h"

#include "packages/incremental/CurrencyData.h"
#include "packages/incremental/DMIncrementalData.h"
#include "packages/incremental/IncrementalData.h"
#include "platform/assets/AssetRegistry.h"

namespace IncrementalFramework {

void RegisterAssetTypes() {
  platform::AssetRegistry::Register<IncrementalData>("IncrementalData");
  platform::AssetRegistry::Register<DMIncrementalData>("DMIncrementalData");
  platform::AssetRegistry::Register<CurrencyData>("CurrencyData");
}

}  // namespace IncrementalFramework
