/*
 * Keeps a generator's active flag and controller. RemoveEvents leaves the controller reference
 * set, so SetActive(true) can subscribe again through the virtual InitEvents.
 */
#include "powerups/fever/AFeverGenerator.h"

#include "powerups/fever/FeverController.h"

void AFeverGenerator::InitEvents(FeverController& fever) {
  m_Active = true;
  m_FeverController = &fever;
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

