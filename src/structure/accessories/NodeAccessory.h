/// @file NodeAccessory: the base of objects a node carries (balloons and the like).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Ball;

/// Something attached to a node by a dispenser or an authored shape. The node records it and
/// destroys it when the node leaves. Dispensers and the accessories themselves (their movement,
/// the level object they live under) come with the structure freeze and the level elements.
class NodeAccessory : public platform::Component {
 public:
  // --- Virtual operations, in slot order ---------------------------------------------------------
  /// Records the node and has the node record this accessory.
  virtual void AttachToBall(Ball& ball);

  Ball* AttachedBall() const { return m_AttachedBall.Get(); }

 protected:
  platform::Ref<Ball> m_AttachedBall;
};
