/// @file ZoningManager: chooses the visual theme of each level.
#pragma once

#include "core/singletons/SingletonMB.h"
#include "level/zoning/RandomStream.h"

#include <memory>
#include <vector>

namespace platform {
class SplineShapeProfile;
}
class ZoningSet;

/// The scene's zoning manager: it holds the themes and the look of lethal platforms, and gives
/// each new level a theme unlike the level before's (a replay keeps its theme). Its draws come
/// from a stream of its own, so the level's generation draws the same whatever the zoning did.
/// The theme of a level index is the same in every run: the draws walk the indexes in order
/// from a fixed seed, each unlike the one before. The background gradient, the sky and the
/// block material join with the zoning's looks.
class ZoningManager : public SingletonMB<ZoningManager> {
 public:
  static constexpr int c_StreamSeed = 0x2F0D;

  void DescribeFields(platform::FieldList& fields) override;
  /// Drops missing sets from the list (logged).
  void OnValidate() override;

  /// The theme of the level manager's current level index (level 0 without a level manager),
  /// or the level's own when its settings name one.
  void GenerateNewSet();
  /// The theme of a level index, unlike the theme of the index before it; none without sets.
  std::shared_ptr<ZoningSet> SetForLevel(int levelIndex);
  /// Puts `set` in force, or the level's own theme when the level settings name one.
  void SelectZoning(std::shared_ptr<ZoningSet> set);
  /// The debug tools' next theme, in list order.
  void CycleSet();
  /// The level's background gradient and sky; they join with the zoning's looks.
  void SetupBackground() {}

  std::vector<std::shared_ptr<ZoningSet>> m_AllZoningSets;
  /// The look of lethal procedural platforms.
  std::shared_ptr<platform::SplineShapeProfile> m_ObstacleShape;

  /// The theme in force; none before the first level.
  std::shared_ptr<ZoningSet> m_CurrentSet;
  /// Scratch of the draws.
  std::vector<std::shared_ptr<ZoningSet>> m_Candidates;

 private:
  /// The level's own theme from the current level setup's settings, or nothing.
  std::shared_ptr<ZoningSet> SpecificLevelSet(int levelIndex);

  RandomStream m_Stream{c_StreamSeed};
  /// Where the walk over the level indexes has got to.
  int m_WalkIndex = -1;
  std::shared_ptr<ZoningSet> m_WalkSet;
};
