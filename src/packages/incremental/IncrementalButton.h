/// @file IncrementalButton: a button that buys the next step of an upgrade and shows it.
#pragma once

#include "packages/incremental/IncrementalData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"

#include <memory>
#include <string>

namespace platform::ui {
class Button;
class Graphic;
}  // namespace platform::ui

namespace IncrementalFramework {

/// Buys the next step of m_IncrementalData when its button is pressed and shows the price, the
/// value and the step on up to three labels (each may be absent). It refreshes when enabled and
/// on every change of the balance: the button is interactable while the next step is buyable.
/// Numbers are formatted in the invariant culture (composite formats such as "${0}").
class IncrementalButton : public platform::Component {
 public:
  /// Price text at the last step.
  std::string m_MaxStepText = "MAX";
  /// Composite format of the price; empty: the plain number.
  std::string m_PriceFormatting = "${0}";
  /// Composite format of the value; empty: the plain number.
  std::string m_ValueFormatting;
  /// Composite format of the step shown (the step + 1); empty: the plain number.
  std::string m_StepFormatting;
  /// Show the value rounded to a whole number, halves to even.
  bool m_RoundValue = false;
  std::shared_ptr<IncrementalData> m_IncrementalData;
  platform::Ref<platform::ui::Button> m_IncrementButton;
  platform::Ref<platform::ui::Graphic> m_PriceDisplay;
  platform::Ref<platform::ui::Graphic> m_ValueDisplay;
  platform::Ref<platform::ui::Graphic> m_StepDisplay;

  /// Raised after a press was handled.
  platform::Signal<>& OnIncremented() { return m_OnIncremented; }
  /// Raised after every refresh.
  platform::Signal<>& OnRefreshed() { return m_OnRefreshed; }

  void DescribeFields(platform::FieldList& fields) override;
  void Awake() final;
  void OnEnable() override;
  void OnDestroy() override;

  virtual void OnIncrementButtonPressed();
  virtual void Refresh();
  virtual void UpdatePriceDisplay();
  virtual void UpdateValueDisplay();
  virtual void UpdateStepDisplay();
  /// The balance the button compares prices with.
  virtual int GetCurrency();

  /// Sets the text of a label; any other kind of graphic (or none) is left alone.
  static void SetText(platform::ui::Graphic* target, const std::string& text);

 protected:
  /// At creation: the press is bound to the button and the refresh to the balance's changes.
  virtual void SetUp();
  /// A value as the value label shows it: rounded when asked, then formatted.
  std::string FormatValue(float value) const;

  platform::Signal<> m_OnIncremented;
  platform::Signal<> m_OnRefreshed;

 private:
  platform::SignalToken m_ClickToken;
  platform::SignalToken m_CurrencyToken;
};

}  // namespace IncrementalFramework
