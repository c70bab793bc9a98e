/// @file LevelManager's haptics option.
#include "core/level/LevelManager.h"

#include "platform/persist/Prefs.h"

bool LevelManager::s_Haptic() {
  if (!platform::Prefs::HasKey(c_HapticOptionKey)) platform::Prefs::SetInt(c_HapticOptionKey, 1);
  return platform::Prefs::GetInt(c_HapticOptionKey) == 1;
}

void LevelManager::ToggleHaptic() {
  platform::Prefs::SetInt(c_HapticOptionKey, s_Haptic() ? 0 : 1);
}
