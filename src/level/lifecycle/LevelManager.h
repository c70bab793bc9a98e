/// @file LevelManager: the level lifecycle's manager; today the haptics option it keeps, the
/// two calls placement makes into it and what building a level reads and writes.
#pragma once

#include "core/config/TemplateAsset.h"
#include "core/level/HapticOption.h"
#include "core/level/LevelPlacement.h"
#include "core/singletons/SingletonMB.h"
#include "platform/scene/Ref.h"

#include <memory>

namespace platform {
class DataAsset;
class SceneObject;
}  // namespace platform

/// The scene's level manager. Loading, playing and ending levels come with the level lifecycle;
/// what exists now is the player's haptics option, which placements read before vibrating, the
/// node supply a placed node spends, the goal link the node manager reports, and the authored
/// heights and run-time records that building a level reads and writes (the building itself
/// lives in the level folder, which the core cannot name: the level setup and the growing
/// starting structure are held here as plain data assets).
class LevelManager : public SingletonMB<LevelManager>, public LevelPlacement {
 public:
  /// Preference key of the haptics option (int 1 = on, anything else = off).
  static constexpr const char* c_HapticOptionKey = HapticOption::c_Key;

  void DescribeFields(platform::FieldList& fields) override;
  /// Holds a snapping step below 1 to 1 (logged): heights are snapped by dividing by it.
  void OnValidate() override;

  // --- Authored: what building a level reads ---------------------------------------------------
  /// Passed to the level setup's height function: level indexes above it grow no taller.
  int m_MaxLevel = 20;
  /// Height below the level's top kept free of chunks and platforms.
  int m_GoalHeight = 12;
  /// The growing starting structure (a StartShapeEvolutionData).
  std::shared_ptr<platform::DataAsset> m_StartingNodesEvolutionData;
  /// Base spacing of checkpoints, before snapping.
  int m_CheckpointHeight = 30;
  /// Snapping step of level heights and checkpoint spacing; at least 1.
  int m_CheckpointHeightSnapping = 5;
  /// A checkpoint moved to a chunk's top lies this far above it.
  float m_CheckpointMargin = 2.0f;

  // --- Run time: the level being built or played -----------------------------------------------
  /// Height of the goal above the level's start, in whole units; set when a level is built,
  /// 0 until then. The camera's success pull-back frames at least this much.
  int m_CurrentLevelHeight = 0;
  /// Spacing of this level's checkpoints.
  int m_LevelCheckpointSize = 0;
  /// Index of the level in play, from 0; -2 before the first level.
  int m_LevelIndex = -2;
  /// Seed of the last generation.
  int m_Seed = 0;
  /// The level setup in use (a ProceduralLevel); none before the first level.
  std::shared_ptr<platform::DataAsset> m_LevelSetup;
  /// The template of the level in play.
  TemplateAsset m_CurrentLevelPrefab;
  /// Greatest structure height reached in this level.
  int MaxReachedHeight = 0;

  /// Takes the level setup in use and its start height, which the core reads without knowing
  /// the setup's type.
  void SetLevelSetup(std::shared_ptr<platform::DataAsset> setup, int startingLevelHeight);
  /// The level setup's start height, from which shown heights are counted; 0 until a level
  /// setup is in use.
  int StartingLevelHeight() const { return m_StartingLevelHeight; }
  /// The goal's height: the start height plus the level height.
  int m_CurrentLevelTop() const { return m_StartingLevelHeight + m_CurrentLevelHeight; }
  /// `value` rounded down to a multiple of the snapping step.
  int SnapHeightValue(float value) const;

  /// Haptic feedback is on (HapticOption, which the structure below reads directly).
  static bool s_Haptic() { return HapticOption::IsOn(); }
  /// Flips the option and saves it.
  static void ToggleHaptic() { HapticOption::Toggle(); }

  /// Spends one node of the supply for a node the player placed and that was validated. The
  /// screens, the infinite supply and the perfect-height check join with the level lifecycle.
  void AddBall() override;
  /// The structure was linked to the goal's nodes: recorded once, and input is switched off.
  /// The goal's own reaction, the freeze of the structure and the end of the level join with
  /// the level lifecycle.
  void ConnectToChief() override;
  /// The structure links to the goal's nodes.
  bool ConnectedToChief() const override { return m_ConnectedToChief; }
  platform::SceneObject* CurrentLevelObject() const override { return m_CurrentLevel.Get(); }

  /// Nodes the player may still place.
  int CurrentNodeCount = 0;
  /// Nodes the player placed in this level.
  int m_CurrentScore = 0;
  bool m_ConnectedToChief = false;
  /// The copy of the level in play, which level objects such as accessories live under; set
  /// when a level is placed, empty until then.
  platform::Ref<platform::SceneObject> m_CurrentLevel;

 private:
  int m_StartingLevelHeight = 0;
};
