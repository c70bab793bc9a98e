/// @file Angle tweens: start read at start, end taken the short or the long way.
#include "platform/tween/shortcuts/AnglePlugin.h"

#include <cmath>
#include <utility>

namespace platform {

AnglePlugin::AnglePlugin(std::function<float()> getter, std::function<void(float)> setter,
                         float end, RotateMode mode)
    : m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_Mode(mode), m_End(end) {}

void AnglePlugin::Startup(bool relative) {
  m_Start = m_Getter();
  if (relative) {
    m_Change = m_End;  // a relative turn is always the amount asked for
  } else if (m_Mode == RotateMode::FAST) {
    float change = std::remainder(m_End - m_Start, 360.0f);  // in [-180, 180]
    if (change == -180.0f) change = 180.0f;
    m_Change = change;
  } else {
    m_Change = m_End - m_Start;
  }
  m_End = m_Start + m_Change;
}

bool AnglePlugin::From(bool relative) {
  const float current = m_Getter();
  m_Setter(relative ? current + m_End : m_End);
  m_End = current;
  return true;
}

void AnglePlugin::Apply(float progress, int increment) {
  float angle = progress == 1.0f ? m_End : m_Start + m_Change * progress;
  if (increment != 0) angle += m_Change * static_cast<float>(increment);
  m_Setter(angle);
}

}  // namespace platform
