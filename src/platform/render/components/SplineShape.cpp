/// @file Spline shape baking and drawing.
#include "platform/render/components/SplineShape.h"

#include "platform/assets/AssetField.h"
#include "platform/log/Log.h"
#include "platform/math/Geometry.h"
#include "platform/render/components/ColliderOutline.h"
#include "platform/render/components/RenderFields.h"
#include "platform/render/components/SplineShapeProfile.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace platform {

// Turns a closed curve through control points into a filled shape with a textured edge and, if
// wanted, an outline for the object's collider. Bake does the costly work in local space: it
// corrects the settings, applies the profile, tessellates the curve, triangulates the fill and
// hands over the collider outline. Submit then only places the baked result in the world for each
// camera, so moving the object needs no new bake. Changes to the points or the detail settings
// show only after another Bake.
REGISTER_COMPONENT(SplineShape);

namespace {

/// Enough for smooth terrain at phone size; more only costs vertices.
constexpr int c_MaxSubdivisions = 64;

}  // namespace

void SplineShape::DescribeFields(FieldList& fields) {
  Renderer::DescribeFields(fields);
  fields.Add("m_ControlPoints", m_ControlPoints);
  fields.Add("m_Subdivisions", m_Subdivisions);
  fields.Add("m_ColliderDetail", m_ColliderDetail);
  fields.Add("m_ColliderTolerance", m_ColliderTolerance);
  fields.Add("m_Profile", m_Profile);
  fields.Add("m_FillTexture", m_FillTexture);
  fields.Add("m_FillColor", m_FillColor);
  fields.Add("m_FillTextureScale", m_FillTextureScale);
  fields.Add("m_FillTextureOffset", m_FillTextureOffset);
  fields.Add("m_EdgeWidth", m_EdgeWidth);
  fields.Add("m_EdgeTexture", m_EdgeTexture);
  fields.Add("m_EdgeColor", m_EdgeColor);
  fields.Add("m_EdgeTileLength", m_EdgeTileLength);
  fields.Add("m_Blend", m_Blend);
  fields.Add("m_UpdateCollider", m_UpdateCollider);
}

void SplineShape::Awake() {
  Bake();
}

void SplineShape::Start() {
  // A collider added after the last bake (in the same frame) gets the outline too.
  if (m_UpdateCollider && !m_ColliderHanded && !m_ColliderOutline.empty())
    m_ColliderHanded = HandOutlineToCollider(gameObject(), m_ColliderOutline);
}

void SplineShape::OnValidate() {
  Bake();
}

void SplineShape::SetControlPoints(std::vector<SplinePoint> points) {
  m_ControlPoints = std::move(points);
  Bake();
}

// A null profile leaves the fields as the last one set them, since nothing undoes ApplyTo. Bake
// applies the profile again, so whatever it writes replaces values set by hand in the meantime.
void SplineShape::SetProfile(std::shared_ptr<SplineShapeProfile> profile) {
  m_Profile = std::move(profile);
  if (m_Profile != nullptr) m_Profile->ApplyTo(*this);
}

void SplineShape::Bake() {
  const std::string context = gameObject().GetName() + " [SplineShape]";
  if (m_Subdivisions < 1 || m_Subdivisions > c_MaxSubdivisions) {
    Log::Warning("{}: m_Subdivisions {} is outside 1..{}; using {}", context, m_Subdivisions,
                 c_MaxSubdivisions, std::clamp(m_Subdivisions, 1, c_MaxSubdivisions));
    // The corrected value is written back to the field, so the next bake does not warn again.
    m_Subdivisions = std::clamp(m_Subdivisions, 1, c_MaxSubdivisions);
  }
  if (m_ColliderDetail < 0 || m_ColliderDetail > c_MaxSubdivisions) {
    Log::Warning("{}: m_ColliderDetail {} is outside 0..{}; using {}", context, m_ColliderDetail,
                 c_MaxSubdivisions, std::clamp(m_ColliderDetail, 0, c_MaxSubdivisions));
    m_ColliderDetail = std::clamp(m_ColliderDetail, 0, c_MaxSubdivisions);
  }
  // Written as a negation so that NaN, which fails every comparison, is also replaced by 0.
  if (!(m_ColliderTolerance >= 0.0f)) {
    Log::Warning("{}: m_ColliderTolerance {} is negative; using 0", context, m_ColliderTolerance);
    m_ColliderTolerance = 0.0f;
  }
  if (m_Profile != nullptr) m_Profile->ApplyTo(*this);
  // Old results are emptied before the point count is checked, so a shape reduced to fewer than 3
  // points stops being drawn.
  m_Outline.clear();
  m_ColliderOutline.clear();
  m_ColliderHanded = false;
  m_Fill = {};
  // An empty list is accepted silently as a shape not filled in yet; one or two points get a
  // warning.
  if (m_ControlPoints.size() < 3) {
    if (!m_ControlPoints.empty())
      Log::Warning("{}: m_ControlPoints needs at least 3 points; nothing is drawn", context);
    return;
  }
  const SplineCurve curve(m_ControlPoints);
  m_Outline = curve.Tessellate(m_Subdivisions);
  m_Fill = TriangulateFill(m_Outline, context + ": m_ControlPoints");
  // A collider detail of 0 means the drawn detail. With m_Subdivisions 8 and detail 0 the drawn
  // outline is copied; with detail 4 the curve is tessellated a second time, more coarsely.
  const int colliderDetail = m_ColliderDetail > 0 ? m_ColliderDetail : m_Subdivisions;
  m_ColliderOutline = colliderDetail == m_Subdivisions ? m_Outline : curve.Tessellate(colliderDetail);
  // Only the collider's outline is simplified; the drawn one keeps its points.
  if (m_ColliderTolerance > 0.0f)
    m_ColliderOutline = Geometry::SimplifyOutline(m_ColliderOutline, m_ColliderTolerance);
  // Stays false when the outline was not handed over, which lets Start try once more.
  m_ColliderHanded = m_UpdateCollider && HandOutlineToCollider(gameObject(), m_ColliderOutline);
}

void SplineShape::Submit(RenderContext& context) {
  if (m_Outline.size() < 3) return;
  // Fill and edge share one key, taken at the object's position, so they sort as one thing against
  // other renderers. The edge is added second to paint over the fill.
  const SortKey key = context.KeyFor(*this, transform().position());
  SubmitFill(context, key);
  SubmitEdge(context, key);
}

void SplineShape::SubmitFill(RenderContext& context, const SortKey& key) {
  if (m_Fill.Empty() || m_FillColor.a <= 0.0f) return;
  FillPaint paint;
  paint.color = PackPremultiplied({m_FillColor.r, m_FillColor.g, m_FillColor.b, m_FillColor.a});
  paint.textureScale = m_FillTextureScale;
  paint.textureOffset = m_FillTextureOffset;
  // The baked fill is moved to world space into a reused buffer; its indices do not depend on the
  // placement and are used as baked.
  PlaceFill(m_Fill, transform().localToWorldMatrix(), paint, m_FillVertices);
  DrawState state;
  state.texture = context.textures.Get(m_FillTexture).handle;
  state.blend = m_Blend;
  // Comes after the texture is set, because a picture named by the material is meant to replace
  // m_FillTexture.
  ApplyMaterial(context, state);
  context.batch.AddTriangles(key, state, m_FillVertices, m_Fill.indices);
}

void SplineShape::SubmitEdge(RenderContext& context, const SortKey& key) {
  if (m_EdgeWidth <= 0.0f || m_EdgeColor.a <= 0.0f) return;
  const glm::mat4& toWorld = transform().localToWorldMatrix();
  m_EdgePoints.clear();
  // Points go to world space before the line is built, so the edge width is in world units: at 0.5
  // it stays 0.5 on an object scaled by 2.
  for (const glm::vec2& p : m_Outline)
    m_EdgePoints.push_back(glm::vec3(toWorld * glm::vec4(p, 0, 1)));
  LineStyle style;
  style.width = m_EdgeWidth;
  style.colors = ColorGradient::TwoColors(m_EdgeColor, m_EdgeColor);
  // Joins the last outline point back to the first, closing the edge around the shape.
  style.loop = true;
  style.textureMode = LineTextureMode::TILE;
  style.tileLength = m_EdgeTileLength;
  BuildLine(m_EdgePoints, style, m_EdgeMesh);
  if (m_EdgeMesh.indices.empty()) return;
  DrawState state;
  state.texture = context.textures.Get(m_EdgeTexture).handle;
  state.blend = m_Blend;
  context.batch.AddTriangles(key, state, m_EdgeMesh.vertices, m_EdgeMesh.indices);
}

}  // namespace platform
