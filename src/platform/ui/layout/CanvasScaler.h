/// @file CanvasScaler: sizes a canvas's units from a reference resolution, matching width or
/// height.
#pragma once

#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

namespace platform::ui {

/// Screens are laid out at m_ReferenceResolution and scaled to the real screen. With
/// m_MatchWidthOrHeight 0 the widths match (a taller phone shows more height), with 1 the heights
/// match, in between the scale blends the two logarithmically (0.5 keeps the area's proportion).
class CanvasScaler : public platform::Component {
 public:
  glm::vec2 m_ReferenceResolution{540.0f, 960.0f};
  float m_MatchWidthOrHeight = 0.0f;

  /// Screen pixels per canvas unit on a screen of `screenPixels`. A reference resolution that
  /// is not positive is reported once and answered with 1.
  float ScaleFactorFor(glm::vec2 screenPixels) const;

  void DescribeFields(platform::FieldList& fields) override;

 private:
  mutable bool m_Reported = false;
};

}  // namespace platform::ui
