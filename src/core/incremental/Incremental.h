/// @file Incremental: the older, self-contained upgrade panel with its own coins.
#pragma once

#include "core/singletons/SingletonMB.h"
#include "platform/math/AnimationCurve.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"

#include <string>

namespace platform::ui {
class Button;
class Label;
}  // namespace platform::ui

/// Three upgrades (start pin, income, checkpoint pin) bought with the panel's own coins, kept
/// under "Coin" apart from the game's balance; prices and values are curves of the level,
/// rounded to whole numbers (halves to even). Only a button's interactable state guards a
/// purchase: the upgrade itself spends and steps up whatever the coins and the cap. Its events
/// are raised for whoever listens; the game scene does not hold this panel.
class Incremental : public SingletonMB<Incremental> {
 public:
  static constexpr const char* c_CurrencyKey = "Coin";
  static constexpr const char* c_StartPinLevelKey = "StartPinLevel";
  static constexpr const char* c_IncomeLevelKey = "IncomeLevel";
  static constexpr const char* c_CheckpointPinLevelKey = "CheckpointPinLevel";
  /// Coins of a player who has none saved.
  static constexpr int c_StartingCoins = 25;

  platform::Ref<platform::ui::Label> m_GoldsTxt;

  platform::Ref<platform::ui::Button> m_StartPinButton;
  platform::Ref<platform::ui::Label> m_StartPinLvlTxt;
  platform::Ref<platform::ui::Label> m_StartPinCostTxt;
  platform::AnimationCurve m_StartPinPrice;
  platform::AnimationCurve m_StartPinValue;
  /// Cap of the level; 0 or less: none.
  int m_StartPinMaxLevel = -1;
  int m_StartPinLevel = 0;

  platform::Ref<platform::ui::Button> m_IncomeButton;
  platform::Ref<platform::ui::Label> m_IncomeLvlTxt;
  platform::Ref<platform::ui::Label> m_IncomeCostTxt;
  platform::AnimationCurve m_IncomePrice;
  platform::AnimationCurve m_IncomeValue;
  int m_IncomeMaxLevel = -1;
  int m_IncomeLevel = 0;

  platform::Ref<platform::ui::Button> m_CheckpointPinButton;
  platform::Ref<platform::ui::Label> m_CheckpointPinLvlTxt;
  platform::Ref<platform::ui::Label> m_CheckpointPinCostTxt;
  platform::AnimationCurve m_CheckpointPinPrice;
  platform::AnimationCurve m_CheckpointPinValue;
  int m_CheckpointPinMaxLevel = -1;
  int m_CheckpointPinLevel = 0;

  /// The new start pin value after its upgrade.
  static platform::Signal<int>& OnStartPinUpdated();
  /// The new checkpoint pin value after its upgrade.
  static platform::Signal<int>& OnCheckpointPinUpdated();
  /// The new income value (unrounded) after its upgrade.
  static platform::Signal<float>& OnIncomeUpdated();

  int m_CoinsCount = 0;

  void DescribeFields(platform::FieldList& fields) override;
  /// Binds the three buttons, reads the coins and levels, and shows them.
  void OnEnable() override;
  /// Unbinds the three buttons.
  void OnDisable() override;

  void UpgradeStartPin();
  void UpgradeIncome();
  void UpgradeCheckpointPin();
  int GetStartPinValue() const;
  float GetIncomeValue() const;
  int GetCheckpointPinValue() const;
  /// Adds coins (held to the int range) and saves them.
  void AddGain(int gain);
  /// Writes the coins under c_CurrencyKey.
  void SaveCoins();
  /// Sets each button's interactable state and every label.
  void UpdateValue();

 private:
  /// One upgrade's controls and state, as the shared operations see them.
  struct Upgrade {
    platform::Ref<platform::ui::Button>& button;
    platform::Ref<platform::ui::Label>& levelText;
    platform::Ref<platform::ui::Label>& costText;
    platform::AnimationCurve& price;
    int& maxLevel;
    int& level;
    const char* levelKey;
  };
  Upgrade StartPin();
  Upgrade Income();
  Upgrade CheckpointPin();
  /// Spends the price at the current level, steps up, and saves both.
  void Buy(Upgrade upgrade);
  void Show(Upgrade upgrade);

  platform::SignalToken m_StartPinClick;
  platform::SignalToken m_IncomeClick;
  platform::SignalToken m_CheckpointPinClick;
};
