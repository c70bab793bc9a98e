/// @file UVScrolling: the offset's step and wrap.
#include "level/zoning/UVScrolling.h"

#include "platform/assets/AssetField.h"
#include "platform/render/material/Material.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/time/Time.h"

#include <cmath>

REGISTER_COMPONENT(UVScrolling);

namespace {

float Wrap(float value) {
  if (!std::isfinite(value)) return 0.0f;
  // fmod keeps the sign and brings any number of whole turns back at once (a long pause).
  return std::abs(value) > 1.0f ? std::fmod(value, 1.0f) : value;
}

}  // namespace

void UVScrolling::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Mat", m_Mat);
  fields.Add("m_OffsetScrollingSpeed", m_OffsetScrollingSpeed);
}

glm::vec2 UVScrolling::Advance(glm::vec2 offset, glm::vec2 speed, float seconds) {
  const glm::vec2 moved = offset + speed * seconds;
  return {Wrap(moved.x), Wrap(moved.y)};
}

void UVScrolling::Update() {
  if (m_Mat == nullptr) return;
  const char* name = platform::Material::c_MainTexture;
  m_Mat->SetTextureOffset(name, Advance(m_Mat->GetTextureOffset(name), m_OffsetScrollingSpeed, platform::Time::deltaTime));
}
