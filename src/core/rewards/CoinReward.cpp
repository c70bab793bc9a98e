#include "core/rewards/CoinReward.h"

#include "platform/log/Log.h"

#include <climits>
#include <cmath>

namespace {

// Coin values are small whole numbers times a multiplier stepped in tenths: a product this close
// to a whole number is that number gone astray in binary, never a real fraction of a coin.
constexpr double c_WholeTolerance = 1e-4;

}  // namespace

int ScaledCoinReward(double baseCoins, double income) {
  const double product = baseCoins * income;
  if (std::isnan(product)) {
    platform::Log::Warning("Coin reward {} x {} is not a number; it pays nothing", baseCoins, income);
    return 0;
  }
  const double nearest = std::round(product);
  const double coins =
      std::abs(product - nearest) <= c_WholeTolerance * std::max(1.0, std::abs(nearest)) ? nearest : std::ceil(product);
  if (coins >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (coins <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(coins);
}
