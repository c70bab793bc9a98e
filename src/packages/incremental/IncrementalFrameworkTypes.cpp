/*
 * Binds the type names used in data to their C++ classes, with data assets and scene components
 * going to two separate registries.
 */
#include "packages/incremental/IncrementalFrameworkTypes.h"

#include "packages/incremental/CurrencyData.h"
#include "packages/incremental/CurrencyDisplay.h"
#include "packages/incremental/DMIncrementalData.h"
#include "packages/incremental/IncrementalButton.h"
#include "packages/incremental/IncrementalData.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/scene/ComponentRegistry.h"

namespace IncrementalFramework {

void RegisterAssetTypes() {
  platform::AssetRegistry::Register<IncrementalData>("IncrementalData");
  // Has its own name beside its base class, so a record can select the falling multiplier instead
  // of the constant one.
  platform::AssetRegistry::Register<DMIncrementalData>("DMIncrementalData");
  platform::AssetRegistry::Register<CurrencyData>("CurrencyData");
}

void RegisterComponents() {
  platform::ComponentRegistry::Register<IncrementalButton>("IncrementalButton");
  platform::ComponentRegistry::Register<CurrencyDisplay>("CurrencyDisplay");
}

}  // namespace IncrementalFramework
