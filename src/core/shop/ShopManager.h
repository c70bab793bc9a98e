/// @file ShopManager: the shop's part in the game flow: its screen in the SHOP phase.
#pragma once

#include "core/phases/GamePhase.h"
#include "core/shop/ShopVisual.h"
#include "core/singletons/SingletonMB.h"
#include "packages/shop/Item.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"

/// Shows the shop's screen while the phase is SHOP, with the cross-promotion hidden meanwhile,
/// and brings the main menu back when the shop's close control is used. It listens to the phase
/// manager's starts and ends, so it is made after the phase manager.
///
/// It also announces every item put in use (EventOnItemSelected), so nodes, links and workers
/// wear the selected skin. The shop's model (pages and items, coin payments, the per-level
/// announcement of the selected skins) is joined to this manager by the structure skins; until
/// then the shop screen is a placeholder.
class ShopManager : public SingletonMB<ShopManager> {
 public:
  /// Category of the structure skins in the shop's structure.
  static constexpr int c_StructureCategory = 0;

  /// Raised with the item now in use (null is possible and means nothing to apply).
  static platform::Signal<const Korvan::Shop::Item*>& EventOnItemSelected();

  void DescribeFields(platform::FieldList& fields) override;
  /// Subscribes to the phase manager's phase starts and ends.
  void Awake() override;
  void OnDestroySpecific() override;

  /// SHOP started: the shop screen is shown and the cross-promotion hidden.
  void OnGamePhaseStarted(GamePhase phase);
  /// SHOP ended: the shop screen is hidden and the cross-promotion shown again.
  void OnGamePhaseEnded(GamePhase phase);
  /// The shop's close control: logs "close" and returns to the main menu.
  void HideShop();

  /// The shop's screen.
  platform::Ref<ShopVisual> m_ShopVisual;

 private:
  platform::SignalToken m_StartedToken;
  platform::SignalToken m_EndedToken;
};
