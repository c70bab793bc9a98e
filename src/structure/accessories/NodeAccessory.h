/// @file NodeAccessory: the base of objects a node carries (balloons and the like).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class SceneObject;
}

class Ball;

/// Something attached to a node by a dispenser or an authored shape, or shown at a dispenser as
/// a preview. The node records it and destroys it when the node leaves. How an accessory moves
/// with its node belongs to the subclass.
class NodeAccessory : public platform::Component {
 public:
  // --- Virtual operations, in slot order ---------------------------------------------------------
  /// Records the node, has the node record this accessory, and moves the accessory's object
  /// under the current level's object (when a level is in play).
  virtual void AttachToBall(Ball& ball);
  /// Moves the accessory's object under the dispenser's parent. `dispenser` is either kind of
  /// dispenser (the one dragged nodes reach, or the snap area that dispenses).
  virtual void AttachToDispenser(platform::Component& dispenser);

  Ball* AttachedBall() const { return m_AttachedBall.Get(); }

 protected:
  platform::Ref<Ball> m_AttachedBall;
  /// The level object accessories live under, looked up once from the level manager.
  platform::Ref<platform::SceneObject> m_CurrentLevel;
  bool m_LevelLookedUp = false;
};
