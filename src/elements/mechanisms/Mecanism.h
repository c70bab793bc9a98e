/// @file Mecanism: the base of the level's moving parts that buttons switch on and off.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class RigidBody2D;
class SceneObject;
}  // namespace platform

/// A moving part of the level (platform, arm, door). It moves its own body (kinematic, moved by
/// the physics step so what rests on it is carried) or, without one, its object. Activate,
/// Deactivate and Toggle switch it; a use-once part accepts one change after creation.
class Mecanism : public platform::Component {
 public:
  void Awake() override;
  void DescribeFields(platform::FieldList& fields) override;

  void Activate();
  void Deactivate();
  /// Flips the state. Counts as a use: a use-once part that was used ignores it, like the other
  /// two (a toggle that bypassed the flag would let a use-once door be reopened for good).
  void Toggle();
  bool m_Active() const { return m_IsActive; }
  bool Used() const { return m_Used; }

  // --- Virtual operations, in slot order ---------------------------------------------------------
  virtual void OnAwake() {}
  virtual void OnStarting() {}
  virtual void OnStopping() {}

  // --- Authored --------------------------------------------------------------------------------
  bool m_StartActive = false;
  bool m_UseOnlyOnce = false;
  /// The body moved; the object's own when left empty.
  platform::Ref<platform::RigidBody2D> m_MoveRB;
  /// The object moved when there is no body; the own object when left empty.
  platform::Ref<platform::SceneObject> m_Tr;

 protected:
  /// Fills m_MoveRB and m_Tr from the own object where they are empty.
  void FillTargets();
  /// Where the moved thing stands (the body's position, else the object's).
  glm::vec2 MovedPosition() const;

 private:
  bool m_IsActive = false;
  bool m_Used = false;
};
