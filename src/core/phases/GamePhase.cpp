/*
 * Gives a phase its name by searching the enum's name table, so a phase added there needs no
 * change here.
 */
#include "core/phases/GamePhase.h"

#include <string>

std::string ToString(GamePhase phase) {
  for (const auto& [value, name] : platform::EnumNames<GamePhase>::c_Values) {
    if (value == phase) return name;
  }
  return std::to_string(static_cast<int>(phase));
}
