/// @file Registration of the level elements' types by name.
#include "elements/ElementsTypes.h"

#include "elements/hazards/LethalObstacle.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterElementsTypes() {
  using platform::ComponentRegistry;
  if (!ComponentRegistry::IsRegistered("LethalObstacle"))
    ComponentRegistry::Register<LethalObstacle>("LethalObstacle");
}
