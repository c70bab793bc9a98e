/// @file Registration of the level elements' types by name.
#include "elements/ElementsTypes.h"

#include "elements/buttons/MecanismButton.h"
#include "elements/buttons/PhysicalButton.h"
#include "elements/buttons/TriggerButton.h"
#include "elements/hazards/BallDetector.h"
#include "elements/hazards/Balloon.h"
#include "elements/hazards/FireArea.h"
#include "elements/hazards/GravityModifier.h"
#include "elements/hazards/JellySurfaces.h"
#include "elements/hazards/LethalObstacle.h"
#include "elements/hazards/Water.h"
#include "elements/hazards/WindArea.h"
#include "elements/mechanisms/Door.h"
#include "elements/mechanisms/HookedNode.h"
#include "elements/mechanisms/RotatingMecanism.h"
#include "elements/mechanisms/SwingingHook.h"
#include "elements/mechanisms/TranslatingMecanism.h"
#include "platform/scene/ComponentRegistry.h"

// Ties each class to the string that data uses for it. The strings are a contract with those
// files: renaming a class is harmless as long as its string stays, while changing a string breaks
// the data that still names the old one.
void RegisterElementsTypes() {
  // Registering a name again for the same type changes nothing, so this may run once a scene.
  using platform::ComponentRegistry;
  ComponentRegistry::Register<LethalObstacle>("LethalObstacle");
  ComponentRegistry::Register<WindArea>("WindArea");
  ComponentRegistry::Register<Water>("Water");
  ComponentRegistry::Register<GravityModifier>("GravityModifier");
  ComponentRegistry::Register<BallDetector>("BallDetector");
  ComponentRegistry::Register<FireArea>("FireArea");
  ComponentRegistry::Register<JellySurfaces>("JellySurfaces");
  ComponentRegistry::Register<Balloon>("Balloon");
  ComponentRegistry::Register<SwingingHook>("SwingingHook");
  ComponentRegistry::Register<HookedNode>("HookedNode");
  // The spelling "Mecanism" in the strings below is part of the names, so data has to use it as
  // well.
  ComponentRegistry::Register<Door>("Door");
  ComponentRegistry::Register<TranslatingMecanism>("TranslatingMecanism");
  ComponentRegistry::Register<RotatingMecanism>("RotatingMecanism");
  // PhysicalButton builds on MecanismButton yet has its own entry, because a name stands for one
  // concrete class and registering the base does not cover it.
  ComponentRegistry::Register<MecanismButton>("MecanismButton");
  ComponentRegistry::Register<PhysicalButton>("PhysicalButton");
  ComponentRegistry::Register<TriggerButton>("TriggerButton");
}
