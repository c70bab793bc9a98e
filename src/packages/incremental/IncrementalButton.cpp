/*
 * Connects a button press to the purchase of an upgrade step and redraws the labels from the
 * record's stored state. Awake binds two subscriptions, one to the button's click and one to the
 * shared balance signal, and both last until OnDestroy. A press runs Buy on the record, then
 * Refresh, then the incremented signal. Refresh sets the button's state first and then calls the
 * three label updates, which read price, value and step afresh, so this class caches none of them.
 */
#include "packages/incremental/IncrementalButton.h"

#include "packages/incremental/IncrementalCurrency.h"
#include "platform/assets/AssetField.h"
#include "platform/log/Log.h"
#include "platform/math/NumberFormat.h"
#include "platform/math/Rounding.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/Label.h"

#include <cstdint>

namespace IncrementalFramework {

void IncrementalButton::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_MaxStepText", m_MaxStepText);
  fields.Add("m_PriceFormatting", m_PriceFormatting);
  fields.Add("m_ValueFormatting", m_ValueFormatting);
  fields.Add("m_StepFormatting", m_StepFormatting);
  fields.Add("m_RoundValue", m_RoundValue);
  fields.Add("m_IncrementalData", m_IncrementalData);
  fields.Add("m_IncrementButton", m_IncrementButton);
  fields.Add("m_PriceDisplay", m_PriceDisplay);
  fields.Add("m_ValueDisplay", m_ValueDisplay);
  fields.Add("m_StepDisplay", m_StepDisplay);
}

void IncrementalButton::Awake() { SetUp(); }

// Awake is final and only calls this, so a derived class adds its set-up here; an override that
// leaves out the base call gets neither subscription. A missing button or record is logged and the
// component carries on.
void IncrementalButton::SetUp() {
  if (platform::ui::Button* button = m_IncrementButton.Get()) {
    m_ClickToken = button->onClick.Subscribe([this] { OnIncrementButtonPressed(); });
  } else {
    platform::Log::Warning("Upgrade button on '{}' has no button to press", gameObject().GetName());
  }
  if (m_IncrementalData == nullptr) {
    platform::Log::Warning("Upgrade button on '{}' has no upgrade record", gameObject().GetName());
  }
  // The signal is a function-local static that outlives this component, and the handler captures a
  // bare this, so the token must be kept and reset in OnDestroy.
  m_CurrencyToken = IncrementalCurrency::onCurrencyChanged().Subscribe([this](int, int, int) { Refresh(); });
}

void IncrementalButton::OnEnable() { Refresh(); }

void IncrementalButton::OnDestroy() {
  m_CurrencyToken.Reset();
  m_ClickToken.Reset();
}

// Buy changes the balance before the step, so the balance signal already triggers one Refresh with
// the old step. The Refresh here picks up the new one: from step 0 at the default price of 100,
// the label moves to 107 only now. The signal is raised even when the purchase was refused or
// there is no record.
void IncrementalButton::OnIncrementButtonPressed() {
  if (m_IncrementalData != nullptr) m_IncrementalData->Buy();
  Refresh();
  m_OnIncremented.Invoke();
}

// An override affects only whether the button is interactable, because Buy reads
// IncrementalCurrency itself.
int IncrementalButton::GetCurrency() { return IncrementalCurrency::GetCurrency(); }

// Without a record the button is disabled and the labels keep their text, but OnRefreshed is still
// raised. The null check here also covers the three update methods, which use the record without
// testing it.
void IncrementalButton::Refresh() {
  if (platform::ui::Button* button = m_IncrementButton.Get()) {
    button->m_Interactable = m_IncrementalData != nullptr && m_IncrementalData->IsNextStepBuyable(GetCurrency());
  }
  if (m_IncrementalData != nullptr) {
    UpdatePriceDisplay();
    UpdateValueDisplay();
    UpdateStepDisplay();
  }
  m_OnRefreshed.Invoke();
}

void IncrementalButton::UpdatePriceDisplay() {
  platform::ui::Graphic* label = m_PriceDisplay.Get();
  if (label == nullptr) return;
  if (m_IncrementalData->IsMaxStep()) {
    SetText(label, m_MaxStepText);
    return;
  }
  const int price = m_IncrementalData->GetPrice();
  SetText(label, m_PriceFormatting.empty() ? platform::FormatNumber(price, "")
                                           : platform::FormatComposite(m_PriceFormatting, price));
}

// Rounding comes before formatting, so the format receives the whole number: 2.5 is shown as 2 and
// 3.5 as 4.
std::string IncrementalButton::FormatValue(float value) const {
  if (m_RoundValue) value = platform::Round(value);
  return m_ValueFormatting.empty() ? platform::FormatNumber(value, "")
                                   : platform::FormatComposite(m_ValueFormatting, value);
}

void IncrementalButton::UpdateValueDisplay() {
  platform::ui::Graphic* label = m_ValueDisplay.Get();
  if (label == nullptr) return;
  SetText(label, FormatValue(m_IncrementalData->GetCurrentValue()));
}

void IncrementalButton::UpdateStepDisplay() {
  platform::ui::Graphic* label = m_StepDisplay.Get();
  if (label == nullptr) return;
  // Wide: the last step a record may have is the int maximum.
  const std::int64_t shown = static_cast<std::int64_t>(m_IncrementalData->GetCurrentStep()) + 1;
  SetText(label, m_StepFormatting.empty() ? platform::FormatNumber(shown, "")
                                          : platform::FormatComposite(m_StepFormatting, shown));
}

void IncrementalButton::SetText(platform::ui::Graphic* target, const std::string& text) {
  // A dynamic_cast of null gives null, so this one test covers both a missing target and a graphic
  // that is not a Label.
  if (auto* label = dynamic_cast<platform::ui::Label*>(target)) label->SetText(text);
}

}  // namespace IncrementalFramework
