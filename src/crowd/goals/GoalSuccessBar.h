/// @file GoalSuccessBar: a sprite that grows into place and fades in with a progress value.
#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/vec3.hpp>

namespace platform {
class SpriteRenderer;
}  // namespace platform

/// At value 0 the bar is m_StartingScale times its authored size and transparent; at 1 it has
/// its authored size and colour. ValidateGoal flashes it white.
class GoalSuccessBar : public platform::Component {
 public:
  /// Duration of the validation flash, seconds.
  static constexpr float c_FlashDuration = 0.4f;
  /// One-way trips of the flash between the colour and white.
  static constexpr float c_FlashCount = 2.0f;

  void Awake() override;
  void DescribeFields(platform::FieldList& fields) override;

  /// `value` held to [0, 1] (NaN reads 0): scale m_InitialScale × (m_StartingScale + v × (1 −
  /// m_StartingScale)), colour m_Color with v × its alpha.
  void SetValue(float value);
  /// Back to the authored scale and colour, then the flash to opaque white.
  void ValidateGoal();

  platform::Ref<platform::SpriteRenderer> m_Sprite;
  float m_StartingScale = 1.5f;

  // --- Run time, taken at creation -----------------------------------------------------------
  glm::vec3 m_InitialScale{1.0f};
  platform::Color m_Color = platform::Color::White();
};
