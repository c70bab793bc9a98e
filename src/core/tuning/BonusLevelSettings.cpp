/*
 * Pays a bonus level's chest: Initialize subscribes to the end of the chest animation, and that
 * event credits the coins.
 */
#include "core/tuning/BonusLevelSettings.h"

#include "core/rewards/ChestEvents.h"
#include "core/rewards/CoinEconomy.h"
#include "core/rewards/CoinReward.h"
#include "core/rewards/RewardManager.h"

void BonusLevelSettings::Initialize() {
  m_ChestToken = ChestEvents::EventOnChestAnimationComplete().Subscribe(
      [this] { OnChestAnimationComplete(); });
}

void BonusLevelSettings::OnChestAnimationComplete() {
  CoinEconomy& economy = CoinEconomy::Current();
  // Computed once, so the balance and the level's reward get the same amount.
  const int reward = ScaledCoinReward(m_CompletionGoldReward, economy.GetIncomeValue());
  economy.AddCurrency(reward, -1);
  RewardManager::AddLevelReward(reward);
}
