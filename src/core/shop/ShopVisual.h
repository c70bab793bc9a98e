/// @file ShopVisual: the shop's screen, shown by the shop manager in the SHOP phase.
#pragma once

#include "core/screens/View.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"
#include "platform/ui/controls/Button.h"

/// Screen singleton: the shop. A placeholder with its title and a close control until the shop's
/// pages and items are drawn on it; the close control calls ShopManager::HideShop.
class ShopVisual : public View<ShopVisual> {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void Start() override;
  void OnDestroySpecific() override;

  platform::Ref<platform::ui::Button> m_CloseButton;

 private:
  platform::SignalToken m_CloseToken;
};
