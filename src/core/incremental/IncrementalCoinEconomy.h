/// @file IncrementalCoinEconomy: the coin balance and the income upgrade behind CoinEconomy.
#pragma once

#include "core/rewards/CoinEconomy.h"

/// Answers the configuration records' coin questions with the real balance (IncrementalCurrency)
/// and the current configuration's INCOME record, looked up again on every use.
class IncrementalCoinEconomy final : public CoinEconomy {
 public:
  /// The INCOME record's current value; 1 (logged) when the configuration has none.
  float GetIncomeValue() const override;
  void AddCurrency(int amount, int context) override;

  /// Makes it the CoinEconomy in force.
  static void Install();
};
