/// @file MetaTypes registration.
#include "packages/meta/MetaTypes.h"

#include "packages/data/Database.h"
#include "packages/meta/collectibles/CollectiblePatch.h"
#include "packages/meta/collectibles/CompositeCollectible.h"
#include "packages/meta/collectibles/CurrencyCollectible.h"
#include "packages/meta/collectibles/RandomCollectible.h"
#include "packages/meta/collectibles/ShopItemCollectible.h"
#include "packages/meta/collectibles/WeightedRandomCollectible.h"
#include "packages/meta/dailyreward/DailyRewardConfig.h"
#include "packages/meta/dailyreward/DailyRewardPatch.h"
#include "packages/meta/missions/MissionConfig.h"
#include "packages/meta/missions/MissionPatch.h"
#include "packages/meta/missions/MissionView.h"
#include "packages/meta/rvmodules/RVModuleConfig.h"
#include "packages/meta/rvmodules/RVModuleKinds.h"
#include "packages/meta/rvmodules/RVModulePatch.h"
#include "packages/pattern/CanvasView.h"
#include "packages/pattern/FabricPatchKinds.h"
#include "packages/pattern/FabricTailor.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/scene/ComponentRegistry.h"

namespace Korvan::Meta {

// Fills four registries in turn: asset types, components, patch kinds and module kinds. The
// strings are the names that files use to refer to a type, so renaming a C++ class leaves existing
// files valid, while changing a string breaks those that carry the old name. A new config,
// component or patch in these packages needs its own line here.
void RegisterMetaTypes() {
  using platform::AssetRegistry;
  // The registered name differs from the class name: files must say MetaDatabase, not Database.
  AssetRegistry::Register<Data::Database>("MetaDatabase");
  AssetRegistry::Register<Collectibles::CurrencyCollectibleConfig>("CurrencyCollectibleConfig");
  AssetRegistry::Register<Collectibles::ShopItemCollectibleConfig>("ShopItemCollectibleConfig");
  AssetRegistry::Register<Collectibles::RandomCollectibleConfig>("RandomCollectibleConfig");
  AssetRegistry::Register<Collectibles::WeightedRandomCollectibleConfig>("WeightedRandomCollectibleConfig");
  AssetRegistry::Register<Collectibles::CompositeCollectibleConfig>("CompositeCollectibleConfig");
  AssetRegistry::Register<DailyReward::DailyRewardConfig>("DailyRewardConfig");
  AssetRegistry::Register<Missions::MissionConfig>("MissionConfig");
  AssetRegistry::Register<RVModules::RVModuleConfig>("RVModuleConfig");

  // Components go to a registry of their own, apart from the asset types above.
  platform::ComponentRegistry::Register<Pattern::FabricTailor>("FabricTailor");
  platform::ComponentRegistry::Register<Pattern::CanvasView>("CanvasView");
  platform::ComponentRegistry::Register<Missions::MissionView>("MissionView");

  // The collectibles first: every other patch waits for them.
  Pattern::FabricPatchKinds::Add<Collectibles::CollectiblePatch>();
  // Keep these three after CollectiblePatch when adding or reordering patches.
  Pattern::FabricPatchKinds::Add<DailyReward::DailyRewardPatch>();
  Pattern::FabricPatchKinds::Add<Missions::MissionPatch>();
  Pattern::FabricPatchKinds::Add<RVModules::RVModulePatch>();

  // The module kinds have their own table, so registering RVModulePatch and RVModuleConfig does
  // not replace this call.
  RVModules::RVModuleKinds::RegisterBuiltIns();
}

}  // namespace Korvan::Meta
