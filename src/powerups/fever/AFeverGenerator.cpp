#include "powerups/fever/AFeverGenerator.h"

#include "core/phases/FSMManager.h"
#include "level/lifecycle/LevelManager.h"
#include "powerups/fever/FeverController.h"
#include "structure/manager/BallManager.h"

void AFeverGenerator::InitEvents(FeverController& fever) {
  m_Active = true;
  m_FeverController = &fever;
  m_FSM = FSMManager::Instance();
  m_BallManager = BallManager::Instance();
  m_LevelManager = LevelManager::Instance();
}

void AFeverGenerator::RemoveEvents() {
  m_Active = false;
  m_ValidatedToken.Reset();
}

void AFeverGenerator::SetActive(bool active) {
  if (active == m_Active) return;
  if (!active) {
    RemoveEvents();
  } else if (FeverController* fever = m_FeverController.Get()) {
    InitEvents(*fever);
  }
}

