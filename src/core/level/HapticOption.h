/// @file HapticOption: the player's haptic-feedback switch, kept in the preference store.
#pragma once

/// Read by everything that vibrates before it does; flipped by the main menu's haptic button.
class HapticOption {
 public:
  /// Preference key of the option (int 1 = on, anything else = off).
  static constexpr const char* c_Key = "HAPTIC";

  /// Haptic feedback is on. A player who never chose gets it on, and that choice is saved.
  static bool IsOn();
  /// Flips the option and saves it.
  static void Toggle();
};
