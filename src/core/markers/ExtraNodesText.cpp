/// @file ExtraNodesText: the text, its place inside the view, the punch and the fade.
#include "core/markers/ExtraNodesText.h"

#include "core/markers/WorldLabel.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

REGISTER_COMPONENT(ExtraNodesText);

void ExtraNodesText::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Text", m_Text);
  fields.Add("m_PunchScale", m_PunchScale);
  fields.Add("m_PunchDuration", m_PunchDuration);
  fields.Add("m_FadeDuration", m_FadeDuration);
  fields.Add("m_Rise", m_Rise);
  fields.Add("m_HalfWidth", m_HalfWidth);
}

// Calling it again while the text is showing restarts the animation from the current position.
void ExtraNodesText::Show(int nodes) {
  if (WorldLabel* label = m_Text.Get()) {
    label->SetText("+" + std::to_string(nodes));
    label->SetAlpha(1.0f);
  }
  glm::vec3 position = transform().position();
  if (const platform::Camera* camera = platform::Camera::main()) {
    // Inside the view: first the left edge, then the right one.
    const float centre = camera->transform().position().x;
    const float halfView = camera->m_OrthographicSize * camera->aspect();
    // With the camera at x = 0, a half view of 2.5 and m_HalfWidth 1.5, x is kept between -1 and
    // 1. In a view narrower than the text the right edge wins, as it is applied last.
    position.x = std::max(position.x, centre - halfView + m_HalfWidth);
    position.x = std::min(position.x, centre + halfView - m_HalfWidth);
  }
  transform().SetPosition(position);
  m_StartY = position.y;
  m_Elapsed = 0.0f;
  m_Showing = true;
}

void ExtraNodesText::Update() {
  if (!m_Showing) return;
  m_Elapsed += platform::Time::unscaledDeltaTime;
  WorldLabel* label = m_Text.Get();
  if (m_Elapsed < m_PunchDuration) {
    const float t = m_Elapsed / std::max(m_PunchDuration, 0.01f);
    // Two and a half sine waves that die away as t reaches 1. With m_PunchScale 0.3, t = 0.1 gives
    // 1 + 0.3 * 1 * 0.9 = 1.27.
    if (label != nullptr) label->SetScale(1.0f + m_PunchScale * std::sin(t * 5.0f * std::numbers::pi_v<float>) * (1.0f - t));
    return;
  }
  // The fade starts where the punch ends, so the defaults finish after 0.3 + 0.75 = 1.05 seconds.
  // The 0.01 floor avoids dividing by a zero duration.
  const float t = std::min((m_Elapsed - m_PunchDuration) / std::max(m_FadeDuration, 0.01f), 1.0f);
  if (label != nullptr) {
    // Clears whatever scale the last punch frame left.
    label->SetScale(1.0f);
    label->SetAlpha(1.0f - t);
  }
  glm::vec3 position = transform().position();
  position.y = m_StartY + m_Rise * t;
  transform().SetPosition(position);
  if (t >= 1.0f) {
    // Cleared before Destroy, so a further Update on this object would do nothing.
    m_Showing = false;
    platform::Destroy(gameObject());
  }
}
