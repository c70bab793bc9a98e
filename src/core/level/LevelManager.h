/// @file LevelManager: the level lifecycle's manager; today the haptics option it keeps and the
/// two calls placement makes into it.
#pragma once

#include "core/singletons/SingletonMB.h"
#include "platform/scene/Ref.h"

namespace platform {
class SceneObject;
}

/// The scene's level manager. Loading, playing and ending levels come with the level lifecycle;
/// what exists now is the player's haptics option, which placements read before vibrating, the
/// node supply a placed node spends and the goal link the node manager reports.
class LevelManager : public SingletonMB<LevelManager> {
 public:
  /// Preference key of the haptics option (int 1 = on, anything else = off).
  static constexpr const char* c_HapticOptionKey = "HAPTIC";
  /// Height of the goal above the level's start, in whole units; set when a level is loaded,
  /// 0 until then. The camera's success pull-back frames at least this much.
  int m_CurrentLevelHeight = 0;
  /// The level setup's start height, from which shown heights are counted; 0 until a level
  /// setup is loaded.
  int StartingLevelHeight() const { return 0; }

  /// Haptic feedback is on. A player who never chose gets it on, and that choice is saved.
  static bool s_Haptic();
  /// Flips the option and saves it.
  static void ToggleHaptic();

  /// Spends one node of the supply for a node the player placed and that was validated. The
  /// screens, the infinite supply and the perfect-height check join with the level lifecycle.
  void AddBall();
  /// The structure was linked to the goal's nodes: recorded once, and input is switched off.
  /// The goal's own reaction, the freeze of the structure and the end of the level join with
  /// the level lifecycle.
  void ConnectToChief();
  /// The structure links to the goal's nodes.
  bool ConnectedToChief() const { return m_ConnectedToChief; }

  /// Nodes the player may still place.
  int CurrentNodeCount = 0;
  /// Nodes the player placed in this level.
  int m_CurrentScore = 0;
  bool m_ConnectedToChief = false;
  /// The copy of the level in play, which level objects such as accessories live under; set by
  /// the level lifecycle when it places a level, empty until then.
  platform::Ref<platform::SceneObject> m_CurrentLevel;
};
