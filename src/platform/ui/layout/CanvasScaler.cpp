/// @file Reference-resolution scaling.
#include "platform/ui/layout/CanvasScaler.h"

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace platform::ui {

// Turns a screen size into a scale by blending the width and height ratios to the reference
// resolution. Canvas::Refresh asks again on each size query, so m_Reported keeps a bad reference
// from logging a warning every time.
float CanvasScaler::ScaleFactorFor(glm::vec2 screenPixels) const {
  const glm::vec2 reference = m_ReferenceResolution;
  // The negated test also catches NaN, which fails every comparison; infinity passes it and needs
  // the isfinite checks.
  if (!(reference.x > 0.0f && reference.y > 0.0f) || !std::isfinite(reference.x) ||
      !std::isfinite(reference.y)) {
    if (!m_Reported) {
      m_Reported = true;
      Log::Warning(
          "CanvasScaler on '{}': reference resolution {}x{} is not positive; using scale 1",
          gameObject().GetName(), reference.x, reference.y);
    }
    return 1.0f;
  }
  // Blending in log space makes 0.5 the geometric mean: halving one side and doubling the
  // other leaves the scale alone.
  const float match =
      Mathf::Clamp01(std::isfinite(m_MatchWidthOrHeight) ? m_MatchWidthOrHeight : 0.0f);
  // A 1080x960 screen against 540x960 gives logs 1 and 0; a match of 0.5 then answers 2^0.5, about
  // 1.41.
  const float logWidth = std::log2(screenPixels.x / reference.x);
  const float logHeight = std::log2(screenPixels.y / reference.y);
  return std::exp2(Mathf::Lerp(logWidth, logHeight, match));
}

void CanvasScaler::DescribeFields(FieldList& fields) {
  fields.Add("m_ReferenceResolution", m_ReferenceResolution);
  fields.Add("m_MatchWidthOrHeight", m_MatchWidthOrHeight);
}

}  // namespace platform::ui
