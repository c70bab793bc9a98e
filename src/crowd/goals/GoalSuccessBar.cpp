/// @file GoalSuccessBar: its value and its flash.
#include "crowd/goals/GoalSuccessBar.h"

#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/shortcuts/TargetTweens.h"

#include <algorithm>

// Scales and fades a sprite relative to the scale and colour saved in Awake, so Awake must run
// before SetValue or ValidateGoal.
REGISTER_COMPONENT(GoalSuccessBar);

void GoalSuccessBar::Awake() {
  m_InitialScale = transform().localScale();
  if (const platform::SpriteRenderer* sprite = m_Sprite.Get()) m_Color = sprite->m_Color;
}

void GoalSuccessBar::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Sprite", m_Sprite);
  fields.Add("m_StartingScale", m_StartingScale);
}

void GoalSuccessBar::SetValue(float value) {
  const float v = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
  // Worked from the saved scale, not the current one, so repeated calls do not compound. With
  // m_StartingScale 1.5, a value of 0.5 gives 1.5 + 0.5 × -0.5 = 1.25 times the authored size.
  transform().SetLocalScale(m_InitialScale * (m_StartingScale + v * (1.0f - m_StartingScale)));
  if (platform::SpriteRenderer* sprite = m_Sprite.Get()) {
    platform::Color color = m_Color;
    color.a = v * m_Color.a;
    sprite->m_Color = color;
  }
}

void GoalSuccessBar::ValidateGoal() {
  transform().SetLocalScale(m_InitialScale);
  platform::SpriteRenderer* sprite = m_Sprite.Get();
  if (sprite == nullptr) return;
  // Set before the tween is made, so the flash starts from the authored colour and not from a
  // half-faded one.
  sprite->m_Color = m_Color;
  const platform::Ref<platform::SpriteRenderer> target(sprite);
  // Both functions dereference the sprite unchecked, so the tween must not outlive it; BindTo ties
  // the two together.
  platform::Tween flash = platform::Tweens::To([target] { return target->m_Color; },
                                               [target](platform::Color color) { target->m_Color = color; },
                                               platform::Color::White(), c_FlashDuration);
  platform::Tweens::BindTo(flash, target).SetEase(platform::Ease::IN_OUT_FLASH, platform::c_DefaultOvershoot,
                                                  c_FlashCount);
}
