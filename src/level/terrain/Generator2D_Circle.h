/// @file Generator2D_Circle: a round terrain piece, a pie slice or a full ring with a noisy rim.
#pragma once

#include "level/terrain/Generator2D.h"

#include <glm/vec2.hpp>

#include <vector>

/// A sector of half-angle m_Range (degrees from +x; 180 or more is a whole disc) whose rim
/// wanders inside the band [m_Radius - m_Margin, m_Radius]; a slice closes through the centre.
class Generator2D_Circle : public Generator2D {
 public:
  /// A remainder of the range over the spacing within this (degrees) of 0 or of the spacing is
  /// a whole number of steps: the last step already lies on the end.
  static constexpr float c_EndEpsilon = 1e-3f;

  void DescribeFields(platform::FieldList& fields) override;

  /// (2 rho, 2 rho) with rho the band's outer radius; also stored in m_Size.
  glm::vec2 GetSize() override;
  /// Sets m_Radius so that GetSize gives (s, s), s the larger of the two.
  void SetSize(glm::vec2 size) override;
  void Generate() override;

  /// The closed outline (relative to the centre) the circle's settings give now, drawing its
  /// noise from platform::Random; Generate hands it to AddShape.
  std::vector<glm::vec2> BuildOutline() const;

  float m_Radius = 1.0f;
  float m_Margin = 0.0f;
  /// Half-angle of the sector, degrees.
  float m_Range = 180.0f;
  int m_SlopeSwitchProba = 5;
  glm::vec2 m_MinMaxSlope{0.5f, 1.0f};
  /// Angle between rim points, degrees; must be above 0.
  float m_PointOffset = 1.0f;
};
