/*
 * Keeps a text label in step with the coin balance, redrawing it when enabled and on each currency
 * change.
 */
#include "packages/incremental/CurrencyDisplay.h"

#include "packages/incremental/IncrementalCurrency.h"
#include "platform/math/NumberFormat.h"
#include "platform/scene/FieldList.h"
#include "platform/ui/text/Label.h"

namespace IncrementalFramework {

void CurrencyDisplay::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Formatting", m_Formatting);
  fields.Add("m_AmountDisplay", m_AmountDisplay);
}

void CurrencyDisplay::Awake() {
  // The callback captures `this`, so OnDestroy has to release the token before the object goes
  // away. The signal's values are ignored, since Refresh reads the balance itself.
  m_CurrencyToken = IncrementalCurrency::onCurrencyChanged().Subscribe([this](int, int, int) { Refresh(); });
}

void CurrencyDisplay::OnEnable() { Refresh(); }

void CurrencyDisplay::OnDestroy() { m_CurrencyToken.Reset(); }

void CurrencyDisplay::Refresh() {
  platform::ui::Label* label = m_AmountDisplay.Get();
  // Without a label there is nothing to draw.
  if (label == nullptr) return;
  const int balance = IncrementalCurrency::GetCurrency();
  label->SetText(m_Formatting.empty() ? platform::FormatNumber(balance, "")
                                      : platform::FormatComposite(m_Formatting, balance));
}

}  // namespace IncrementalFramework
