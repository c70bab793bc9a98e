/// @file CoinEconomy: how the game's flow reaches the coin balance and the upgrade values.
#pragma once

#include <memory>

/// The coin balance and the income upgrade as the configuration records see them. The economy
/// (coins and upgrades) installs the real one at start-up; until then a stand-in answers an
/// income of 1 and logs the coins it cannot add.
class CoinEconomy {
 public:
  virtual ~CoinEconomy() = default;
  /// The current value of the INCOME upgrade (a multiplier of coin rewards).
  virtual float GetIncomeValue() const = 0;
  /// Adds (or, negative, spends) coins; every caller passes a context of -1.
  virtual void AddCurrency(int amount, int context) = 0;

  static CoinEconomy& Current();
  static void Set(std::unique_ptr<CoinEconomy> economy);
  /// Back to the stand-in (tests).
  static void Reset();
};
