/// @file FeverController: the fever gauge and its states.
#pragma once

#include "core/phases/GamePhase.h"
#include "core/singletons/SingletonMB.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"

#include <memory>
#include <vector>

class AFeverGenerator;
class FeverActivator;

/// The scene's fever gauge: its generators fill and drain its energy while it gathers; full, it
/// waits for the activator to use it; used, it cools down until the fever effect ends. Energy
/// is kept over levels and failures for the run (not saved). With the remote FeverMode off
/// nothing moves, nor in the first level, which teaches building alone.
class FeverController : public SingletonMB<FeverController> {
 public:
  enum class EState : int { NONE = 0, GATHERING = 1, FULL = 2, ACTIVE = 3, COOLDOWN = 4 };

  void DescribeFields(platform::FieldList& fields) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroySpecific() override;

  void AddEnergy(float value);
  void RemoveEnergy(float value);
  /// Full and active: cool down with an empty gauge.
  void UseFever();
  /// Cooling down and active: gather again.
  void ClearCooldown();
  void OnGamePhaseChanged(GamePhase phase);

  bool IsActive() const { return m_IsActive; }
  void SetActive(bool active) { m_IsActive = active; }
  float Energy() const { return m_Energy; }
  float MaxEnergy() const { return m_MaxEnergy; }
  float EnergyPercent() const;
  EState State() const { return m_State; }
  void SetState(EState state);
  FeverActivator* Activator() const { return m_Activator.Get(); }

  /// The level in play is the first (index 0), where the fever rests.
  static bool IsFirstLevel();
  /// The gauge's test for full: Mathf::Approximately (within a millionth of the larger value).
  static bool Approximately(float a, float b);
  /// Raised when the energy changes or a level starts.
  static platform::Signal<FeverController&>& s_OnFeverEnergyChanged();

  platform::Ref<FeverActivator> m_Activator;
  std::vector<std::shared_ptr<AFeverGenerator>> m_FeverGenerators;
  float m_MaxEnergy = 100.0f;
  platform::Signal<EState> OnStateChanged;

 private:
  bool m_IsActive = false;
  float m_Energy = 0.0f;
  EState m_State = EState::NONE;
  platform::SignalToken m_PhaseToken;
};

/// "NONE", "GATHERING", ...
const char* ToString(FeverController::EState state);
