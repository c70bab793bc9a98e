/// @file Toast: a short message that fades in, stays a moment and fades out.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

namespace platform::ui {

class CanvasGroup;
class Label;

/// Put on a panel with a Label (m_Label, or the first label below it). Show() writes the text
/// and plays fade in, hold, fade out on the panel's CanvasGroup (added when missing), in real
/// time, so toasts show while the game is paused. Showing again while visible replaces the text
/// and holds again without flickering. A toast never blocks touches.
class Toast : public platform::Component {
 public:
  enum class Phase { HIDDEN, FADING_IN, HOLDING, FADING_OUT };

  float m_FadeInDuration = 0.2f;
  float m_HoldDuration = 1.6f;
  float m_FadeOutDuration = 0.35f;
  platform::Ref<Label> m_Label;

  void Show(const std::string& text);
  /// Shows for `holdSeconds` instead of m_HoldDuration.
  void Show(const std::string& text, float holdSeconds);
  /// Starts fading out now.
  void Hide();
  Phase phase() const { return m_Phase; }
  bool IsShowing() const { return m_Phase != Phase::HIDDEN; }

  void Awake() override;
  void Update() override;
  void DescribeFields(platform::FieldList& fields) override;

 private:
  CanvasGroup* Group();
  void Advance(float dt);

  Phase m_Phase = Phase::HIDDEN;
  float m_Elapsed = 0.0f;
  float m_Hold = 0.0f;
};

}  // namespace platform::ui
