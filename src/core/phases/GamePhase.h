/// @file GamePhase: the phases of play the phase machine moves between.
#pragma once

#include "platform/scene/FieldTraits.h"

#include <cstdint>
#include <string>
#include <utility>

/// The game's phases; stored as a 32-bit integer.
enum class GamePhase : std::int32_t {
  NONE = 0,       ///< before the first phase change
  MAIN_MENU = 1,  ///< main menu, level not started
  SHOP = 2,       ///< shop screen over the main menu
  GAME = 3,       ///< the player builds
  FAILURE = 4,    ///< level failed, failure screen
  SUCCESS = 5,    ///< level completed, success screen
  MINIGAME = 6,   ///< end-of-level minigame
};

template <>
struct platform::EnumNames<GamePhase> {
  static constexpr std::pair<GamePhase, const char*> c_Values[] = {
      {GamePhase::NONE, "NONE"},         {GamePhase::MAIN_MENU, "MAIN_MENU"},
      {GamePhase::SHOP, "SHOP"},         {GamePhase::GAME, "GAME"},
      {GamePhase::FAILURE, "FAILURE"},   {GamePhase::SUCCESS, "SUCCESS"},
      {GamePhase::MINIGAME, "MINIGAME"},
  };
};

/// "MAIN_MENU"; a value outside the enumeration gives its number.
std::string ToString(GamePhase phase);
