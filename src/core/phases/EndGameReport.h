/// @file EndGameReport: the numbers and texts of a finished game's analytics.
#pragma once

#include <string>

/// The values the end-of-game report sends, computed from the raw measures.
struct EndGameReport {
  /// "Bonus_" for a bonus level, then the level number (index + 1) in "000" form: "Bonus_012".
  static std::string LevelText(bool bonusLevel, int levelIndex);
  /// The level number alone, "007" for index 6.
  static std::string LevelNumber(int levelIndex);
  /// Elapsed game seconds rounded up to whole seconds: 12.2 gives 13.
  static float GameTime(float elapsedSeconds);
  /// Inputs per second rounded to 4 decimals, halves away from zero: 10 in 3 s gives 3.3333.
  /// A game timed at 0 s (ended in the frame it began) reports 0, never infinity or NaN.
  static float InputRate(int inputCount, float gameTime);
  /// "Success" or "Failure".
  static const char* Result(bool success) { return success ? "Success" : "Failure"; }
};
