/// @file Button states, feedback and clicks.
#include "platform/ui/controls/Button.h"

#include "platform/math/Mathf.h"
#include "platform/scene/FieldList.h"
#include "platform/time/Time.h"
#include "platform/scene/ColorField.h"
#include "platform/ui/draw/Graphic.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/tree/CanvasGroup.h"

namespace platform::ui {

// Turns pointer events into a tint and a scale that ease between states. The pointer handlers just
// record m_Held and m_Inside; state() derives the current state from them and from
// interactability, and Update compares it with m_Shown to start and advance a fade. Enabling snaps
// to the state without a fade.
bool Button::IsInteractable() const {
  return m_Interactable && CanvasGroup::AllowsInteraction(gameObject());
}

Button::State Button::state() const {
  if (!IsInteractable()) return State::DISABLED;
  // Sliding off a held button shows it as normal, but m_Held stays set, so sliding back on presses
  // it again.
  return m_Held && m_Inside ? State::PRESSED : State::NORMAL;
}

Color Button::TargetColor(State state) const {
  switch (state) {
    case State::PRESSED:
      return m_PressedColor;
    case State::DISABLED:
      return m_DisabledColor;
    case State::NORMAL:
      break;
  }
  return m_NormalColor;
}

float Button::TargetScale(State state) const {
  return state == State::PRESSED ? m_PressedScale : 1.0f;
}

Graphic* Button::Target() {
  if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
  return m_TargetGraphic.Get();
}

void Button::Awake() {
  Target();
}

void Button::OnEnable() {
  SnapToState();
}

void Button::OnDisable() {
  // A button disabled in mid-press must not come back looking pressed, so the press is forgotten
  // here.
  m_Held = false;
  m_Inside = false;
  if (RectTransform* rect = GetComponent<RectTransform>()) rect->SetFeedbackScale(1.0f);
}

void Button::SnapToState() {
  m_Shown = state();
  // Marks the fade as finished; Show(1) lands on the target whatever the from values hold.
  m_Elapsed = m_FadeDuration;
  Show(1.0f);
}

void Button::Show(float t) {
  const Color color = Color::Lerp(m_FromColor, TargetColor(m_Shown), t);
  if (Graphic* graphic = Target()) graphic->SetTint(color);
  if (RectTransform* rect = GetComponent<RectTransform>()) {
    rect->SetFeedbackScale(Mathf::Lerp(m_FromScale, TargetScale(m_Shown), t));
  }
}

void Button::Update() {
  const State now = state();
  if (now != m_Shown) {
    // Ease from whatever is shown now, so a quick tap never jumps.
    const Graphic* graphic = Target();
    const RectTransform* rect = GetComponent<RectTransform>();
    m_FromColor = graphic != nullptr ? graphic->tint() : TargetColor(m_Shown);
    m_FromScale = rect != nullptr ? rect->feedbackScale() : 1.0f;
    m_Shown = now;
    m_Elapsed = 0.0f;
  }
  // The second test matters when m_FadeDuration is 0: a change leaves m_Elapsed at 0, and Show
  // must still run once. With a 0.1 s fade and 0.016 s frames, the seventh frame reaches 0.112,
  // shows t = 1, and the eighth returns here.
  if (m_Elapsed >= m_FadeDuration && m_Elapsed > 0.0f) return;
  m_Elapsed += Time::unscaledDeltaTime;
  Show(m_FadeDuration > 0.0f ? Mathf::Clamp01(m_Elapsed / m_FadeDuration) : 1.0f);
}

void Button::OnPointerDown(PointerEventData&) {
  m_Held = true;
  m_Inside = true;
}

void Button::OnPointerUp(PointerEventData&) {
  m_Held = false;
}

void Button::OnPointerEnter(PointerEventData&) {
  m_Inside = true;
}

void Button::OnPointerExit(PointerEventData&) {
  m_Inside = false;
}

void Button::OnPointerClick(PointerEventData&) {
  // Checked again at the click, since the button may have been disabled after the press began.
  if (IsInteractable()) onClick.Invoke();
}

void Button::DescribeFields(FieldList& fields) {
  fields.Add("m_Interactable", m_Interactable);
  fields.Add("m_TargetGraphic", m_TargetGraphic);
  fields.Add("m_NormalColor", m_NormalColor);
  fields.Add("m_PressedColor", m_PressedColor);
  fields.Add("m_DisabledColor", m_DisabledColor);
  fields.Add("m_PressedScale", m_PressedScale);
  fields.Add("m_FadeDuration", m_FadeDuration);
}

}  // namespace platform::ui
