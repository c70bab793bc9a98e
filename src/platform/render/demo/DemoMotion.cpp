/// @file The demo mover.
#include "platform/render/demo/DemoMotion.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

#include <cmath>
#include <numbers>

namespace platform {

// Computes the position afresh from game time on each update instead of adding steps, so frame
// rate causes no drift.
REGISTER_COMPONENT(DemoMotion);

void DemoMotion::DescribeFields(FieldList& fields) {
  fields.Add("m_Centre", m_Centre);
  fields.Add("m_Size", m_Size);
  fields.Add("m_Period", m_Period);
}

glm::vec2 DemoMotion::PositionAt(float time) const {
  // Periods of 0.01 or less, negatives included, become 4 seconds, which keeps the division
  // finite.
  const float period = m_Period > 0.01f ? m_Period : 4.0f;
  const float phase = 2.0f * std::numbers::pi_v<float> * time / period;
  // With the default fields, time 0.5 gives phase π/4 and offset (0.71, 0.5).
  return m_Centre + glm::vec2(m_Size.x * std::sin(phase), m_Size.y * std::sin(2.0f * phase));
}

void DemoMotion::Update() {
  const glm::vec2 at = PositionAt(Time::time);
  transform().SetPosition({at.x, at.y, transform().position().z});
}

}  // namespace platform
