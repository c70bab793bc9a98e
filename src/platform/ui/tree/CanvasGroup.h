/// @file CanvasGroup: opacity, interactivity and touch blocking for a whole UI subtree.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

namespace platform::ui {

/// Multiplies m_Alpha into everything drawn at and below its object (groups below multiply
/// again). A non-interactable group switches off the controls below it (they still catch
/// touches, so nothing behind them reacts); a group that does not block raycasts lets touches
/// through to whatever is behind. Fade screens with Tweens::DOFade(group, 0, 0.25f).SetUnscaled().
class CanvasGroup : public platform::Component {
 public:
  float m_Alpha = 1.0f;
  bool m_Interactable = true;
  bool m_BlocksRaycasts = true;

  float GetAlpha() const { return m_Alpha; }
  /// Clamped to 0..1; NaN is reported and ignored.
  void SetAlpha(float alpha);

  /// False when an enabled group on the object or above it is not interactable.
  static bool AllowsInteraction(const platform::SceneObject& object);

  void DescribeFields(platform::FieldList& fields) override;
  void OnValidate() override { SetAlpha(m_Alpha); }
};

}  // namespace platform::ui
