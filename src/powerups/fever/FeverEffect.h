/// @file FeverEffect: the fever's slow-down and its column of frozen nodes.
#pragma once

#include "platform/physics/layers/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"
#include "platform/tween/Tween.h"
#include "core/phases/GamePhase.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string>

/// Slows time for a moment, then builds up to n locked nodes upward from a point, zigzagging,
/// each blasting what lies around it on m_ExplosionLayer, never past the goal; then freezes
/// the structure from the first. Input is off meanwhile. The effect belongs to the level it
/// started in: when that level goes (a load, a restart) it stops and reports its end, and a
/// phase other than GAME stops the slow-down where it is (the phase's own time scale stands).
class FeverEffect : public platform::Component {
 public:
  /// Time scale of the slow-down and how long it takes to get there and back (real seconds:
  /// the tween runs on unscaled time, so the slow-down cannot slow itself).
  static constexpr float c_SlowScale = 0.4f;
  static constexpr float c_SlowDownSeconds = 0.3f;
  static constexpr float c_SpeedUpSeconds = 0.5f;
  /// Seconds the freeze takes to run through the structure at the end.
  static constexpr float c_FreezeSeconds = 5.0f;

  void DescribeFields(platform::FieldList& fields) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  /// Starts the effect from `position` (a running one stops first, its end unreported).
  void TriggerFever(int nodeCount, glm::vec3 position);
  /// From the node manager's highest node; without one the slow-down runs and nothing is built.
  void TriggerFever(int nodeCount);
  bool Running() const { return m_FeverRoutine.IsRunning(); }
  /// Nodes the running (or last) effect built.
  int BuiltCount() const { return m_BuiltCount; }
  /// Listener of the phase-started event: any phase but GAME kills the time-scale tween.
  void OnPhaseStarted(GamePhase phase);

  float m_DelaitBetweenNode = 0.08f;
  float m_HeightOffsetPerNode = 1.6f;
  float m_WidthOffsetPerNode = 0.8f;
  float m_ExplosionRadius = 3.0f;
  platform::LayerMask m_ExplosionLayer;
  std::string m_StartSound = "chime";
  std::string m_EndSound = "pop";
  platform::Signal<> m_OnStartFever;
  platform::Signal<> m_OnEndFever;
  platform::RoutineHandle m_FeverRoutine;
  platform::Tween m_TimeScaleTween;

 private:
  platform::Routine Run(int nodeCount, std::optional<glm::vec3> from);
  void TweenTimeScale(float to, float seconds);
  void KillTimeScaleTween(bool complete);
  void Feedback(const std::string& sound, bool start) const;
  void End();
  int LevelSerial() const;

  int m_BuiltCount = 0;
  int m_Serial = 0;
  platform::SignalToken m_PhaseToken;
};
