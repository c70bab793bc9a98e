/// @file Registration of the terrain's types by name.
#include "level/terrain/LevelTerrainTypes.h"

#include "level/terrain/Generator2D_Block.h"
#include "level/terrain/Generator2D_Circle.h"
#include "level/terrain/GeneratorSet.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/render/components/SplineShapeProfile.h"
#include "platform/scene/ComponentRegistry.h"

// Adds each terrain type to its registry under the name that data files use, but only where that
// name is not there yet, so it can run after the types' own registration macros;
// SplineShapeProfile goes through its own function, with no check here.
void RegisterLevelTerrainTypes() {
  using platform::AssetRegistry;
  using platform::ComponentRegistry;
  if (!ComponentRegistry::IsRegistered("Generator2D_Block"))
    ComponentRegistry::Register<Generator2D_Block>("Generator2D_Block");
  if (!ComponentRegistry::IsRegistered("Generator2D_Circle"))
    ComponentRegistry::Register<Generator2D_Circle>("Generator2D_Circle");
  if (!AssetRegistry::IsRegistered("GeneratorSet"))
    AssetRegistry::Register<GeneratorSet>("GeneratorSet");
  platform::RegisterSplineShapeProfile();
}
