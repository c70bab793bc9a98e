/// @file ZoningManager: chooses the visual theme of each level and paints the sky behind it.
#pragma once

#include "core/config/TemplateAsset.h"
#include "core/singletons/SingletonMB.h"
#include "level/zoning/RandomStream.h"
#include "platform/math/Color.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Material;
class SplineShapeProfile;
}  // namespace platform
class BackgroundLine;
class GameConfig;
class SkyZoningObject;
class ZoningSet;

/// The scene's zoning manager: it holds the themes and the look of lethal platforms, and gives
/// each new level a theme unlike the level before's (a replay keeps its theme). Its draws come
/// from streams of its own, so the level's generation draws the same whatever the zoning did.
/// The theme of a level index is the same in every run: the draws walk the indexes in order
/// from a fixed seed, each unlike the one before. Behind the level it lays the theme's gradient
/// from a view below the start to a view above the top, continues it with the sky's colours up
/// to the top of the sky, and fills the sky's bands with their objects.
class ZoningManager : public SingletonMB<ZoningManager> {
 public:
  static constexpr int c_StreamSeed = 0x2F0D;
  static constexpr int c_SkySeed = 0x51C7;
  /// Depth of the gradients: behind everything the level draws.
  static constexpr float c_BackgroundDepth = 5.0f;
  /// Sky objects one band may hold; more is a content error (a tiny size and margin).
  static constexpr int c_MaxObjectsPerBand = 400;

  void Awake() override;
  void OnDestroySpecific() override;
  void DescribeFields(platform::FieldList& fields) override;
  /// Drops missing sets from the list (logged).
  void OnValidate() override;

  /// A new level's theme: the level index's own (SetForLevel), or the level's own theme when its
  /// settings name one. A single set stays in force; without sets there is none.
  void GenerateNewSet();
  /// The theme of a level index, unlike the theme of the index before it; none without sets.
  std::shared_ptr<ZoningSet> SetForLevel(int levelIndex);
  /// Puts `set` in force, or the level's own theme when the level settings name one, and gives
  /// the shared block material its manual look's fill picture.
  void SelectZoning(std::shared_ptr<ZoningSet> set);
  /// The debug tools' next theme, in list order.
  void CycleSet();
  /// The background of the set in force.
  void SetupBackground();
  /// The level gradient, the sky gradient, the menu camera's colour and the sky objects.
  void SetupBackground(const std::shared_ptr<ZoningSet>& set);
  /// Destroys the sky objects placed before.
  void ClearSkyObjects();
  /// Creates the two gradient lines under the manager when they do not exist yet.
  void GenerateBackgrounds();
  /// Fills every ending band with its objects, bottom to top, each starting after a random
  /// delay of up to a second.
  void SetupSkyObjects(GameConfig& config);

  /// The sky's colours after a level whose colours are `level`: its last colour, then the sky's.
  static std::vector<platform::Color> SkyColors(const std::vector<platform::Color>& level,
                                                const std::vector<platform::Color>& sky);

  BackgroundLine* LevelBackground() const { return m_ZoningBackground.Get(); }
  BackgroundLine* SkyBackground() const { return m_EndingZoningBackground.Get(); }
  const std::vector<platform::Ref<SkyZoningObject>>& SkyObjects() const { return m_SkyObjects; }

  std::vector<std::shared_ptr<ZoningSet>> m_AllZoningSets;
  /// The look of lethal procedural platforms.
  std::shared_ptr<platform::SplineShapeProfile> m_ObstacleShape;
  /// The gradient line's template (a LineRenderer with a BackgroundLine); without one a plain
  /// line is made.
  TemplateAsset m_BackgroundPrefab;
  /// The material the blocks share; its picture follows the theme and goes back to what it
  /// was when the manager goes.
  std::shared_ptr<platform::Material> m_CurrentBlockMaterial;

  /// The theme in force; none before the first level.
  std::shared_ptr<ZoningSet> m_CurrentSet;
  /// Scratch of the draws.
  std::vector<std::shared_ptr<ZoningSet>> m_Candidates;

 private:
  /// The level's own theme from the current level setup's settings, or nothing.
  std::shared_ptr<ZoningSet> SpecificLevelSet(int levelIndex);
  BackgroundLine* MakeLine(const char* name);

  RandomStream m_Stream{c_StreamSeed};
  RandomStream m_SkyStream{c_SkySeed};
  /// Where the walk over the level indexes has got to.
  int m_WalkIndex = -1;
  std::shared_ptr<ZoningSet> m_WalkSet;
  platform::Ref<BackgroundLine> m_ZoningBackground;
  platform::Ref<BackgroundLine> m_EndingZoningBackground;
  std::vector<platform::Ref<SkyZoningObject>> m_SkyObjects;
  /// The block material's picture when the manager woke.
  std::string m_DefaultTexture;
  bool m_HadDefaultTexture = false;
};
