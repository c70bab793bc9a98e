#include "core/screens/ViewBase.h"

#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"
#include "platform/time/Time.h"

void ViewBase::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_FadeInDuration", m_FadeInDuration);
  fields.Add("m_FadeOutDuration", m_FadeOutDuration);
}

void ViewBase::Awake() {
  if (!m_Group) m_Group = FindInterfaceIn<FadeGroup>(gameObject());
  if (!m_Group) {
    platform::Log::Error("Screen '{}' has no group to fade; it stays invisible",
                         gameObject().GetName());
    return;
  }
  m_Visible = false;
  m_Group->SetAlpha(0.0f);
  m_Group->SetInteractable(false);
  m_Group->SetBlocksRaycasts(false);
}

void ViewBase::Show() {
  if (FadeGroup* group = m_Group.Get()) group->SetBlocksRaycasts(true);
  Transition(true);
  EventOnShow.Invoke();
}

void ViewBase::Hide() {
  if (FadeGroup* group = m_Group.Get()) group->SetBlocksRaycasts(false);
  EventOnHide.Invoke();
  if (m_Visible) Transition(false);
}

void ViewBase::Transition(bool inOrOut) {
  m_Visible = inOrOut;
  m_StartTime = platform::Time::unscaledTimeAsDouble;
  m_InOrOut = inOrOut;
  m_InTransition = true;
  m_Duration = inOrOut ? m_FadeInDuration : m_FadeOutDuration;
  if (FadeGroup* group = m_Group.Get()) group->SetInteractable(false);
}

void ViewBase::Update() {
  if (!m_InTransition) return;
  const double elapsed = platform::Time::unscaledTimeAsDouble - m_StartTime;
  // A fade due within the clock's tolerance is over (18 frames of 1/60 s end a 0.3 s fade); a
  // zero or negative duration ends it at once instead of dividing by zero.
  const bool over = elapsed + platform::Time::c_DueTolerance >= m_Duration;
  const float t = over ? 1.0f : static_cast<float>(elapsed / m_Duration);
  if (t < 1.0f) {
    if (FadeGroup* group = m_Group.Get()) group->SetAlpha(m_InOrOut ? t : 1.0f - t);
    return;
  }
  FinishTransition();
}

void ViewBase::FinishTransition() {
  m_InTransition = false;
  if (FadeGroup* group = m_Group.Get()) {
    group->SetAlpha(m_InOrOut ? 1.0f : 0.0f);
    group->SetInteractable(m_InOrOut);
  }
}
