/// @file CoinPayment: how a game with one coin balance answers the shop's payment and reward
/// requests without ever charging or granting an amount it should not.
#pragma once

#include "packages/shop/Payment.h"
#include "packages/shop/Reward.h"

#include <optional>

namespace Korvan::Shop {

/// The shop asks in doubles; a coin balance counts whole coins. The game's bridge answers
/// Shop::askToPay and Shop::askToReward through these, then adds or spends what they return.
class CoinPayment {
 public:
  /// Whole coins for a non-negative amount: the fraction dropped, and anything at or past
  /// INT_MAX (an infinity too) held at INT_MAX. Negative amounts and NaN give nullopt.
  static std::optional<int> ToCoins(double amount);

  /// The coins to spend for `cost` out of `balance`, or nullopt when the payment is refused:
  /// not a coin payment (logged "Can't pay": coins must not stand in for a video), a cost
  /// that is negative or not a finite number (logged), or a balance short of the cost.
  static std::optional<int> Pay(PaymentType type, double cost, int balance);
  /// The coins to add for a reward of `quantity`, or nullopt when refused: not a coin reward
  /// (logged "Can't reward"), or a quantity that is negative or NaN (logged). Past INT_MAX it
  /// is held at INT_MAX.
  static std::optional<int> Reward(RewardType type, double quantity);
};

}  // namespace Korvan::Shop
