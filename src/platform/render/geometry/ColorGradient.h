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

/// A gradient over 0..1. No keys is white; one key is that colour everywhere.
class ColorGradient {
 public:
  ColorGradient() = default;
  /// Keys are sorted by time (stable: of equal times the first given comes first).
  explicit ColorGradient(std::vector<GradientKey> keys);
  static ColorGradient TwoColors(Color start, Color end);

  /// The colour at `t`, clamped to the first and last key.
  Color Evaluate(float t) const;
  const std::vector<GradientKey>& Keys() const { return m_Keys; }

  friend bool operator==(const ColorGradient&, const ColorGradient&) = default;

 private:
  std::vector<GradientKey> m_Keys;
};

}  // namespace platform
