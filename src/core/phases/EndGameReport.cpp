/*
 * Turns raw measures of a finished game into the level texts, whole-second duration and input rate
 * that its analytics carry.
 */
#include "core/phases/EndGameReport.h"

#include "platform/math/NumberFormat.h"

#include <cmath>

std::string EndGameReport::LevelText(bool bonusLevel, int levelIndex) {
  return (bonusLevel ? std::string("Bonus_") : std::string()) + LevelNumber(levelIndex);
}

std::string EndGameReport::LevelNumber(int levelIndex) {
  return platform::FormatNumber(levelIndex + 1, "000");
}

float EndGameReport::GameTime(float elapsedSeconds) {
  // The negated test also turns NaN into 0, which a plain <= would let through.
  if (!(elapsedSeconds > 0.0f)) return 0.0f;
  return std::ceil(elapsedSeconds);
}

float EndGameReport::InputRate(int inputCount, float gameTime) {
  if (!(gameTime > 0.0f) || !std::isfinite(gameTime)) return 0.0f;
  // Scaling is done in double: 10 / 3 becomes 33333.33, rounds to 33333 and returns 3.3333.
  const double rate = static_cast<double>(static_cast<float>(inputCount) / gameTime);
  return static_cast<float>(std::round(rate * 10000.0) / 10000.0);
}
