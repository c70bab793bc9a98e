/// @file TweeningMecanism: a moving part that plays an eased run between its two ends.
#pragma once

#include "elements/mechanisms/Mecanism.h"
#include "elements/mechanisms/MecanismRun.h"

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

 protected:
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
};

template <>
struct platform::EnumNames<TweeningMecanism::StopAction> {
  static constexpr std::pair<TweeningMecanism::StopAction, const char*> c_Values[] = {
      {TweeningMecanism::StopAction::DoNothing, "DoNothing"},
      {TweeningMecanism::StopAction::Pause, "Pause"},
      {TweeningMecanism::StopAction::Rewind, "Rewind"}};
};
