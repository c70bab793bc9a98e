/// @file TweeningMecanism: a moving part that plays an eased run between its two ends.
#pragma once

#include "elements/mechanisms/Mecanism.h"
#include "elements/mechanisms/MecanismRun.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {
class Transform;
}

/// Plays m_MovementValue from 0 (start) to 1 (end) while active; what deactivation does is
/// m_OnDeactivate. The subclasses turn the value into a place each physics step.
class TweeningMecanism : public Mecanism {
 public:
  /// What deactivating does to the run.
  enum class StopAction { DoNothing = 0, Pause = 1, Rewind = 2 };

  void FixedUpdate() override;
  void DescribeFields(platform::FieldList& fields) override;

  void OnAwake() override;
  void OnStarting() override;
  void OnStopping() override;

  const MecanismRun& Run() const { return m_MovementTween; }

  // --- Authored --------------------------------------------------------------------------------
  float m_MovementDuration = 2.0f;
  platform::Ease m_MovementEase = platform::Ease::IN_OUT_SINE;
  bool m_DeactivateOnCompletion = false;
  StopAction m_OnDeactivate = StopAction::Pause;
  /// -1 loops forever.
  int m_Loops = 1;
  MecanismLoopType m_LoopType = MecanismLoopType::Restart;
  /// Rebuild the run when the settings change during play.
  bool m_UpdateTweenAtRuntime = false;
  bool m_MoveWithRigidbody = true;

  // --- Run time --------------------------------------------------------------------------------
  /// 0 at the start, 1 at the end (eased).
  float m_MovementValue = 0.0f;
  /// The start pose (CaptureStartPose): position and turn local to the parent when the part
  /// had one, else in the world; the local scale.
  glm::vec2 m_InitialPos{0.0f};
  glm::quat m_InitialRot{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 m_InitialScale{1.0f};

 protected:
  /// The transform the part moves: m_Tr's, else its own.
  const platform::Transform& MovedTransform() const;
  /// Keeps where the moved transform stands now as the start pose. Taken local to a parent, so
  /// a part on a moving parent keeps its path relative to it.
  void CaptureStartPose();
  /// The start pose was taken local to a parent.
  bool StartIsLocal() const { return m_Parented; }
  /// The parent the start pose is local to, while the part still has one; else null.
  const platform::Transform* StartParent() const;
  /// The start position in the world now.
  glm::vec2 StartWorldPosition() const;
  /// `offset` scaled by the start scale and turned by the start turn (through the parent's
  /// turn now), each when asked.
  glm::vec2 StartOffset(glm::vec2 offset, bool useScale, bool useRotation) const;
  /// Turns the value into a place: called each physics step after the run moved.
  virtual void ApplyMovement(float value) = 0;
  /// A body moves the part (there is one and m_MoveWithRigidbody).
  platform::RigidBody2D* MovingBody() const;

 private:
  void BuildRun();
  /// The settings differ from the run's (a duration by at least one physics step).
  bool SettingsChanged() const;
  void RebuildRun();

  MecanismRun m_MovementTween;
  float m_LatestDuration = 0.0f;
  int m_LatestLoopValue = 1;
  MecanismLoopType m_LatestLoopType = MecanismLoopType::Restart;
  platform::Ease m_LatestEase = platform::Ease::LINEAR;
  bool m_LatestDeactivateOnCompletion = false;
  bool m_Parented = false;
};

template <>
struct platform::EnumNames<TweeningMecanism::StopAction> {
  static constexpr std::pair<TweeningMecanism::StopAction, const char*> c_Values[] = {
      {TweeningMecanism::StopAction::DoNothing, "DoNothing"},
      {TweeningMecanism::StopAction::Pause, "Pause"},
      {TweeningMecanism::StopAction::Rewind, "Rewind"}};
};
