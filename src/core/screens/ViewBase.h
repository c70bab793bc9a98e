/// @file ViewBase: how every screen shows, hides and fades, in unscaled time.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"
#include "platform/ui/tree/CanvasGroup.h"

/// The non-template part of View<T>: a screen fades its canvas group in and out over unscaled time, so
/// it keeps fading while the game's time scale is 0 (the failure offer) or slowed (fever).
/// While fading it is not interactable; it blocks touches from Show until Hide.
class ViewBase : public platform::Component {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  /// Finds the canvas group on the screen's object (unless one was given) and starts hidden.
  void Awake() override;
  void Update() override;

  /// Blocks touches, fades in, then fires EventOnShow.
  virtual void Show();
  /// Stops blocking touches, fires EventOnHide, and fades out if visible.
  virtual void Hide();
  void Transition(bool inOrOut);

  /// Fades `group` instead of the one found at Awake.
  void SetGroup(platform::ui::CanvasGroup* group) { m_Group = group; }
  platform::ui::CanvasGroup* GetGroup() const { return m_Group.Get(); }
  bool IsVisible() const { return m_Visible; }
  bool InTransition() const { return m_InTransition; }

  platform::Signal<> EventOnShow;
  platform::Signal<> EventOnHide;
  float m_FadeInDuration = 0.3f;
  float m_FadeOutDuration = 0.3f;

 protected:
  platform::Ref<platform::ui::CanvasGroup> m_Group;
  bool m_Visible = false;
  /// Unscaled seconds when the current fade began (kept exact: a float clock loses the end of
  /// a fade late in a long run).
  double m_StartTime = 0.0;
  float m_Duration = 0.0f;
  bool m_InTransition = false;
  /// True while fading in.
  bool m_InOrOut = false;

 private:
  void FinishTransition();
};
