/*
 * Connects the shop screen's close button to the shop manager; without a button nothing is
 * subscribed.
 */
#include "core/shop/ShopVisual.h"

#include "core/shop/ShopManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(ShopVisual);

void ShopVisual::DescribeFields(platform::FieldList& fields) {
  ViewBase::DescribeFields(fields);
  fields.Add("m_CloseButton", m_CloseButton);
}

void ShopVisual::Start() {
  if (platform::ui::Button* close = m_CloseButton.Get()) {
    // The manager is looked up at each click, so this screen can be built before it.
    m_CloseToken = close->onClick.Subscribe([] {
      if (ShopManager* shop = ShopManager::Instance()) shop->HideShop();
    });
  }
}

void ShopVisual::OnDestroySpecific() {
  m_CloseToken.Reset();
}
