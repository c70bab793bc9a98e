/// @file LevelManager: the level lifecycle's manager; today only the haptics option it keeps.
#pragma once

#include "core/singletons/SingletonMB.h"

/// The scene's level manager. Loading, playing and ending levels come with the level lifecycle;
/// what exists now is the player's haptics option, which placements read before vibrating.
class LevelManager : public SingletonMB<LevelManager> {
 public:
  /// Preference key of the haptics option (int 1 = on, anything else = off).
  static constexpr const char* c_HapticOptionKey = "HAPTIC";

  /// Haptic feedback is on. A player who never chose gets it on, and that choice is saved.
  static bool s_Haptic();
  /// Flips the option and saves it.
  static void ToggleHaptic();
};
