/// @file GameView: the in-game screen: the node count, the level and the progress to the goal.
#pragma once

#include "core/screens/View.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace platform {
class SceneObject;
namespace ui {
class Image;
class Label;
class RectTransform;
}  // namespace ui
}  // namespace platform

/// Screen singleton: the in-game screen. The level manager writes the node count ("x" + n) and
/// the progress towards the goal, and places the checkpoint marks along the progress bar (each
/// labelled with its height in units, "30M"). Its parts are built with the screen; the level
/// label ("LVL 1-1") follows the level in play.
class GameView : public View<GameView> {
 public:
  /// Height of the progress bar in canvas units.
  static constexpr float c_BarHeight = 420.0f;

  /// Builds the screen's parts over its placeholder, then starts hidden.
  void Awake() override;
  void Update() override;
  /// Hides the screen's placeholder title, then fades in.
  void Show() override;

  /// Shows the node count.
  void SetScore(int score);
  /// Sets the progress bar: 0 at the level's start, 1 at the goal (drawn held to 0..1).
  void UpdateProgression(float progression);
  /// One mark per fraction of the level height, in order, each labelled with its height in
  /// whole units of `levelHeight` (halves to even); marks beyond the count are hidden.
  void PlaceCheckpoints(const std::vector<float>& fractions, int levelHeight);

  int Score() const { return m_Score; }
  float Progression() const { return m_Progression; }
  const std::vector<float>& CheckpointFractions() const { return m_Fractions; }

  platform::Ref<platform::ui::Label> m_NodeCountText;
  platform::Ref<platform::ui::Label> m_CurrentLevel;
  platform::Ref<platform::ui::Image> m_ProgressionFill;
  platform::Ref<platform::ui::RectTransform> m_MarkersParent;
  std::vector<platform::Ref<platform::ui::Label>> m_Markers;

 private:
  void BuildParts();
  int m_Score = 0;
  float m_Progression = 0.0f;
  std::vector<float> m_Fractions;
};
