/// @file Registration of the structure's types by name.
#include "structure/StructureTypes.h"

#include "core/shop/SkinStructureItemConfig.h"
#include "packages/shop/ItemConfig.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "structure/accessories/AccessoryDispenser.h"
#include "structure/accessories/AccessoryDispenserGPE.h"
#include "structure/accessories/GPESnap.h"
#include "structure/accessories/NodeAccessory.h"
#include "structure/fixing/NodeFixingPoint.h"
#include "structure/freeze/FXWithTrail.h"
#include "structure/freeze/StructureFreeze.h"
#include "structure/input/InputManager.h"
#include "structure/input/PanningLine.h"
#include "structure/links/FixedJointLink.h"
#include "structure/links/Link.h"
#include "structure/links/LinkPreview.h"
#include "structure/links/RopeLink.h"
#include "structure/links/RopeVisual.h"
#include "structure/links/SpringJointLink.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/AutoTapFeedback.h"
#include "structure/nodes/Ball.h"
#include "structure/nodes/StartingShapeData.h"
#include "structure/physics/SetCenterOfMass2D.h"

// Ties the class names written in template and data files to the C++ types behind them. Components
// go to ComponentRegistry and data assets to AssetRegistry, so a new type has to be added to the
// registry of its own kind. Naming a type here as a template argument is also what makes this code
// refer to it, which matters when the types come from a static library.
void RegisterStructureTypes() {
  using platform::ComponentRegistry;
  // The names are plain string literals, not derived from the class. Renaming a class leaves its
  // string as it was, while changing the string breaks the match with files that still use the old
  // name.
  ComponentRegistry::Register<Ball>("Ball");
  ComponentRegistry::Register<Link>("Link");
  ComponentRegistry::Register<FixedJointLink>("FixedJointLink");
  ComponentRegistry::Register<SpringJointLink>("SpringJointLink");
  ComponentRegistry::Register<RopeLink>("RopeLink");
  ComponentRegistry::Register<LinkPreview>("LinkPreview");
  ComponentRegistry::Register<RopeVisual>("RopeVisual");
  ComponentRegistry::Register<AutoTapFeedback>("AutoTapFeedback");
  ComponentRegistry::Register<NodeAccessory>("NodeAccessory");
  ComponentRegistry::Register<AccessoryDispenser>("AccessoryDispenser");
  // The base snap area and the dispensing one derived from it each have their own name, so a file
  // picks the exact behaviour it wants.
  ComponentRegistry::Register<GPESnap>("GPESnap");
  ComponentRegistry::Register<AccessoryDispenserGPE>("AccessoryDispenserGPE");
  ComponentRegistry::Register<NodeFixingPoint>("NodeFixingPoint");
  ComponentRegistry::Register<BallManager>("BallManager");
  ComponentRegistry::Register<InputManager>("InputManager");
  ComponentRegistry::Register<PanningLine>("PanningLine");
  ComponentRegistry::Register<StructureFreeze>("StructureFreeze");
  ComponentRegistry::Register<FXWithTrail>("FXWithTrail");
  ComponentRegistry::Register<SetCenterOfMass2D>("SetCenterOfMass2D");
  // The registered name leaves out the namespace, so files say ItemConfig alone.
  platform::AssetRegistry::Register<Korvan::Shop::ItemConfig>("ItemConfig");
  platform::AssetRegistry::Register<SkinStructureItemConfig>("SkinStructureItemConfig");
  platform::AssetRegistry::Register<StartingShapeData>("StartingShapeData");
}
