/// @file Door: a slab that moves between an open and a closed mark.
#pragma once

#include "elements/mechanisms/Mecanism.h"
#include "platform/math/AnimationCurve.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"

#include <glm/vec3.hpp>

/// Activation closes it (moves to m_ClosePos, scaled by m_OpenScaleMultiplier), deactivation
/// opens it (to m_OpenPos, its own scale). A new order stops the movement in progress and starts
/// from where the door stands. It takes its targets as every mechanism does, but not its start
/// state: a door stands where it was authored until a button moves it.
class Door : public Mecanism {
 public:
  void Awake() override;
  void DescribeFields(platform::FieldList& fields) override;
  void OnStarting() override;
  void OnStopping() override;

  bool IsMoving() const { return m_MovementRoutine.IsRunning(); }

  // --- Authored --------------------------------------------------------------------------------
  platform::Ref<platform::SceneObject> m_OpenPos;
  platform::Ref<platform::SceneObject> m_ClosePos;
  /// Progress over [0, 1] of the movement's time; linear when empty.
  platform::AnimationCurve m_MovementCurve;
  float m_OpenScaleMultiplier = 1.0f;
  /// Seconds.
  float m_OpenDuration = 0.6f;

  // --- Run time --------------------------------------------------------------------------------
  glm::vec3 m_DefaultScale{1.0f};

 private:
  void MoveTo(const platform::Ref<platform::SceneObject>& target, float scaleMultiplier);
  platform::Routine Movement(glm::vec2 target, float scaleMultiplier);
  void Place(glm::vec2 at);
  platform::SceneObject* ScaledObject() const;

  platform::RoutineHandle m_MovementRoutine;
};
