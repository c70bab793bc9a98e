/*
 * Links node events to the fever gauge and its effect. A created node gets the fever look, and a
 * player-placed one spends the gauge and starts the column, provided the gauge is FULL and the
 * activator is automatic or armed. SetTrigger does the arming; the effect's end signal then comes
 * back through OnFeverEnd to let the gauge gather again.
 */
#include "powerups/fever/FeverActivator.h"

#include "core/level/HapticOption.h"
#include "core/remote/RemoteConfigLoader.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Transform.h"
#include "platform/sdk/Services.h"
#include "powerups/fever/FeverController.h"
#include "powerups/fever/FeverEffect.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

void FeverActivator::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_NodesCount", m_NodesCount);
  fields.Add("m_FeverBuildingEffect", m_FeverBuildingEffect);
  fields.Add("m_FeverController", m_FeverController);
}

platform::Signal<FeverActivator&, bool>& FeverActivator::OnFeverTriggerChange() {
  static platform::Signal<FeverActivator&, bool> s_Signal;
  return s_Signal;
}

void FeverActivator::Awake() {
  // Read once here, so a later change of the remote value does not alter the mode of this
  // activator.
  m_ActivationType = RemoteConfigLoader::RemoteConfigSettings.FeverOnButton ? EActivationType::TRIGGER
                                                                            : EActivationType::AUTOMATIC;
  m_ValidatedToken = BallManager::OnBallValidated().Subscribe(
      [this](Ball& ball, bool playerPlaced) { OnBallValidated(ball, playerPlaced); });
  m_CreatedToken =
      BallManager::OnBallCreated().Subscribe([this](Ball& ball, bool feedback) { OnBallCreated(ball, feedback); });
  if (FeverEffect* effect = m_FeverBuildingEffect.Get()) {
    m_EndToken = effect->m_OnEndFever.Subscribe([this] { OnFeverEnd(); });
  }
}

void FeverActivator::OnDestroy() {
  m_ValidatedToken.Reset();
  m_CreatedToken.Reset();
  m_EndToken.Reset();
}

bool FeverActivator::Full() const {
  // A missing controller counts as not full, which blocks arming, the fever look and the launch
  // alike.
  const FeverController* fever = m_FeverController.Get();
  return fever != nullptr && fever->State() == FeverController::EState::FULL;
}

bool FeverActivator::IsFeverActive() const {
  return m_ActivationType == EActivationType::AUTOMATIC || m_IsTrigger;
}

void FeverActivator::SetTrigger() {
  // Arming needs a full gauge, and a second tap while armed raises no signal and plays no haptic.
  if (!Full() || m_IsTrigger) return;
  m_IsTrigger = true;
  OnFeverTriggerChange().Invoke(*this, true);
  if (HapticOption::IsOn()) platform::Services::Haptics().Play(platform::HapticPulse::MEDIUM);
}

void FeverActivator::OnBallCreated(Ball& ball, bool feedback) {
  if (feedback && Full() && IsFeverActive()) ball.SetFever(true);
}

void FeverActivator::OnBallValidated(Ball& ball, bool playerPlaced) {
  if (!playerPlaced || !Full() || !IsFeverActive()) return;
  // The reference needs no null test because Full() has just resolved it. The gauge is spent
  // before the effect starts, so nodes the column builds meet a gauge in COOLDOWN.
  m_FeverController->UseFever();
  if (FeverEffect* effect = m_FeverBuildingEffect.Get()) effect->TriggerFever(m_NodesCount, ball.transform().position());
  m_IsTrigger = false;
  OnFeverTriggerChange().Invoke(*this, false);
}

void FeverActivator::OnFeverEnd() {
  // ClearCooldown acts only in COOLDOWN, so an end reported after a phase change has set NONE does
  // not restart the gathering.
  if (FeverController* fever = m_FeverController.Get()) fever->ClearCooldown();
}
