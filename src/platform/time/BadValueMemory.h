/// @file Reports a bad setting once while it stays bad, instead of once per frame.
#pragma once

#include <cmath>

namespace platform {

/// Remembers the last bad value reported, so a value that stays bad is reported once.
class BadValueMemory {
 public:
  /// True the first time `value` is seen in a row (NaN counts as equal to NaN).
  bool ShouldReport(float value) {
    const bool same =
        m_Reported && (m_Value == value || (std::isnan(m_Value) && std::isnan(value)));
    m_Reported = true;
    m_Value = value;
    return !same;
  }
  /// The setting is good again; its next bad value is reported.
  void Clear() { m_Reported = false; }

 private:
  bool m_Reported = false;
  float m_Value = 0.0f;
};

}  // namespace platform
