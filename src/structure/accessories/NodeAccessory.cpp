/// @file NodeAccessory attachment.
#include "structure/accessories/NodeAccessory.h"

#include "core/level/LevelPlacement.h"
#include "core/singletons/InterfaceRef.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/nodes/Ball.h"

void NodeAccessory::AttachToBall(Ball& ball) {
  // Set before the node is told, so AttachedBall() already answers while the node records the
  // accessory.
  m_AttachedBall = &ball;
  ball.AttachAccessory(*this);
  if (!m_LevelLookedUp) {
    // Set before the search, so a search that finds no level is not repeated at a later
    // attachment.
    m_LevelLookedUp = true;
    if (const LevelPlacement* level = FindInterface<LevelPlacement>().Get())
      m_CurrentLevel = level->CurrentLevelObject();
  }
  // Without a level object the accessory keeps the parent it has.
  if (platform::SceneObject* level = m_CurrentLevel.Get()) {
    transform().SetParent(&level->transform(), true);
  }
}

void NodeAccessory::AttachToDispenser(platform::Component& dispenser) {
  transform().SetParent(dispenser.transform().parent(), true);
}
