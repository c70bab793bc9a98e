/// @file Slider value display.
#include "platform/ui/controls/Slider.h"

#include "platform/math/Mathf.h"
#include "platform/scene/FieldList.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

// Turns a stored number into anchors for a fill and a handle. m_Value stays exactly as it was set;
// value() limits and rounds it on reading, normalizedValue() maps that to 0..1, and ApplyLayout()
// writes the anchors, so a changed value or bound shows at the next layout pass.
float Slider::value() const {
  const float low = std::min(m_MinValue, m_MaxValue);
  const float high = std::max(m_MinValue, m_MaxValue);
  float shown = std::isfinite(m_Value) ? std::clamp(m_Value, low, high) : low;
  if (m_WholeNumbers) shown = std::round(shown);
  return shown;
}

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero, and NaN or infinite bounds fail the second test. Reversed
  // bounds still work: from 10 to 0, a value of 2 gives (2 - 10) / (0 - 10) = 0.8.
  if (!(m_MaxValue != m_MinValue) || !std::isfinite(m_MaxValue - m_MinValue)) return 0.0f;
  return Mathf::Clamp01((value() - m_MinValue) / (m_MaxValue - m_MinValue));
}

void Slider::SetNormalizedValue(float normalized) {
  m_Value = Mathf::Lerp(m_MinValue, m_MaxValue, Mathf::Clamp01(normalized));
}

void Slider::ApplyLayout() {
  const float n = normalizedValue();
  const bool vertical =
      m_Direction == Direction::BOTTOM_TO_TOP || m_Direction == Direction::TOP_TO_BOTTOM;
  const bool reversed =
      m_Direction == Direction::RIGHT_TO_LEFT || m_Direction == Direction::TOP_TO_BOTTOM;
  const int axis = vertical ? 1 : 0;
  if (RectTransform* fill = m_FillRect.Get()) {
    glm::vec2 low{0.0f};
    glm::vec2 high{1.0f};
    // With n = 0.3 the fill covers 0.7..1 when reversed and 0..0.3 otherwise; the other axis keeps
    // its full 0..1 span.
    if (reversed) {
      low[axis] = 1.0f - n;
    } else {
      high[axis] = n;
    }
    fill->m_AnchorMin = low;
    fill->m_AnchorMax = high;
  }
  if (RectTransform* handle = m_HandleRect.Get()) {
    glm::vec2 low{0.0f};
    glm::vec2 high{1.0f};
    low[axis] = high[axis] = reversed ? 1.0f - n : n;
    handle->m_AnchorMin = low;
    handle->m_AnchorMax = high;
  }
}

void Slider::DescribeFields(FieldList& fields) {
  fields.Add("m_MinValue", m_MinValue);
  fields.Add("m_MaxValue", m_MaxValue);
  fields.Add("m_Value", m_Value);
  fields.Add("m_WholeNumbers", m_WholeNumbers);
  fields.Add("m_Direction", m_Direction);
  fields.Add("m_FillRect", m_FillRect);
  fields.Add("m_HandleRect", m_HandleRect);
}

}  // namespace platform::ui
