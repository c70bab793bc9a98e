/// @file DayContent: what one day of the cycle shows and pays.
#pragma once

#include "platform/math/Color.h"

#include <string>

namespace Korvan::Meta::Collectibles {
class Collectible;
}

namespace Korvan::Meta::DailyReward {

/// A day's reward as shown: picture, tint and amount (0 for a day with nothing to give), and
/// the collectible a claim of it pays.
struct DayContent {
  std::string sprite;
  platform::Color color = platform::Color::White();
  int amount = 0;
  Collectibles::Collectible* reward = nullptr;
  /// The configured reward could not be given (missing, or a draw with nothing left), so the
  /// fallback stands in.
  bool isFallback = false;
};

}  // namespace Korvan::Meta::DailyReward
