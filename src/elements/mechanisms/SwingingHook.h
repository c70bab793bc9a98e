/// @file SwingingHook: a hook on a chain that catches a node and lets the tower swing from it.
#pragma once

#include "platform/scene/Signal.h"
#include "structure/accessories/GPESnap.h"

#include <vector>

namespace platform {
class Collider2D;
class DistanceJoint2D;
}  // namespace platform

/// A snap area at the end of a chain of distance joints. A linked node that comes within it is
/// pulled onto the hook and held there by m_Joint (length 0), in its frozen look, and the hook's
/// own collider goes off. It holds one node until that node burns or is otherwise removed (a
/// checkpoint revive takes unfrozen nodes away); then it lets go and catches again.
class SwingingHook : public GPESnap {
 public:
  void Awake() override;
  void OnDestroy() override;
  void DescribeFields(platform::FieldList& fields) override;

  void ApplyBall(Ball& ball) override;
  /// Lets the held node go (nothing when none is held): the area catches again.
  void Release();
  Ball* HeldBall() const { return m_Held.Get(); }
  bool IsHolding() const { return m_Holding; }

  // --- Authored --------------------------------------------------------------------------------
  platform::Ref<platform::DistanceJoint2D> m_Joint;
  platform::Ref<platform::Collider2D> m_Coll;
  std::vector<platform::Ref<platform::DistanceJoint2D>> m_IntermediateJoints;

 private:
  platform::Ref<Ball> m_Held;
  platform::SignalToken m_BurntToken;
  bool m_Holding = false;
};
