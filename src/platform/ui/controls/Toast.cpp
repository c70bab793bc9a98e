/// @file Toast fading.
#include "platform/ui/controls/Toast.h"

#include "platform/math/Mathf.h"
#include "platform/scene/FieldList.h"
#include "platform/time/Time.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/tree/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
// Runs a toast as a small state machine over the alpha of a CanvasGroup. Show() and Hide() pick
// the phase and set m_Elapsed to match the alpha on screen, and Update() passes unscaled time to
// Advance(), which alone moves from one phase to the next. Durations go through this helper, so
// negative or non-finite ones count as zero.
float Duration(float seconds) {
  return std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
}
}  // namespace

CanvasGroup* Toast::Group() {
  CanvasGroup* group = GetComponent<CanvasGroup>();
  if (group == nullptr) group = gameObject().AddComponent<CanvasGroup>();
  return group;
}

void Toast::Awake() {
  CanvasGroup* group = Group();
  group->m_BlocksRaycasts = false;
  group->m_Interactable = false;
  group->SetAlpha(0.0f);
  if (!m_Label) m_Label = GetComponentInChildren<Label>(true);
}

void Toast::Show(const std::string& text) {
  Show(text, m_HoldDuration);
}

void Toast::Show(const std::string& text, float holdSeconds) {
  if (!m_Label) m_Label = GetComponentInChildren<Label>(true);
  if (Label* label = m_Label.Get()) label->SetText(text);
  m_Hold = Duration(holdSeconds);
  const float fadeIn = Duration(m_FadeInDuration);
  switch (m_Phase) {
    case Phase::HOLDING:
      m_Elapsed = 0.0f;  // hold again from now
      return;
    // The running fade goes on; the new text and m_Hold are already stored and apply once it ends.
    case Phase::FADING_IN:
      return;
    case Phase::HIDDEN:
    case Phase::FADING_OUT:
      // Fade in from the alpha shown now, at the usual speed.
      m_Phase = Phase::FADING_IN;
      // Inverts the fade-in formula: at alpha 0.5 with a 0.2 s fade, 0.1 s counts as already
      // played, so the alpha doesn't jump.
      m_Elapsed = fadeIn * Group()->GetAlpha();
      Advance(0.0f);
      return;
  }
}

void Toast::Hide() {
  if (m_Phase == Phase::HIDDEN || m_Phase == Phase::FADING_OUT) return;
  const float fadeOut = Duration(m_FadeOutDuration);
  // Same idea for the way out: hidden at alpha 0.6 with a 0.35 s fade, it starts 0.14 s in.
  m_Elapsed = fadeOut * (1.0f - Group()->GetAlpha());
  m_Phase = Phase::FADING_OUT;
}

void Toast::Update() {
  Advance(Time::unscaledDeltaTime);
}

void Toast::Advance(float dt) {
  // This also grows while hidden, which has no effect because Show() overwrites it on leaving
  // HIDDEN.
  m_Elapsed += dt;
  CanvasGroup* group = Group();
  // Each phase hands its left-over time to the next, so a long frame lands where it should.
  while (true) {
    switch (m_Phase) {
      case Phase::HIDDEN:
        return;
      case Phase::FADING_IN: {
        const float fadeIn = Duration(m_FadeInDuration);
        // A zero duration fails this test, so the division below never sees zero. In one 2 s step
        // from the start with the default times, 0.2 and 1.6 are taken off and 0.2 s of the
        // fade-out remains, giving alpha of about 0.43.
        if (m_Elapsed < fadeIn) {
          group->SetAlpha(m_Elapsed / fadeIn);
          return;
        }
        group->SetAlpha(1.0f);
        m_Elapsed -= fadeIn;
        m_Phase = Phase::HOLDING;
        break;
      }
      case Phase::HOLDING:
        if (m_Elapsed < m_Hold) return;
        m_Elapsed -= m_Hold;
        m_Phase = Phase::FADING_OUT;
        break;
      case Phase::FADING_OUT: {
        const float fadeOut = Duration(m_FadeOutDuration);
        if (m_Elapsed < fadeOut) {
          group->SetAlpha(1.0f - m_Elapsed / fadeOut);
          return;
        }
        group->SetAlpha(0.0f);
        m_Elapsed = 0.0f;
        m_Phase = Phase::HIDDEN;
        return;
      }
    }
  }
}

void Toast::DescribeFields(FieldList& fields) {
  fields.Add("m_FadeInDuration", m_FadeInDuration);
  fields.Add("m_HoldDuration", m_HoldDuration);
  fields.Add("m_FadeOutDuration", m_FadeOutDuration);
  fields.Add("m_Label", m_Label);
}

}  // namespace platform::ui
