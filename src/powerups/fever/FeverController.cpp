/*
 * Holds the fever energy and moves its state from GATHERING to FULL to COOLDOWN and back.
 * Generators feed it through AddEnergy and RemoveEnergy, the activator spends it with UseFever,
 * and the effect's end leads to ClearCooldown. Game phases override this cycle: leaving play sets
 * NONE, and entering GAME picks the state again from the stored energy. Listeners learn of changes
 * through OnStateChanged and the shared energy signal.
 */
#include "powerups/fever/FeverController.h"

#include "core/phases/FSMManager.h"
#include "core/remote/RemoteConfigLoader.h"
#include "level/lifecycle/LevelManager.h"
#include "platform/assets/AssetField.h"
#include "platform/math/Mathf.h"
#include "platform/scene/FieldList.h"
#include "powerups/fever/AFeverGenerator.h"
#include "powerups/fever/FeverActivator.h"

#include <algorithm>

void FeverController::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Activator", m_Activator);
  fields.Add("m_FeverGenerators", m_FeverGenerators);
  fields.Add("m_MaxEnergy", m_MaxEnergy);
}

platform::Signal<FeverController&>& FeverController::s_OnFeverEnergyChanged() {
  static platform::Signal<FeverController&> s_Signal;
  return s_Signal;
}

bool FeverController::Approximately(float a, float b) { return platform::Mathf::Approximately(a, b); }

float FeverController::EnergyPercent() const {
  // A fraction from 0 to 1 despite the name: 25 of 100 gives 0.25. A maximum of zero or less gives
  // 0 instead of a division by zero.
  return m_MaxEnergy > 0.0f ? std::clamp(m_Energy / m_MaxEnergy, 0.0f, 1.0f) : 0.0f;
}

void FeverController::Awake() {
  m_IsActive = RemoteConfigLoader::RemoteConfigSettings.FeverMode;
  if (FSMManager* fsm = FSMManager::Instance()) {
    m_PhaseToken = fsm->onGamePhaseStarted.Subscribe([this](GamePhase phase) { OnGamePhaseChanged(phase); });
  }
}

void FeverController::Start() {
  // After every Awake: the activator hears each validation before the generators add its
  // energy, so the node that fills the gauge does not set it off.
  for (const std::shared_ptr<AFeverGenerator>& generator : m_FeverGenerators) {
    if (generator) generator->InitEvents(*this);
  }
}

void FeverController::Update() {
#if LINKSPIRE_TESTER
  // Testers switch the remote value on the debug overlay and see it at once.
  m_IsActive = RemoteConfigLoader::RemoteConfigSettings.FeverMode;
#endif
  // Ticks run in every state and even when the fever is inactive; AddEnergy and RemoveEnergy do
  // the filtering, so a generator need not.
  for (const std::shared_ptr<AFeverGenerator>& generator : m_FeverGenerators) {
    if (generator) generator->Tick();
  }
}

void FeverController::OnDestroySpecific() {
  m_PhaseToken.Reset();
  for (const std::shared_ptr<AFeverGenerator>& generator : m_FeverGenerators) {
    if (generator) generator->RemoveEvents();
  }
}

void FeverController::SetState(EState state) {
  m_State = state;
  // Raised on every call, even when the state stays the same, so listeners must cope with repeats.
  OnStateChanged.Invoke(state);
}

void FeverController::AddEnergy(float value) {
  if (m_State != EState::GATHERING || !m_IsActive) return;
  // Energy beyond the maximum is lost: 98 plus 5 with a maximum of 100 stores 100 and turns the
  // gauge FULL.
  m_Energy = std::clamp(m_Energy + value, 0.0f, m_MaxEnergy);
  // The state changes before the energy signal goes out, so its listeners already read FULL.
  if (Approximately(m_Energy, m_MaxEnergy)) SetState(EState::FULL);
  s_OnFeverEnergyChanged().Invoke(*this);
}

void FeverController::RemoveEnergy(float value) {
  // A full gauge does not drain, because only GATHERING lets energy out here.
  if (m_State != EState::GATHERING || !m_IsActive) return;
  m_Energy = std::clamp(m_Energy - value, 0.0f, m_MaxEnergy);
  s_OnFeverEnergyChanged().Invoke(*this);
}

void FeverController::UseFever() {
  if (m_State != EState::FULL || !m_IsActive) return;
  // The state signal goes out before the energy is cleared, so OnStateChanged listeners still read
  // the old energy, while energy listeners read 0.
  SetState(EState::COOLDOWN);
  m_Energy = 0.0f;
  s_OnFeverEnergyChanged().Invoke(*this);
}

void FeverController::ClearCooldown() {
  if (m_State == EState::COOLDOWN && m_IsActive) SetState(EState::GATHERING);
}

void FeverController::OnGamePhaseChanged(GamePhase phase) {
  switch (phase) {
    case GamePhase::MAIN_MENU:
    case GamePhase::FAILURE:
    case GamePhase::SUCCESS:
    case GamePhase::MINIGAME:
      // m_Energy is left alone, which is what lets the next GAME phase resume with the same gauge.
      SetState(EState::NONE);
      if (FeverActivator* activator = m_Activator.Get()) activator->ClearState();
      break;
    case GamePhase::GAME:
      if (IsFirstLevel()) {
        // The first level teaches building alone: its gauge is hidden, so it gathers nothing
        // and no column surprises the player.
        SetState(EState::NONE);
      } else {
        // A gauge that was full when play stopped comes back as FULL; otherwise gathering goes on
        // from the kept amount. This also replaces a COOLDOWN that was still pending.
        SetState(Approximately(m_Energy, m_MaxEnergy) ? EState::FULL : EState::GATHERING);
      }
      s_OnFeverEnergyChanged().Invoke(*this);
      break;
    default:
      break;
  }
}

bool FeverController::IsFirstLevel() {
  const LevelManager* level = LevelManager::Instance();
  return level != nullptr && level->m_LevelIndex == 0;
}

const char* ToString(FeverController::EState state) {
  switch (state) {
    case FeverController::EState::NONE: return "NONE";
    case FeverController::EState::GATHERING: return "GATHERING";
    case FeverController::EState::FULL: return "FULL";
    case FeverController::EState::ACTIVE: return "ACTIVE";
    case FeverController::EState::COOLDOWN: return "COOLDOWN";
  }
  return "UNKNOWN";
}
