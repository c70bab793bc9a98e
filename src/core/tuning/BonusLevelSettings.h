/// @file BonusLevelSettings: a bonus level's settings, which pay the bonus chest's coins.
#pragma once

#include "core/tuning/LevelSettings.h"
#include "platform/scene/Signal.h"

/// The settings of a bonus level. Once set up, it listens for the chest's opening and pays
/// m_CompletionGoldReward × the income upgrade, rounded up, to the coin balance and the level's
/// reward. Setting the level up again replaces the subscription, so a restarted level pays once.
class BonusLevelSettings : public LevelSettings {
 public:
  void Initialize() override;
  void OnChestAnimationComplete();

 private:
  platform::SignalToken m_ChestToken;
};
