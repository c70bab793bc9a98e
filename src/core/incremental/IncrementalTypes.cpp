/*
 * Ties the upgrade types to their registered names, assets in one function and components in the
 * other. Each function runs the framework's own registration first and then adds the game's types.
 * The names are plain strings, separate from the class names, so renaming a class does not change
 * the name it is registered under.
 */
#include "core/incremental/IncrementalTypes.h"

#include "core/incremental/Incremental.h"
#include "core/incremental/IncrementalButtonHandler.h"
#include "core/incremental/IncrementalButtonPercentage.h"
#include "core/incremental/IncrementalDataConfig.h"
#include "core/incremental/IncrementalRVStepData.h"
#include "packages/incremental/IncrementalFrameworkTypes.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterIncrementalAssetTypes() {
  IncrementalFramework::RegisterAssetTypes();
  platform::AssetRegistry::Register<IncrementalDataConfig>("IncrementalDataConfig");
  platform::AssetRegistry::Register<IncrementalRVStepData>("IncrementalRVStepData");
}

void RegisterIncrementalComponents() {
  IncrementalFramework::RegisterComponents();
  platform::ComponentRegistry::Register<IncrementalButtonPercentage>("IncrementalButtonPercentage");
  platform::ComponentRegistry::Register<IncrementalButtonHandler>("IncrementalButtonHandler");
  platform::ComponentRegistry::Register<Incremental>("Incremental");
}
