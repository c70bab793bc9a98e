/// @file EPowerUpType: the kinds of power-up a level can ask for.
#pragma once

#include "platform/scene/FieldTraits.h"

#include <utility>

/// The power-up kinds, by the numbers saved data and authored slots use. GHOST has no pick-up
/// of its own; it only takes part in the special power-ups' rotation.
enum class EPowerUpType : int {
  MORE_NODES = 0,
  CURRENCY = 1,
  BOMB = 2,
  SHRAPNEL_NODES = 3,
  STRUCTURE_PLATFORM = 4,
  NO_GRAVITY_ZONE = 5,
  GHOST = 6,
};

/// Authored slots name their kind ("MORE_NODES"); numbers are read too.
template <>
struct platform::EnumNames<EPowerUpType> {
  static constexpr std::pair<EPowerUpType, const char*> c_Values[] = {
      {EPowerUpType::MORE_NODES, "MORE_NODES"},
      {EPowerUpType::CURRENCY, "CURRENCY"},
      {EPowerUpType::BOMB, "BOMB"},
      {EPowerUpType::SHRAPNEL_NODES, "SHRAPNEL_NODES"},
      {EPowerUpType::STRUCTURE_PLATFORM, "STRUCTURE_PLATFORM"},
      {EPowerUpType::NO_GRAVITY_ZONE, "NO_GRAVITY_ZONE"},
      {EPowerUpType::GHOST, "GHOST"},
  };
};

/// The kind's name ("MORE_NODES"), or "UNKNOWN" for a number outside the list.
const char* ToString(EPowerUpType type);
