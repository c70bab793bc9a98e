/// @file GPESnap: a snap area that catches a placed, linked node.
#pragma once

#include "platform/physics/layers/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"

#include <array>

namespace platform {
class CircleCollider2D;
class Collider2D;
}  // namespace platform

class Ball;

/// Each physics step looks for nodes inside its catch circle and applies the first linked,
/// not dragged (not kinematic) one. It lives with the structure, not with the level hazards,
/// because the dispensing snap area here derives from it as well as the hazard pieces built on
/// top of the structure (the swinging hook).
class GPESnap : public platform::Component {
 public:
  /// Colliders looked at per step.
  static constexpr int c_MaxCaughtColliders = 2;

  void Start() override;
  void FixedUpdate() override;
  void DescribeFields(platform::FieldList& fields) override;

  /// Base form: the area switches itself off and fires OnApplyEffect.
  virtual void ApplyBall(Ball& ball);

  // --- Authored --------------------------------------------------------------------------------
  /// The catch area; the object's own circle collider when left empty.
  platform::Ref<platform::CircleCollider2D> m_Collider;
  /// The layers nodes are on.
  platform::LayerMask m_NodesLayer;
  /// Fired when a node is applied.
  platform::Signal<> OnApplyEffect;
  /// For subclasses that undo their effect.
  platform::Signal<> OnRemoveEffect;

  // --- Run time --------------------------------------------------------------------------------
  std::array<platform::Collider2D*, c_MaxCaughtColliders> m_TempColls{};
  int m_TempCollCount = 0;

 private:
  bool m_MissingLogged = false;
};
