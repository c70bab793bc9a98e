/// @file Spline shape looks.
#include "platform/render/components/SplineShapeProfile.h"

#include "platform/assets/AssetRegistry.h"
#include "platform/log/Log.h"
#include "platform/render/components/SplineShape.h"
#include "platform/scene/ColorField.h"
#include "platform/scene/FieldList.h"

#include <cmath>

namespace platform {

// Holds the fill and edge look that several shapes can share, repairs values that would break
// tiling, and copies the result into a shape. OnValidate writes its corrections back into the
// profile, so a later ApplyTo passes on usable numbers. ApplyTo is a one-time copy: changing the
// profile afterwards leaves a shape as it was until ApplyTo runs again.
REGISTER_DATA_ASSET(SplineShapeProfile);

namespace {

/// Below this a fill repeats so often it reads as noise, and zero divides.
constexpr float c_MinTextureScale = 0.01f;

}  // namespace

void RegisterSplineShapeProfile() {
  // The name is looked up first, so a repeated call does not register the type twice.
  if (!AssetRegistry::IsRegistered("SplineShapeProfile"))
    AssetRegistry::Register<SplineShapeProfile>("SplineShapeProfile");
}

void SplineShapeProfile::DescribeFields(FieldList& fields) {
  fields.Add("m_FillTexture", m_FillTexture);
  fields.Add("m_FillColor", m_FillColor);
  fields.Add("m_FillTextureScale", m_FillTextureScale);
  fields.Add("m_EdgeWidth", m_EdgeWidth);
  fields.Add("m_EdgeTexture", m_EdgeTexture);
  fields.Add("m_EdgeColor", m_EdgeColor);
  fields.Add("m_EdgeTileLength", m_EdgeTileLength);
}

void SplineShapeProfile::OnValidate() {
  for (int axis = 0; axis < 2; ++axis) {
    // The negated comparison also catches NaN, which fails every ordering test. The absolute value
    // lets negative scales through: -2 stays, while 0.005 becomes 1.
    if (!(std::fabs(m_FillTextureScale[axis]) >= c_MinTextureScale)) {
      Log::Warning("{}: m_FillTextureScale {} is too small to tile; using 1", GetPath(),
                   m_FillTextureScale[axis]);
      m_FillTextureScale[axis] = 1.0f;
    }
  }
  if (!(m_EdgeWidth >= 0.0f)) {
    Log::Warning("{}: m_EdgeWidth {} is negative; no edge", GetPath(), m_EdgeWidth);
    m_EdgeWidth = 0.0f;
  }
  if (!(m_EdgeTileLength > 0.0f)) {
    Log::Warning("{}: m_EdgeTileLength {} must be above 0; using 1", GetPath(), m_EdgeTileLength);
    m_EdgeTileLength = 1.0f;
  }
}

// The shape's m_FillTextureOffset and m_Blend are not part of the look and keep their values.
void SplineShapeProfile::ApplyTo(SplineShape& shape) const {
  shape.m_FillTexture = m_FillTexture;
  shape.m_FillColor = m_FillColor;
  shape.m_FillTextureScale = m_FillTextureScale;
  shape.m_EdgeWidth = m_EdgeWidth;
  shape.m_EdgeTexture = m_EdgeTexture;
  shape.m_EdgeColor = m_EdgeColor;
  shape.m_EdgeTileLength = m_EdgeTileLength;
}

}  // namespace platform
