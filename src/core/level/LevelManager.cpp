/// @file LevelManager's haptics option, node supply and goal link.
#include "core/level/LevelManager.h"

#include "core/phases/InputControl.h"
#include "core/singletons/InterfaceRef.h"
#include "platform/persist/Prefs.h"

bool LevelManager::s_Haptic() {
  // The first read stores the default, so later reads find the key.
  if (!platform::Prefs::HasKey(c_HapticOptionKey)) platform::Prefs::SetInt(c_HapticOptionKey, 1);
  return platform::Prefs::GetInt(c_HapticOptionKey) == 1;
}

// Going through s_Haptic means a player who never chose goes from the default 1 to 0 on the first
// toggle.
void LevelManager::ToggleHaptic() {
  platform::Prefs::SetInt(c_HapticOptionKey, s_Haptic() ? 0 : 1);
}

void LevelManager::AddBall() {
  m_CurrentScore += 1;
  CurrentNodeCount -= 1;
}

void LevelManager::ConnectToChief() {
  if (m_ConnectedToChief) return;
  // Recorded before the input lookup, so the link counts even when no input manager is found.
  m_ConnectedToChief = true;
  if (InputControl* input = FindInterface<InputControl>().Get()) input->EnableInputs(false);
}
