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

namespace {
template <class T>
void RegisterOnce(const char* name) {
  if (!platform::ComponentRegistry::IsRegistered(name)) platform::ComponentRegistry::Register<T>(name);
}
}  // namespace

void RegisterElementsTypes() {
  RegisterOnce<LethalObstacle>("LethalObstacle");
  RegisterOnce<WindArea>("WindArea");
  RegisterOnce<Water>("Water");
  RegisterOnce<GravityModifier>("GravityModifier");
  RegisterOnce<BallDetector>("BallDetector");
  RegisterOnce<FireArea>("FireArea");
  RegisterOnce<JellySurfaces>("JellySurfaces");
  RegisterOnce<Balloon>("Balloon");
  RegisterOnce<SwingingHook>("SwingingHook");
  RegisterOnce<HookedNode>("HookedNode");
  RegisterOnce<Door>("Door");
  RegisterOnce<TranslatingMecanism>("TranslatingMecanism");
  RegisterOnce<RotatingMecanism>("RotatingMecanism");
  RegisterOnce<MecanismButton>("MecanismButton");
  RegisterOnce<PhysicalButton>("PhysicalButton");
  RegisterOnce<TriggerButton>("TriggerButton");
}
