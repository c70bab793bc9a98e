/// @file Gradient evaluation.
#include "platform/render/geometry/ColorGradient.h"

#include "platform/render/components/RenderFields.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Cleans and evaluates gradients. The constructors drop unusable keys and sort the rest, and
// evaluation depends on that order: a lookup finds the two keys around a time by binary search,
// then blends between them. Colour and alpha keys are looked up separately, so their times need
// not match. Inner key times tell LineBuilder where to add vertices.
template <class Key>
void SortKeysByTime(std::vector<Key>& keys) {
  // This has to come before the sort: a NaN time compares false with everything, which breaks the
  // ordering std::stable_sort requires.
  std::erase_if(keys, [](const Key& key) { return !std::isfinite(key.time); });
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

/// The keys on either side of a time, and how far the time lies from the first to the second.
template <class Key>
struct GradientSpan {
  const Key* from;
  const Key* to;
  float along;
};

/// Both ends are the same key outside the keys' span. `keys` is sorted and not empty.
template <class Key>
GradientSpan<Key> KeysAround(const std::vector<Key>& keys, float t) {
  if (!(t > keys.front().time)) return {&keys.front(), &keys.front(), 0.0f};  // NaN reads as the start
  if (t >= keys.back().time) return {&keys.back(), &keys.back(), 0.0f};
  // The two returns above leave t after the first key and before the last, so `after` is neither
  // begin nor end. Of two keys both at 0.5, t = 0.5 passes both and starts from the second, giving
  // a hard step.
  const auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                      [](float value, const Key& key) { return value < key.time; });
  const Key& before = *(after - 1);
  const float span = after->time - before.time;
  // Keys at 0.2 and 0.6 with t = 0.3 give 0.1 / 0.4 = 0.25.
  return {&before, &*after, span > 0.0f ? (t - before.time) / span : 1.0f};
}

}  // namespace

void GradientKey::DescribeFields(FieldList& fields) {
  fields.Add("time", time);
  fields.Add("color", color);
}

void GradientAlphaKey::DescribeFields(FieldList& fields) {
  fields.Add("time", time);
  fields.Add("alpha", alpha);
}

ColorGradient::ColorGradient(std::vector<GradientKey> keys) : m_Keys(std::move(keys)) {
  SortKeysByTime(m_Keys);
}

ColorGradient::ColorGradient(std::vector<GradientKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
    : m_Keys(std::move(colorKeys)), m_AlphaKeys(std::move(alphaKeys)) {
  SortKeysByTime(m_Keys);
  SortKeysByTime(m_AlphaKeys);
}

ColorGradient ColorGradient::TwoColors(Color start, Color end) {
  return ColorGradient({{0.0f, start}, {1.0f, end}});
}

Color ColorGradient::Evaluate(float t) const {
  Color color = Color::White();
  if (!m_Keys.empty()) {
    const GradientSpan<GradientKey> span = KeysAround(m_Keys, t);
    color = Color::Lerp(span.from->color, span.to->color, span.along);
  }
  if (!m_AlphaKeys.empty()) {
    const GradientSpan<GradientAlphaKey> span = KeysAround(m_AlphaKeys, t);
    // Replaces the alpha blended from the colour keys rather than multiplying it.
    color.a = span.from->alpha + (span.to->alpha - span.from->alpha) * span.along;
  }
  return color;
}

void ColorGradient::InnerKeyTimes(std::vector<float>& out) const {
  out.clear();
  for (const GradientKey& key : m_Keys) {
    if (key.time > 0.0f && key.time < 1.0f) out.push_back(key.time);
  }
  for (const GradientAlphaKey& key : m_AlphaKeys) {
    if (key.time > 0.0f && key.time < 1.0f) out.push_back(key.time);
  }
  // std::unique removes only neighbouring duplicates, so the times are sorted first.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace platform
