/*
 * Ties the shop's screen to the SHOP phase: Awake subscribes to the phase manager, and that
 * phase's start and end show and hide the screen while hiding and restoring the cross-promotion.
 * Closing the shop only asks for another phase, so the screen follows the phase and not the
 * button.
 */
#include "core/shop/ShopManager.h"

#include "core/phases/FSMManager.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/sdk/Services.h"

REGISTER_COMPONENT(ShopManager);

platform::Signal<const Korvan::Shop::Item*>& ShopManager::EventOnItemSelected() {
  // Made on the first call, so listeners can subscribe before any ShopManager exists.
  static platform::Signal<const Korvan::Shop::Item*> s_Event;
  return s_Event;
}

void ShopManager::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_ShopVisual", m_ShopVisual);
}

void ShopManager::Awake() {
  // A screen assigned beforehand is kept; the singleton is only the fallback.
  if (!m_ShopVisual) m_ShopVisual = ShopVisual::Instance();
  FSMManager* fsm = FSMManager::Instance();
  if (fsm == nullptr) {
    platform::Log::Error("ShopManager: no phase manager in the scene; the shop never opens");
    return;
  }
  m_StartedToken =
      fsm->onGamePhaseStarted.Subscribe([this](GamePhase phase) { OnGamePhaseStarted(phase); });
  m_EndedToken =
      fsm->onGamePhaseEnded.Subscribe([this](GamePhase phase) { OnGamePhaseEnded(phase); });
}

void ShopManager::OnDestroySpecific() {
  // The callbacks capture this, so they must be dropped before the manager is gone.
  m_StartedToken.Reset();
  m_EndedToken.Reset();
}

void ShopManager::OnGamePhaseStarted(GamePhase phase) {
  if (phase != GamePhase::SHOP) return;
  if (ShopVisual* visual = m_ShopVisual.Get()) visual->Show();
  platform::Services::Publisher().HideCrossPromo();
}

void ShopManager::OnGamePhaseEnded(GamePhase phase) {
  if (phase != GamePhase::SHOP) return;
  if (ShopVisual* visual = m_ShopVisual.Get()) visual->Hide();
  platform::Services::Publisher().ShowCrossPromo({}, {});
}

void ShopManager::HideShop() {
  platform::Log::Info("close");
  if (FSMManager* fsm = FSMManager::Instance()) fsm->ChangePhase(GamePhase::MAIN_MENU);
}
