/// @file EPowerUpType names.
#include "level/powerups/EPowerUpType.h"

// Searches the EnumNames table, so a kind left out of it comes out as "UNKNOWN".
const char* ToString(EPowerUpType type) {
  for (const auto& [value, name] : platform::EnumNames<EPowerUpType>::c_Values) {
    if (value == type) return name;
  }
  return "UNKNOWN";
}
