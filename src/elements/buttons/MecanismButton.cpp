/// @file MecanismButton: press, release, delays, locks and the tint.
#include "elements/buttons/MecanismButton.h"

#include "elements/mechanisms/Mecanism.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/ColorField.h"
#include "platform/scene/FieldList.h"
#include "platform/time/RoutineWait.h"

void MecanismButton::MecanismTargetGroup::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_GroupName", m_GroupName);
  fields.Add("m_TargetMecanisms", m_TargetMecanisms);
  fields.Add("m_OnPress", m_OnPress);
  fields.Add("m_OnPressDelay", m_OnPressDelay);
  fields.Add("m_OnRelease", m_OnRelease);
  fields.Add("m_OnReleaseDelay", m_OnReleaseDelay);
}

void MecanismButton::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Targets", m_Targets);
  fields.Add("m_StartPressed", m_StartPressed);
  fields.Add("m_Locked", m_Locked);
  fields.Add("m_LockOnPress", m_LockOnPress);
  fields.Add("m_LockOnRelease", m_LockOnRelease);
  fields.Add("m_Renderer", m_Renderer);
  fields.Add("m_ReleasedColor", m_ReleasedColor);
  fields.Add("m_PressedColor", m_PressedColor);
}

void MecanismButton::Awake() { OnCreate(); }

void MecanismButton::OnCreate() {
  // Sets the state and tint only: a button that starts pressed applies no group action, raises no
  // signal and leaves the press count at 0.
  m_Pressed = m_StartPressed;
  Tint(m_Pressed ? m_PressedColor : m_ReleasedColor);
}

void MecanismButton::Press() {
  // Pressing a button that is already down does nothing, so actions, count and signal happen once
  // per change of state.
  if (m_Locked || m_Pressed) return;
  m_Pressed = true;
  ++m_PressCount;
  for (const MecanismTargetGroup& group : m_Targets) Apply(group, group.m_OnPress, group.m_OnPressDelay);
  // Locked before the signal goes out, so a listener that calls Release from OnPressed is refused.
  if (m_LockOnPress) m_Locked = true;
  OnPressed.Invoke();
  Tint(m_PressedColor);
}

void MecanismButton::Release() {
  if (m_Locked || !m_Pressed) return;
  m_Pressed = false;
  for (const MecanismTargetGroup& group : m_Targets) Apply(group, group.m_OnRelease, group.m_OnReleaseDelay);
  if (m_LockOnRelease) m_Locked = true;
  OnReleased.Invoke();
  Tint(m_ReleasedColor);
}

void MecanismButton::Apply(const MecanismTargetGroup& group, MecanismAction action, float delay) {
  if (action == MecanismAction::DoNothing) return;
  // A button that is not active and enabled does not start a routine; its action is applied at
  // once and the delay is dropped.
  if (delay <= 0.0f || !isActiveAndEnabled()) {
    ApplyNow(group.m_TargetMecanisms, action);
    return;
  }
  // Each delayed action runs on its own: a release meanwhile does not cancel a pending press.
  StartRoutine(Delayed(group.m_TargetMecanisms, action, delay));
}

// Takes the targets by value because the coroutine outlives the call; a reference could dangle if
// m_Targets changed during the wait. With a press delay of 2 s and a release delay of 0.5 s, a
// press at 0 and a release at 1 deactivate at 1.5 and then activate at 2, so the mechanisms end up
// active.
platform::Routine MecanismButton::Delayed(std::vector<platform::Ref<Mecanism>> targets, MecanismAction action,
                                          float delay) {
  co_await platform::Wait(delay);
  ApplyNow(targets, action);
}

void MecanismButton::ApplyNow(const std::vector<platform::Ref<Mecanism>>& targets, MecanismAction action) {
  for (const platform::Ref<Mecanism>& target : targets) {
    Mecanism* mecanism = target.Get();
    // Checked when the action is applied, so a mechanism destroyed during the delay is skipped.
    if (mecanism == nullptr) continue;
    if (action == MecanismAction::Activate) mecanism->Activate();
    if (action == MecanismAction::Deactivate) mecanism->Deactivate();
  }
}

void MecanismButton::Tint(platform::Color color) {
  if (platform::SpriteRenderer* renderer = m_Renderer.Get()) renderer->m_Color = color;
}
