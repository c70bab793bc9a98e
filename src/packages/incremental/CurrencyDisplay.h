/// @file CurrencyDisplay: a label that shows the coin balance.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"

#include <string>

namespace platform::ui {
class Label;
}

namespace IncrementalFramework {

/// Shows the balance on m_AmountDisplay through m_Formatting, in the invariant culture, when
/// enabled and on every change of the balance.
class CurrencyDisplay : public platform::Component {
 public:
  /// Composite format of the balance; empty: the plain number.
  std::string m_Formatting = "${0}";
  platform::Ref<platform::ui::Label> m_AmountDisplay;

  void DescribeFields(platform::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  virtual void Refresh();

 private:
  platform::SignalToken m_CurrencyToken;
};

}  // namespace IncrementalFramework
