/// @file BackgroundLine: a vertical colour gradient drawn by a wide line behind the level.
#pragma once

#include "platform/math/Color.h"
#include "platform/render/geometry/ColorGradient.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/vec3.hpp>

#include <vector>

namespace platform {
class LineRenderer;
}

/// Paints the colours of a zoning set (or of the sky) from one height to another on the line
/// renderer of its object: the line runs vertically and is far wider than any view, so it fills
/// the background wherever the camera goes sideways.
class BackgroundLine : public platform::Component {
 public:
  void Awake() override;
  void DescribeFields(platform::FieldList& fields) override;

  /// Colour i at time i / (n − 1) (one colour: at 0 and 1), alpha keys from the colours' alpha
  /// at the same times, and the line's points spread evenly from `from` to `to`. No colours is
  /// a content error: logged, and the line keeps what it had.
  void SetupGradient(const std::vector<platform::Color>& colors, glm::vec3 from, glm::vec3 to);
  /// The keys the last SetupGradient made.
  static platform::ColorGradient GradientOf(const std::vector<platform::Color>& colors);

  platform::LineRenderer* Line();

  /// Points of the line, at least 2 (a line with fewer gets 2).
  int m_PointCount = 2;
  std::vector<platform::GradientKey> m_NewGradientColors;
  std::vector<platform::GradientAlphaKey> m_NewGradientAlpha;
  std::vector<glm::vec3> m_LinePositions;
  platform::ColorGradient m_LineGradient;
  /// Where the level's start and top lie along the gradient (kept for the debug overlay).
  float m_BotGradientPos = 0.0f;
  float m_TopGradientPos = 1.0f;

 private:
  platform::Ref<platform::LineRenderer> m_Renderer;
};
