/// @file SplineShapeProfile: the look of a spline shape (fill and edge), shared as a data asset.
#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/math/Color.h"

#include <glm/vec2.hpp>

#include <string>

namespace platform {

class SplineShape;

/// The look of a terrain piece, authored once under `assets/` (type "SplineShapeProfile") and
/// shared by every shape given it: a fill picture tiled in world space with its colour, and an
/// edge strip along the outline with its own picture, colour and tile length. The fields are the
/// SplineShape's own look fields; SplineShape::SetProfile copies them over.
class SplineShapeProfile : public DataAsset {
 public:
  void DescribeFields(FieldList& fields) override;
  /// Clamps what would draw nothing or divide by zero (logged naming the file).
  void OnValidate() override;

  /// Writes this look into the shape's own fields (it does not bake or redraw by itself).
  void ApplyTo(SplineShape& shape) const;

  /// Picture name in the texture library.
  std::string m_FillTexture = "white";
  Color m_FillColor{0.46f, 0.72f, 0.42f, 1.0f};
  /// World units per repeat of the fill picture along x and y.
  glm::vec2 m_FillTextureScale{2.0f, 2.0f};

  /// Zero: no edge.
  float m_EdgeWidth = 0.25f;
  std::string m_EdgeTexture = "white";
  Color m_EdgeColor{0.30f, 0.52f, 0.30f, 1.0f};
  /// World units per repeat of the edge picture along the outline.
  float m_EdgeTileLength = 1.0f;
};

/// Registers SplineShapeProfile with the asset registry (safe to call more than once).
void RegisterSplineShapeProfile();

}  // namespace platform
