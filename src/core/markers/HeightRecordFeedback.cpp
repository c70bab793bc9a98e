/// @file HeightRecordFeedback: placing the zone, and the flash in unscaled time.
#include "core/markers/HeightRecordFeedback.h"

#include "core/markers/WorldLabel.h"
#include "platform/math/Rounding.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

// Stretches a sprite between two heights and plays a short flash on it. Init sets the geometry and
// the starting state, and Update then advances one clock in unscaled time that drives both the
// zone's opacity and the label's punch and fade. When the clock runs out, the object destroys
// itself.
REGISTER_COMPONENT(HeightRecordFeedback);

void HeightRecordFeedback::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_ZoneImage", m_ZoneImage);
  fields.Add("m_HeightText", m_HeightText);
  fields.Add("m_BackgroundFlashDuration", m_BackgroundFlashDuration);
  fields.Add("m_FlashAlpha", m_FlashAlpha);
  fields.Add("m_Width", m_Width);
}

void HeightRecordFeedback::Init(float startHeight, float endHeight, bool animate) {
  const float gain = endHeight - startHeight;
  glm::vec3 position = transform().position();
  position.y = startHeight;
  transform().SetPosition(position);
  if (platform::SpriteRenderer* zone = m_ZoneImage.Get()) {
    // The pivot at the bottom centre makes the zone extend upwards from startHeight, where the
    // object was just placed.
    zone->m_Pivot = {0.5f, 0.0f};
    zone->m_Size = {m_Width, std::max(gain, 0.0f)};
    zone->m_Color = zone->m_Color.WithAlpha(0.0f);
  }
  m_Elapsed = 0.0f;
  m_Animating = animate;
  if (WorldLabel* label = m_HeightText.Get()) {
    label->gameObject().SetActive(animate);
    if (animate) {
      label->transform().SetLocalPosition({0.0f, std::max(gain, 0.0f), 0.0f});
      label->SetText(fmt::format("+{}m!", platform::RoundToInt(gain)));
      label->SetAlpha(1.0f);
    }
  }
}

void HeightRecordFeedback::Update() {
  if (!m_Animating) return;
  m_Elapsed += platform::Time::unscaledDeltaTime;
  // The floor keeps the division below finite when the authored duration is zero or negative.
  const float duration = std::max(m_BackgroundFlashDuration, 0.01f);
  const float t = std::min(m_Elapsed / duration, 1.0f);
  // The zone rises to its flash and back; the label punches in the first half, fades in the second.
  if (platform::SpriteRenderer* zone = m_ZoneImage.Get()) {
    zone->m_Color = zone->m_Color.WithAlpha(m_FlashAlpha * std::sin(t * std::numbers::pi_v<float>));
  }
  if (WorldLabel* label = m_HeightText.Get()) {
    if (t < 0.5f) {
      // Five full swings fit into the first half, and their size shrinks to nothing at t = 0.5, so
      // the switch to scale 1 does not jump. At t = 0.025 the scale is 1 + 0.15 * 0.95, about
      // 1.14.
      label->SetScale(1.0f + 0.15f * std::sin(t * 2.0f * 10.0f * std::numbers::pi_v<float>) * (1.0f - 2.0f * t));
    } else {
      label->SetScale(1.0f);
      label->SetAlpha(1.0f - (t - 0.5f) * 2.0f);
    }
  }
  if (t >= 1.0f) {
    // With the flag cleared, any later Update returns at once instead of asking for the
    // destruction again.
    m_Animating = false;
    platform::Destroy(gameObject());
  }
}
