/// @file HeightMarker: a height line across the view with its metre label.
#pragma once

#include "core/config/TemplateAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace platform {
class SceneObject;
}

class WorldLabel;

/// A line at a height of the world and its "{n}m" label: the next checkpoint, and later the
/// landmarks and minigame scores. The line is drawn by the marker's children, the label is
/// m_HeightText; a checkpoint reached leaves a copy of m_MarkTemplate where the line stood.
class HeightMarker : public platform::Component {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void OnDestroy() override;

  /// Moves the marker to world height `height` (x and depth unchanged); the label reads
  /// `displayHeight` followed by "m".
  void SetHeight(float height, int displayHeight);
  /// The same with `height` counted from the level's starting height.
  void SetWorldHeight(float height, int displayedHeight);
  /// Leaves a copy of the mark template where the marker stands.
  void MarkCheckpoint();
  /// Destroys every mark left so far.
  void ResetCheckpoints();
  /// Nothing to do: the finish needs no line of its own.
  void FinishLine() {}

  float Height() const;
  int DisplayHeight() const { return m_DisplayHeight; }
  const std::vector<platform::Ref<platform::SceneObject>>& Marks() const { return m_Marks; }

  // --- Authored --------------------------------------------------------------------------------
  /// The "{n}m" label; the line itself is drawn by the marker's children.
  platform::Ref<WorldLabel> m_HeightText;
  /// Left where a checkpoint was reached.
  TemplateAsset m_MarkTemplate;

 private:
  int m_DisplayHeight = 0;
  std::vector<platform::Ref<platform::SceneObject>> m_Marks;
};
