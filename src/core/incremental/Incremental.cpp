/*
 * Runs an upgrade panel whose coins and levels live in the preferences. OnEnable binds the buttons
 * and loads the saved state, and each press goes through Buy, raises that upgrade's signal and
 * redraws the panel. StartPin, Income and CheckpointPin bundle references to one upgrade's
 * members, so Buy and Show serve all three and write straight into the panel. Buy must come before
 * the signal, because the value sent is read from the curve at the new level.
 */
#include "core/incremental/Incremental.h"

#include "platform/math/Rounding.h"
#include "platform/persist/Prefs.h"
#include "platform/scene/CurveField.h"
#include "platform/scene/FieldList.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/Label.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace {

// Halves go to the even neighbour, so 12.5 becomes 12 and 13.5 becomes 14.
int CurveAt(const platform::AnimationCurve& curve, int level) {
  return platform::RoundToInt(curve.Evaluate(static_cast<float>(level)));
}

// Callers do their sums in 64 bits and clamp here, since int overflow is undefined: INT_MAX + 1
// stays INT_MAX.
int HeldToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

// The signal is a function-local static, created on the first call and shared by the whole class,
// so listeners can subscribe without a panel instance.
platform::Signal<int>& Incremental::OnStartPinUpdated() {
  static platform::Signal<int> s_Signal;
  return s_Signal;
}

platform::Signal<int>& Incremental::OnCheckpointPinUpdated() {
  static platform::Signal<int> s_Signal;
  return s_Signal;
}

platform::Signal<float>& Incremental::OnIncomeUpdated() {
  static platform::Signal<float> s_Signal;
  return s_Signal;
}

void Incremental::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_GoldsTxt", m_GoldsTxt);
  fields.Add("m_StartPinButton", m_StartPinButton);
  fields.Add("m_StartPinLvlTxt", m_StartPinLvlTxt);
  fields.Add("m_StartPinCostTxt", m_StartPinCostTxt);
  fields.Add("m_StartPinPrice", m_StartPinPrice);
  fields.Add("m_StartPinValue", m_StartPinValue);
  fields.Add("m_StartPinMaxLevel", m_StartPinMaxLevel);
  // The level is a described field, but OnEnable replaces it with the saved one, or with 0 when
  // none is saved.
  fields.Add("m_StartPinLevel", m_StartPinLevel);
  fields.Add("m_IncomeButton", m_IncomeButton);
  fields.Add("m_IncomeLvlTxt", m_IncomeLvlTxt);
  fields.Add("m_IncomeCostTxt", m_IncomeCostTxt);
  fields.Add("m_IncomePrice", m_IncomePrice);
  fields.Add("m_IncomeValue", m_IncomeValue);
  fields.Add("m_IncomeMaxLevel", m_IncomeMaxLevel);
  fields.Add("m_IncomeLevel", m_IncomeLevel);
  fields.Add("m_CheckpointPinButton", m_CheckpointPinButton);
  fields.Add("m_CheckpointPinLvlTxt", m_CheckpointPinLvlTxt);
  fields.Add("m_CheckpointPinCostTxt", m_CheckpointPinCostTxt);
  fields.Add("m_CheckpointPinPrice", m_CheckpointPinPrice);
  fields.Add("m_CheckpointPinValue", m_CheckpointPinValue);
  fields.Add("m_CheckpointPinMaxLevel", m_CheckpointPinMaxLevel);
  fields.Add("m_CheckpointPinLevel", m_CheckpointPinLevel);
}

Incremental::Upgrade Incremental::StartPin() {
  // The values must follow the member order of Upgrade. Most of them bind as references, so the
  // bundle must not outlive the panel.
  return {m_StartPinButton, m_StartPinLvlTxt, m_StartPinCostTxt, m_StartPinPrice,
          m_StartPinMaxLevel, m_StartPinLevel, c_StartPinLevelKey};
}

Incremental::Upgrade Incremental::Income() {
  return {m_IncomeButton, m_IncomeLvlTxt, m_IncomeCostTxt, m_IncomePrice, m_IncomeMaxLevel, m_IncomeLevel,
          c_IncomeLevelKey};
}

Incremental::Upgrade Incremental::CheckpointPin() {
  return {m_CheckpointPinButton, m_CheckpointPinLvlTxt, m_CheckpointPinCostTxt, m_CheckpointPinPrice,
          m_CheckpointPinMaxLevel, m_CheckpointPinLevel, c_CheckpointPinLevelKey};
}

void Incremental::OnEnable() {
  const auto bind = [this](platform::Ref<platform::ui::Button>& button, void (Incremental::*upgrade)()) {
    platform::ui::Button* target = button.Get();
    // A missing button gets an empty token, so the other upgrades still work. The callback
    // captures this, which is why OnDisable drops the tokens.
    return target != nullptr ? target->onClick.Subscribe([this, upgrade] { (this->*upgrade)(); })
                             : platform::SignalToken();
  };
  m_StartPinClick = bind(m_StartPinButton, &Incremental::UpgradeStartPin);
  m_IncomeClick = bind(m_IncomeButton, &Incremental::UpgradeIncome);
  m_CheckpointPinClick = bind(m_CheckpointPinButton, &Incremental::UpgradeCheckpointPin);
  // The starting coins are only a default here; they reach the preferences with the first purchase
  // or gain.
  m_CoinsCount = platform::Prefs::GetInt(c_CurrencyKey, c_StartingCoins);
  m_StartPinLevel = platform::Prefs::GetInt(c_StartPinLevelKey, 0);
  m_IncomeLevel = platform::Prefs::GetInt(c_IncomeLevelKey, 0);
  m_CheckpointPinLevel = platform::Prefs::GetInt(c_CheckpointPinLevelKey, 0);
  UpdateValue();
}

// Nothing is saved here, because Buy and AddGain write their changes at once.
void Incremental::OnDisable() {
  m_StartPinClick.Reset();
  m_IncomeClick.Reset();
  m_CheckpointPinClick.Reset();
}

void Incremental::Show(Upgrade upgrade) {
  const int price = CurveAt(upgrade.price, upgrade.level);
  if (platform::ui::Button* button = upgrade.button.Get()) {
    // The price is that of the next step, and holding exactly that amount is enough. With 25 coins
    // and a price of 25 the button is on, but at level 3 with a cap of 3 it is off; a cap of -1
    // never blocks.
    button->m_Interactable =
        m_CoinsCount >= price && (upgrade.maxLevel <= 0 || upgrade.level < upgrade.maxLevel);
  }
  if (platform::ui::Label* label = upgrade.levelText.Get()) label->SetText("Lvl: " + std::to_string(upgrade.level));
  if (platform::ui::Label* label = upgrade.costText.Get()) label->SetText(std::to_string(price));
}

// Redraws all three upgrades even after one purchase, since they draw on the same coins and a
// spend can put another out of reach.
void Incremental::UpdateValue() {
  Show(StartPin());
  Show(Income());
  Show(CheckpointPin());
  if (platform::ui::Label* label = m_GoldsTxt.Get()) label->SetText(std::to_string(m_CoinsCount));
}

void Incremental::Buy(Upgrade upgrade) {
  // The price is read before the level steps up. With 25 coins and a price of 10 at level 0, this
  // leaves 15 coins and level 1, and the next purchase uses the price at level 1.
  m_CoinsCount = HeldToInt(static_cast<std::int64_t>(m_CoinsCount) - CurveAt(upgrade.price, upgrade.level));
  // level is a reference, so this changes the panel's own member although the bundle was passed by
  // value.
  upgrade.level = HeldToInt(static_cast<std::int64_t>(upgrade.level) + 1);
  SaveCoins();
  platform::Prefs::SetInt(upgrade.levelKey, upgrade.level);
}

void Incremental::UpgradeStartPin() {
  Buy(StartPin());
  // Listeners run after the coins and level are saved but before the panel's labels are redrawn.
  OnStartPinUpdated().Invoke(GetStartPinValue());
  UpdateValue();
}

void Incremental::UpgradeIncome() {
  Buy(Income());
  OnIncomeUpdated().Invoke(GetIncomeValue());
  UpdateValue();
}

void Incremental::UpgradeCheckpointPin() {
  Buy(CheckpointPin());
  OnCheckpointPinUpdated().Invoke(GetCheckpointPinValue());
  UpdateValue();
}

int Incremental::GetStartPinValue() const { return CurveAt(m_StartPinValue, m_StartPinLevel); }

float Incremental::GetIncomeValue() const { return m_IncomeValue.Evaluate(static_cast<float>(m_IncomeLevel)); }

int Incremental::GetCheckpointPinValue() const { return CurveAt(m_CheckpointPinValue, m_CheckpointPinLevel); }

void Incremental::AddGain(int gain) {
  // A negative gain takes coins away. The redraw that follows also updates which upgrades are
  // affordable.
  m_CoinsCount = HeldToInt(static_cast<std::int64_t>(m_CoinsCount) + gain);
  UpdateValue();
  SaveCoins();
}

void Incremental::SaveCoins() { platform::Prefs::SetInt(c_CurrencyKey, m_CoinsCount); }
