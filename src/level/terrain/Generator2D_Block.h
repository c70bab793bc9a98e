/// @file Generator2D_Block: a rectangular terrain block with noisy sides.
#pragma once

#include "level/terrain/Generator2D.h"
#include "platform/scene/FieldTraits.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <utility>
#include <vector>

/// A block of m_Size whose sides marked in m_Modifiers wander inside a band of their margin's
/// thickness (a random slope that reverses now and then and calms down near the side's end);
/// the other sides stay straight. The outline runs top, right, bottom, left from the upper-left
/// corner.
class Generator2D_Block : public Generator2D {
 public:
  /// Which sides get noise (flags).
  enum Modifiers : std::int32_t {
    None = 0,
    Top = 1,
    Bottom = 2,
    Left = 4,
    Right = 8,
  };

  void DescribeFields(platform::FieldList& fields) override;

  /// (max(w, w - L - R), max(h, h - T - B)).
  glm::vec2 GetSize() override;
  void Generate() override;

  /// The closed outline (relative to the centre) the block's settings give now, drawing its
  /// noise from platform::Random; Generate hands it to AddShape.
  std::vector<glm::vec2> BuildOutline() const;

  std::int32_t m_Modifiers = None;
  /// Band thickness of each side: x left, y right, z top, w bottom.
  glm::vec4 m_Margin{0.0f};
  int m_SlopeSwitchProba = 5;
  glm::vec2 m_MinMaxSlope{0.5f, 1.0f};
  /// Spacing of the noise points along a side, world units; must be above 0.
  float m_PointOffset = 1.0f;
};
