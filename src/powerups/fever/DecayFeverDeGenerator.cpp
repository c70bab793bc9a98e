/*
 * Stamps the game time of each validated node and, every Tick while the gauge gathers, removes
 * energy at a rate looked up from the time since that stamp.
 */
#include "powerups/fever/DecayFeverDeGenerator.h"

#include "platform/scene/FieldList.h"
#include "platform/time/Time.h"
#include "powerups/fever/FeverController.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

void DecayFeverDeGenerator::DescribeFields(platform::FieldList& fields) { fields.Add("m_DecayByTime", m_DecayByTime); }

void DecayFeverDeGenerator::InitEvents(FeverController& fever) {
  AFeverGenerator::InitEvents(fever);
  m_ValidatedToken = BallManager::OnBallValidated().Subscribe(
      [this](Ball&, bool) { m_TimeSinceLastBall = platform::Time::time; });
}

void DecayFeverDeGenerator::Tick() {
  FeverController* controller = m_FeverController.Get();
  if (controller == nullptr || controller->State() != FeverController::EState::GATHERING) return;
  const float waited = platform::Time::time - m_TimeSinceLastBall;
  if (!(waited > 0.0f)) return;
  // The looked-up value is a rate per second, so 4 over a 0.02 s frame removes 0.08 energy.
  controller->RemoveEnergy(m_DecayByTime.GetValue(waited) * platform::Time::deltaTime);
}
