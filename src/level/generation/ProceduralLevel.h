/// @file ProceduralLevel: a level setup, which stacks chunks and procedural sections up to the
/// goal zone of the levels it is valid for.
#pragma once

#include "core/config/TemplateAsset.h"
#include "level/generation/GeneratedChunk.h"
#include "level/generation/IntRange.h"
#include "platform/assets/DataAsset.h"
#include "platform/scene/Ref.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

class ChunkData;
class LevelManager;
class LevelSettings;
class ProceduralSectionRules;
class ZoningManager;

/// A level setup: valid for a range of level indexes, it gives their height and fills them,
/// from m_StartingChunkHeight up to the level's top less the goal height, with chunks drawn from
/// its pool (filtered by level index and by fitting below the goal zone) and procedural sections
/// zig-zagging inside the view, with MORE_NODES power-ups every few units. For given indexes it
/// places a pre-built level instead. Every draw goes through the engine's generator, which the
/// level's building seeds with the level index just before Generate, and Generate forgets what
/// the previous generation left in this shared asset and in its rules, so the same index always
/// builds the same level, however many were built before.
class ProceduralLevel : public platform::DataAsset {
 public:
  /// Below this, a chance counts as "always" (it keeps 1 from meaning "sometimes").
  static constexpr float c_ChanceEpsilon = 0.0001f;
  /// Procedural platforms keep within this share of the view's half-width.
  static constexpr float c_ViewMargin = 0.95f;

  void DescribeFields(platform::FieldList& fields) override;
  void OnValidate() override;

  const std::shared_ptr<LevelSettings>& GetLevelSettings() const { return m_LevelSettings; }
  /// The pre-built copy of the last generation, when it used one.
  platform::SceneObject* ForcedGeneratedLevel() const { return m_ForcedGeneratedLevel.Get(); }

  // --- Overridable, in slot order ----------------------------------------------------------
  virtual bool IsExotic() const { return false; }
  /// Sets the level settings up; called before each generation.
  virtual void Initialize();
  /// False when m_MaxLevel is not 0 and `level` ≥ m_MaxLevel; otherwise `level` ≥ m_MinLevel.
  virtual bool IsValidLevel(int level) const;
  /// Base + extra per level × k + added, k = 1 below index 1, else min(index, maxLevel).
  virtual int GetLevelHeight(int levelIndex, int maxLevel) const;
  /// Up for vertical levels.
  virtual glm::vec3 GetLevelDirection() const { return {0.0f, 1.0f, 0.0f}; }
  /// The progression moves on to the next level.
  virtual void OnLevelEnd();
  virtual void OnLevelFailed() {}
  /// A pre-built level is set for the current level index (never for an index below the
  /// setup's own minimum).
  virtual bool IsForcedLevel() const;
  virtual const TemplateAsset* GetForcedLevel() const;
  virtual void PostGeneration(platform::Transform& parent) { (void)parent; }
  /// Gives the chunk copy the manual look, puts its lower edge at `currentChunkHeight` on x = 0
  /// and answers how far it reaches.
  virtual void OnChunkGenerated(int& sectionProgress, int currentChunkHeight);
  /// True when the chunk, placed at `height`, would reach into the goal zone.
  virtual bool CheckChunkGoalSize(ChunkData& chunk, int height) const;

  // --- Generation ----------------------------------------------------------------------------
  /// Builds the level's pieces under the level manager's level copy (see the file's top).
  void Generate(bool usePrefabUtility, int levelIndex, platform::Transform* forcedParent, bool generateGoal);
  /// The top of the first generated chunk whose top is at or above `height`, plus `margin`;
  /// 0 when none is.
  float GetChunkAtDistance(int height, float margin) const;

  /// Chooses m_CurrentChunk for a chunk whose lower edge would lie at `currentLevelHeight`.
  void SelectChunk(int currentLevelHeight, bool usePrefabUtility, int levelIndex);
  void SelectRules(bool usePrefabUtility, int levelIndex);
  /// Chooses a chunk and, when there is one, places a copy under the level.
  void GenerateChunkByPool(int currentChunkHeight, int levelIndex);

  // --- Authored ------------------------------------------------------------------------------
  std::string m_LevelName;
  int m_MinLevel = 0;
  /// First level index no longer valid; 0: no bound.
  int m_MaxLevel = 0;
  int m_BaseLevelHeight = 60;
  int m_ExtraHeightPerLevel = 5;
  /// Lower edge of the first piece.
  int m_StartingChunkHeight = -8;
  /// Heights are counted from here; the goal stands this high plus the level height.
  int m_StartingLevelHeight = -15;
  int m_AddedLevelHeight = 0;
  int m_AddedCheckpointHeight = 0;
  /// Vertical distance between two power-ups; the minimum is also the first one's height.
  IntRange m_MinMaxPowerUpDistance{12, 18};
  /// Gap left between two pieces.
  IntRange m_MarginBetweenSections{1, 3};
  TemplateAsset m_ForcedFirstChunk;
  TemplateAsset m_ForcedLastChunk;
  /// Chance that the next piece is a chunk rather than a procedural section.
  float m_ChunkSelectionChance = 0.5f;
  bool m_NoSameChunkTwice = true;
  std::vector<TemplateAsset> m_ChunksPool;
  std::vector<std::shared_ptr<ProceduralSectionRules>> m_ProceduralPool;
  /// Pre-built whole levels by (level index − m_MinLevel); an empty entry builds normally.
  std::vector<TemplateAsset> m_ForcedLevelsPrefab;
  std::shared_ptr<LevelSettings> m_LevelSettings;

  // --- Run time: the last generation ---------------------------------------------------------
  platform::Ref<LevelManager> m_Manager;
  platform::Ref<ZoningManager> m_Zoning;
  std::shared_ptr<ProceduralSectionRules> m_CurrentRules;
  TemplateAsset m_CurrentChunk;
  platform::Ref<ChunkData> m_CurrentChunkInstance;
  std::vector<int> m_Candidates;
  std::vector<GeneratedChunk> m_GeneratedChunks;
  platform::Ref<platform::SceneObject> m_ForcedGeneratedLevel;
  /// Everything the last generation created, in creation order.
  std::vector<PlacedPiece> m_PlacedPieces;

 protected:
  /// The entry of m_ForcedLevelsPrefab for the current level, or -1.
  virtual int ForcedLevelIndex() const;
  /// The level manager's index; 0 without one.
  int CurrentLevelIndex() const;
  /// A chunk's extent in whole units, rounded up: read back through its transform, float noise
  /// must not turn 10.000001 into 11.
  static int RoundUpUnits(float extent);
  /// Where generated pieces go: the level copy.
  platform::Transform* LevelParent() const;
  /// A copy of `original` under the level copy (at `position` when given), recorded as placed.
  platform::SceneObject* PlacePiece(const TemplateAsset& original, const glm::vec3* position,
                                    platform::Transform* parent = nullptr);

 private:
  struct Cursor;

  /// Forgets the previous generation: its record, chunk, rules and copies, and every rules
  /// asset's drawn values and direction.
  void ResetGenerationState();
  void StartSection(Cursor& cursor);
  void PlacePlatform(Cursor& cursor);
  void GenerateForcedLevel();
  /// Gives every terrain piece under `root` the obstacle or the procedural look.
  void ApplyProceduralLook(platform::SceneObject& root, bool obstacle) const;
};
