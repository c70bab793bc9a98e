/// @file ExtraNodesPowerup: a pick-up that adds nodes to the player's supply.
#pragma once

#include "core/config/TemplateAsset.h"
#include "platform/scene/Signal.h"
#include "powerups/PowerUpBase.h"

class NodeFixingPoint;

/// Adds GivenNodes() to the level's supply and shows a rising "+n". An optional fixing point
/// under it follows the testers' freeze and aim-assist options for its whole life.
class ExtraNodesPowerup : public PowerUpBase {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void Awake() override;
  void OnDestroy() override;
  void OnPickup(Ball& ball) override;

  /// s_GivenNodes unless it is -1, else this power-up's own m_GivenNodes.
  int GivenNodes() const { return s_GivenNodes != -1 ? s_GivenNodes : m_GivenNodes; }

  /// Testers' options: every extra-node pick-up gives this many (-1: each its own), its fixing
  /// point freezes the node it fixes, and the fixing point shows (a smaller pick-up area).
  static inline int s_GivenNodes = -1;
  static bool Freeze() { return s_Freeze; }
  static void SetFreeze(bool freeze);
  static bool AimAssist() { return s_AimAssist; }
  static void SetAimAssist(bool active);
  static platform::Signal<bool>& OnFreezeChange();
  static platform::Signal<bool>& OnAimAssistChange();

  int m_GivenNodes = 4;
  /// An ExtraNodesText shown where the pick-up was; optional.
  TemplateAsset m_TextFeedback;
  platform::Ref<NodeFixingPoint> m_FixingPoint;

 private:
  void RefreshFreezeState(bool freeze);
  void RefreshAimAssist(bool active);

  static inline bool s_Freeze = false;
  static inline bool s_AimAssist = false;
  platform::SignalToken m_FreezeToken;
  platform::SignalToken m_AimAssistToken;
};
