/// @file The spline shape: a closed curve filled with a tiling picture and edged with a strip.
#pragma once

#include "platform/math/Color.h"
#include "platform/render/components/Renderer.h"
#include "platform/render/geometry/LineGeometry.h"
#include "platform/render/geometry/ShapeFill.h"
#include "platform/render/geometry/SplineCurve.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace platform {

class SplineShapeProfile;

/// Terrain and level pieces: a closed spline of control points (cubic Bézier segments, handles
/// per point; see SplineTangentMode) in the object's space, tessellated into an outline that is
/// filled (a picture tiled in world space) and edged (a strip centred on the outline, by default
/// a darker shade of the fill). Baking turns the control points into the outline and the fill's
/// triangles, and hands the outline to a PolygonCollider2D on the same object, if there is one.
/// Baking happens at creation, after fields are loaded, and on SetControlPoints; call Bake()
/// after changing the public fields that shape the outline from code. A profile (m_Profile, a
/// shared SplineShapeProfile) gives the look instead of the shape's own look fields.
class SplineShape : public Renderer {
 public:
  void Awake() override;
  void Start() override;
  void OnValidate() override;
  void DescribeFields(FieldList& fields) override;
  void Submit(RenderContext& context) override;

  void SetControlPoints(std::vector<SplinePoint> points);
  /// Takes the profile's look into the look fields (null keeps the shape's own).
  void SetProfile(std::shared_ptr<SplineShapeProfile> profile);
  const std::vector<SplinePoint>& controlPoints() const { return m_ControlPoints; }
  /// Tessellates, triangulates and updates the collider.
  void Bake();
  /// The outline of the last bake, in the object's space: what is drawn.
  const std::vector<glm::vec2>& BakedOutline() const { return m_Outline; }
  /// The collider's outline of the last bake (tessellated at m_ColliderDetail, simplified by
  /// m_ColliderTolerance), in the object's space: what the collider got.
  const std::vector<glm::vec2>& BakedColliderOutline() const { return m_ColliderOutline; }
  /// The fill of the last bake (empty when the outline has no area or crosses itself).
  const ShapeFill& BakedFill() const { return m_Fill; }

  std::vector<SplinePoint> m_ControlPoints;
  /// Outline points per curved segment (straight segments take one): the spline detail.
  int m_Subdivisions = 12;
  /// Collider outline points per curved segment; 0 takes m_Subdivisions.
  int m_ColliderDetail = 0;
  /// Collider points that move its outline by less than this (world units) are dropped; 0 keeps
  /// every point.
  float m_ColliderTolerance = 0.0f;
  /// The look; when set, its fields replace the look fields below at every bake.
  std::shared_ptr<SplineShapeProfile> m_Profile;

  std::string m_FillTexture = "white";
  Color m_FillColor{0.46f, 0.72f, 0.42f, 1.0f};
  /// World units per repeat of the fill picture.
  glm::vec2 m_FillTextureScale{2.0f, 2.0f};
  glm::vec2 m_FillTextureOffset{0.0f};

  /// Zero: no edge.
  float m_EdgeWidth = 0.25f;
  std::string m_EdgeTexture = "white";
  Color m_EdgeColor{0.30f, 0.52f, 0.30f, 1.0f};
  /// World units per repeat of the edge picture along the outline.
  float m_EdgeTileLength = 1.0f;

  BlendMode m_Blend = BlendMode::ALPHA;
  /// Off: a collider on the object keeps its own points.
  bool m_UpdateCollider = true;

 private:
  void SubmitFill(RenderContext& context, const SortKey& key);
  void SubmitEdge(RenderContext& context, const SortKey& key);

  std::vector<glm::vec2> m_Outline;
  std::vector<glm::vec2> m_ColliderOutline;
  /// A collider took the last bake's outline (Start need not hand it again).
  bool m_ColliderHanded = false;
  ShapeFill m_Fill;
  std::vector<Vertex> m_FillVertices;
  std::vector<glm::vec3> m_EdgePoints;
  LineMesh m_EdgeMesh;
};

}  // namespace platform
