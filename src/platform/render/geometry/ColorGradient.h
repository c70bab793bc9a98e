/// @file Colours along a line or over a lifetime: keys joined linearly.
#pragma once

#include "platform/math/Color.h"

#include <vector>

namespace platform {

class FieldList;

/// One key of a gradient: a colour (with its alpha) at a time in 0..1.
struct GradientKey {
  float time = 0.0f;
  Color color;
  /// Template files write a key as {"time": 0.5, "color": "#RRGGBBAA"}.
  void DescribeFields(FieldList& fields);
  friend bool operator==(const GradientKey&, const GradientKey&) = default;
};

/// One alpha key: how opaque the gradient is at a time in 0..1, apart from its colours.
struct GradientAlphaKey {
  float time = 0.0f;
  float alpha = 1.0f;
  /// Template files write a key as {"time": 0.5, "alpha": 0.8}.
  void DescribeFields(FieldList& fields);
  friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

/// A gradient over 0..1 with any number of colour keys and, optionally, alpha keys of their own
/// times. No colour keys is white; one key is that colour everywhere. Without alpha keys the
/// alpha is the colour keys' own; with them, the colour keys give only red, green and blue.
class ColorGradient {
 public:
  ColorGradient() = default;
  /// Keys are sorted by time (stable: of equal times the first given comes first); keys at a
  /// time that is not a finite number are dropped.
  explicit ColorGradient(std::vector<GradientKey> keys);
  ColorGradient(std::vector<GradientKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  static ColorGradient TwoColors(Color start, Color end);

  /// The colour at `t`, clamped to the first and last key.
  Color Evaluate(float t) const;
  const std::vector<GradientKey>& Keys() const { return m_Keys; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return m_AlphaKeys; }
  /// The times of every colour and alpha key strictly inside (0, 1), sorted, each once: where a
  /// drawing must have a vertex to show the gradient exactly.
  void InnerKeyTimes(std::vector<float>& out) const;

  friend bool operator==(const ColorGradient&, const ColorGradient&) = default;

 private:
  std::vector<GradientKey> m_Keys;
  std::vector<GradientAlphaKey> m_AlphaKeys;
};

}  // namespace platform
