/*
 * Toggle flips what IsOn reads, so a first-ever toggle stores 0.
 */
#include "core/level/HapticOption.h"

#include "platform/persist/Prefs.h"

bool HapticOption::IsOn() {
  if (!platform::Prefs::HasKey(c_Key)) platform::Prefs::SetInt(c_Key, 1);
  return platform::Prefs::GetInt(c_Key) == 1;
}

void HapticOption::Toggle() {
  platform::Prefs::SetInt(c_Key, IsOn() ? 0 : 1);
}
