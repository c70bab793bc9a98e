/// @file RewardManager: the running coin reward of the level in play.
#pragma once

/// Coins earned in the current level (power-up coins, the minigame, the bonus chest), read by the
/// success screen as the level's reward. Cleared when the main menu is entered.
class RewardManager {
 public:
  static int LevelRewardValue() { return s_LevelRewardValue; }
  static void SetLevelRewardValue(int value) { s_LevelRewardValue = value; }
  static void ClearLevelRewards() { s_LevelRewardValue = 0; }
  static void AddLevelReward(int reward) { s_LevelRewardValue += reward; }

 private:
  static inline int s_LevelRewardValue = 0;
};
