/*
 * Works out the scaled coins once, so balance and level reward grow by the same amount, then hands
 * over to the base pick-up for particles and removal.
 */
#include "powerups/CurrencyPowerup.h"

#include "core/rewards/CoinEconomy.h"
#include "core/rewards/CoinReward.h"
#include "core/rewards/RewardManager.h"
#include "platform/scene/FieldList.h"

void CurrencyPowerup::DescribeFields(platform::FieldList& fields) {
  PowerUpBase::DescribeFields(fields);
  fields.Add("m_CurrencyValue", m_CurrencyValue);
}

void CurrencyPowerup::OnPickup(Ball& ball) {
  CoinEconomy& economy = CoinEconomy::Current();
  const int coins = ScaledCoinReward(m_CurrencyValue, economy.GetIncomeValue());
  economy.AddCurrency(coins, -1);
  RewardManager::AddLevelReward(coins);
  // Last, because it destroys this object.
  PowerUpBase::OnPickup(ball);
}
