/*
 * Runs a screen's fade as a small state machine: Show and Hide start it through Transition, Update
 * moves the group's alpha each frame, and FinishTransition sets the exact end values. Touch
 * blocking switches at once, while interaction comes back only when a fade-in has ended. Without a
 * group the state still advances and the events still fire.
 */
#include "core/screens/ViewBase.h"

#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"
#include "platform/time/Time.h"

void ViewBase::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_FadeInDuration", m_FadeInDuration);
  fields.Add("m_FadeOutDuration", m_FadeOutDuration);
}

void ViewBase::Awake() {
  if (!m_Group) m_Group = GetComponent<platform::ui::CanvasGroup>();
  m_Visible = false;
  if (!m_Group) {
    platform::Log::Error("Screen '{}' has no canvas group to fade; it cannot be seen",
                         gameObject().GetName());
    return;
  }
  m_Group->SetAlpha(0.0f);
  m_Group->m_Interactable = false;
  m_Group->m_BlocksRaycasts = false;
}

void ViewBase::Show() {
  if (platform::ui::CanvasGroup* group = m_Group.Get()) group->m_BlocksRaycasts = true;
  Transition(true);
  // Fires as the fade starts, so listeners run while the screen is not yet interactable.
  EventOnShow.Invoke();
}

void ViewBase::Hide() {
  if (platform::ui::CanvasGroup* group = m_Group.Get()) group->m_BlocksRaycasts = false;
  EventOnHide.Invoke();
  // A repeated Hide still fires EventOnHide but starts no fade: a fade-out begins near alpha 1, so
  // an already hidden screen would flash up.
  if (m_Visible) Transition(false);
}

void ViewBase::Transition(bool inOrOut) {
  m_Visible = inOrOut;
  m_StartTime = platform::Time::unscaledTimeAsDouble;
  m_InOrOut = inOrOut;
  m_InTransition = true;
  m_Duration = inOrOut ? m_FadeInDuration : m_FadeOutDuration;
  if (platform::ui::CanvasGroup* group = m_Group.Get()) group->m_Interactable = false;
}

void ViewBase::Update() {
  if (!m_InTransition) return;
  const double elapsed = platform::Time::unscaledTimeAsDouble - m_StartTime;
  // A fade due within the clock's tolerance is over (18 frames of 1/60 s end a 0.3 s fade); a
  // zero or negative duration ends it at once instead of dividing by zero.
  const bool over = elapsed + platform::Time::c_DueTolerance >= m_Duration;
  // 0.1 s into a 0.3 s fade gives t = 0.33: alpha 0.33 on the way in, 0.67 on the way out.
  const float t = over ? 1.0f : static_cast<float>(elapsed / m_Duration);
  if (t < 1.0f) {
    if (platform::ui::CanvasGroup* group = m_Group.Get()) group->SetAlpha(m_InOrOut ? t : 1.0f - t);
    return;
  }
  FinishTransition();
}

void ViewBase::FinishTransition() {
  m_InTransition = false;
  if (platform::ui::CanvasGroup* group = m_Group.Get()) {
    group->SetAlpha(m_InOrOut ? 1.0f : 0.0f);
    group->m_Interactable = m_InOrOut;
  }
}
