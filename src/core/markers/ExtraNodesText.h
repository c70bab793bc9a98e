/// @file ExtraNodesText: the floating "+n" shown where nodes were added to the supply.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class WorldLabel;

/// Made from a template where nodes were given (a nodes revive, the extra-nodes power-up):
/// Show(n) writes "+n", keeps the text inside the view's width, punches it, fades it out and
/// removes the copy. Runs on unscaled time, so it plays while the game is paused.
class ExtraNodesText : public platform::Component {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void Update() override;

  void Show(int nodes);
  bool Showing() const { return m_Showing; }

  // --- Authored --------------------------------------------------------------------------------
  platform::Ref<WorldLabel> m_Text;
  float m_PunchScale = 0.3f;
  float m_PunchDuration = 0.3f;
  float m_FadeDuration = 0.75f;
  /// World units the text rises while it fades.
  float m_Rise = 1.5f;
  /// Half the text's width in world units, kept inside the view.
  float m_HalfWidth = 1.5f;

 private:
  float m_Elapsed = 0.0f;
  float m_StartY = 0.0f;
  bool m_Showing = false;
};
