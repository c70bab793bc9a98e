/// @file NodeFixingPoint: a point in the level a dragged node snaps to and is anchored at.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/vec2.hpp>

namespace platform {
class SceneObject;
}

class Ball;
class PressableButton;

/// Sits on a level object whose collider is on the node manager's fixing-point layer. While a
/// node is dragged within range it snaps to the point's snapping point; a node validated there
/// with at least one link is fixed: frozen (unless m_Freeze is off) and the button pressed.
/// Each point fixes one node: the component leaves its object after fixing, the collider and
/// the looks stay.
class NodeFixingPoint : public platform::Component {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  // --- Virtual operations, in slot order ---------------------------------------------------------
  /// Fixed look; presses the button; freezes the node when m_Freeze; then removes itself.
  virtual void OnFix(Ball& ball);
  /// Hovered look; the node shows its snapped look.
  virtual void OnHover(Ball& ball);
  /// Normal look; the node leaves its snapped look.
  virtual void OnLeave(Ball& ball);

  /// m_SnappingPoint in world space.
  glm::vec2 GetSnappingPoint() const;
  bool Freeze() const { return m_Freeze; }
  /// The button pressed on fixing: m_TriggeredButton if it is one, else the first component of
  /// its object that is; null for none.
  PressableButton* TriggeredButton() const;

  // --- Authored --------------------------------------------------------------------------------
  bool m_Freeze = true;
  platform::Ref<platform::SceneObject> m_NormalState;
  platform::Ref<platform::SceneObject> m_HoveredState;
  platform::Ref<platform::SceneObject> m_FixedState;
  /// A mechanism button, or any component on its object; empty for none.
  platform::Ref<platform::Component> m_TriggeredButton;
  /// In the point's local space.
  glm::vec2 m_SnappingPoint{0.0f};

 private:
  void SetLooks(bool normal, bool hovered, bool fixed);
};
