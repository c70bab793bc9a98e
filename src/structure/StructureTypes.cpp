/// @file Registration of the structure's types by name.
#include "structure/StructureTypes.h"

#include "core/shop/SkinStructureItemConfig.h"
#include "packages/shop/ItemConfig.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "structure/accessories/NodeAccessory.h"
#include "structure/input/InputManager.h"
#include "structure/links/Link.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

void RegisterStructureTypes() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<Ball>("Ball");
  ComponentRegistry::Register<Link>("Link");
  ComponentRegistry::Register<NodeAccessory>("NodeAccessory");
  ComponentRegistry::Register<BallManager>("BallManager");
  ComponentRegistry::Register<InputManager>("InputManager");
  platform::AssetRegistry::Register<Korvan::Shop::ItemConfig>("ItemConfig");
  platform::AssetRegistry::Register<SkinStructureItemConfig>("SkinStructureItemConfig");
}
