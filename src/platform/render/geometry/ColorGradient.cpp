/// @file Gradient evaluation.
#include "platform/render/geometry/ColorGradient.h"

#include "platform/render/components/RenderFields.h"

#include <algorithm>
#include <cmath>

namespace platform {

// The constructor drops keys with non-finite times and sorts the rest, and Evaluate relies on that
// order for its binary search.
void GradientKey::DescribeFields(FieldList& fields) {
  fields.Add("time", time);
  fields.Add("color", color);
}

ColorGradient::ColorGradient(std::vector<GradientKey> keys) : m_Keys(std::move(keys)) {
  // Must precede the sort, since a NaN time has no consistent order.
  std::erase_if(m_Keys, [](const GradientKey& key) { return !std::isfinite(key.time); });
  std::stable_sort(m_Keys.begin(), m_Keys.end(),
                   [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

ColorGradient ColorGradient::TwoColors(Color start, Color end) {
  return ColorGradient({{0.0f, start}, {1.0f, end}});
}

Color ColorGradient::Evaluate(float t) const {
  if (m_Keys.empty()) return Color::White();
  if (!(t > m_Keys.front().time)) return m_Keys.front().color;  // NaN reads as the start
  if (t >= m_Keys.back().time) return m_Keys.back().color;
  // The two checks above place `t` strictly between the first and last times, so `next` has a
  // valid key on both sides. With keys at 0, 0.5, 0.5 and 1, t = 0.5 takes the second 0.5 key's
  // colour, a hard step.
  const auto next =
      std::upper_bound(m_Keys.begin(), m_Keys.end(), t,
                       [](float value, const GradientKey& key) { return value < key.time; });
  const GradientKey& b = *next;
  const GradientKey& a = *(next - 1);
  const float span = b.time - a.time;
  return Color::Lerp(a.color, b.color, span > 0.0f ? (t - a.time) / span : 1.0f);
}

}  // namespace platform
