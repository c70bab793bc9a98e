/// @file CoinPayment: checked conversions between the shop's amounts and coins.
#include "packages/shop/CoinPayment.h"

#include "platform/log/Log.h"

#include <cmath>
#include <limits>

namespace Korvan::Shop {

std::optional<int> CoinPayment::ToCoins(double amount) {
  if (std::isnan(amount) || amount < 0.0) return std::nullopt;
  constexpr int c_MostCoins = std::numeric_limits<int>::max();
  // Compared as doubles: INT_MAX is exact in a double, and the cast below is then in range.
  if (amount >= static_cast<double>(c_MostCoins)) return c_MostCoins;
  return static_cast<int>(amount);
}

std::optional<int> CoinPayment::Pay(PaymentType type, double cost, int balance) {
  if (type != PaymentType::Coin) {
    platform::Log::Error("Can't pay");
    return std::nullopt;
  }
  if (!std::isfinite(cost) || cost < 0.0) {
    platform::Log::Warning("Refused a coin payment of {}: not a price", cost);
    return std::nullopt;
  }
  // Against the exact cost, so a fraction or a cost past any balance is never rounded in.
  if (static_cast<double>(balance) < cost) return std::nullopt;
  return ToCoins(cost);
}

std::optional<int> CoinPayment::Reward(RewardType type, double quantity) {
  if (type != RewardType::Coin) {
    platform::Log::Error("Can't reward");
    return std::nullopt;
  }
  const std::optional<int> coins = ToCoins(quantity);
  if (!coins) platform::Log::Warning("Refused a coin reward of {}: not a quantity", quantity);
  return coins;
}

}  // namespace Korvan::Shop
