/// @file CurrencyPowerup: a pick-up that adds coins.
#pragma once

#include "powerups/PowerUpBase.h"

/// Adds m_CurrencyValue coins scaled by the income upgrade (ScaledCoinReward) to the balance and
/// to the level's reward.
class CurrencyPowerup : public PowerUpBase {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void OnPickup(Ball& ball) override;

  int m_CurrencyValue = 10;
};
