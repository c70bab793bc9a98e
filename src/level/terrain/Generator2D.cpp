/// @file Terrain generator base: pivots, shapes from outlines, and the 3D extrusion.
#include "level/terrain/Generator2D.h"

#include "core/abtests/ABTestManager.h"
#include "platform/assets/AssetField.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/physics/colliders/PolygonCollider2D.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/render/components/SplineShape.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Routine.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string>

namespace {

/// The registered name of the hazard a lethal shape carries: it lives in a folder above this
/// one, so it is added by name.
constexpr const char* c_LethalTypeName = "LethalObstacle";
constexpr const char* c_TerrainSortingLayer = "Terrain";
/// How dark the extruded sides are against the faces.
constexpr float c_SideShade = 0.72f;

/// Normalised, or zero for a vector of length 1e-5 or less.
glm::vec2 TangentDirection(glm::vec2 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec2(0.0f);
}

// The z part of the 3D cross product: positive when b lies counter-clockwise of a, so (1, 0) and
// (0, 1) give 1, and swapped they give -1.
float PlanarCross(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

}  // namespace

// Empties the working arrays only. m_Mesh keeps its old content until GenerateMesh assigns it
// anew.
void Generator2D::MeshInfo::Clear() {
  m_Verts.clear();
  m_UVs.clear();
  m_Tris.clear();
}

void Generator2D::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Size", m_Size);
  fields.Add("m_SpriteShape", m_SpriteShape);
  fields.Add("m_HasSmoothness", m_HasSmoothness);
  fields.Add("m_Smoothness", m_Smoothness);
  fields.Add("m_IsLethal", m_IsLethal);
  fields.Add("m_PivotPoint", m_PivotPoint);
  fields.Add("m_PivotOffset", m_PivotOffset);
}

// Shapes already below this object that have a profile of their own keep it; only those without
// one take m_SpriteShape.
void Generator2D::Awake() {
  if (m_SpriteShape != nullptr) ApplySpriteshapeToShapes(true);
}

// Catches up on a mesh step that was asked for while this component was inactive and could not
// start its routine.
void Generator2D::OnEnable() {
  if (m_MeshStepPending) QueueMeshStep();
}

glm::vec2 Generator2D::GetSize() {
  return m_Size;
}

void Generator2D::SetSize(glm::vec2 size) {
  m_Size = size;
}

// Clears the way for new shapes but adds none itself. The mesh step queued at the end waits a
// frame, so shapes passed to AddShape right after this call are in the list by the time it
// extrudes them.
void Generator2D::Generate() {
  // Detached before they go, so the new shapes are counted and found without them.
  std::vector<platform::SceneObject*> old;
  // Collected first and detached afterwards, because detaching inside this loop would shift the
  // child indices and skip some. Children without a SplineShape are left alone.
  for (std::size_t i = 0; i < gameObject().ChildCount(); ++i) {
    platform::SceneObject& child = gameObject().GetChildAt(i);
    if (!child.IsDestroyed() && child.GetComponent<platform::SplineShape>() != nullptr)
      old.push_back(&child);
  }
  for (platform::SceneObject* child : old) {
    child->transform().SetParent(nullptr, true);
    platform::Destroy(*child);
  }
  m_SpriteShapeControllers.clear();
  m_Meshes.clear();
  QueueMeshStep();
}

// The offset is added along the world axes; the rotation and scale of the transform do not enter
// into it.
glm::vec3 Generator2D::GetCenter() {
  CalculatePivot();
  return transform().position() + glm::vec3(m_PivotOffset, 0.0f);
}

glm::vec2 Generator2D::GetPivot() {
  CalculatePivot();
  return m_PivotOffset;
}

// The offset leads from the pivot to the middle of the area: with size (4, 2), UPPER_LEFT gives
// (2, -1) and LOWER_RIGHT gives (-2, 1). A value outside the listed ones leaves the previous
// offset in place.
void Generator2D::CalculatePivot() {
  const glm::vec2 half = GetSize() * 0.5f;
  switch (m_PivotPoint) {
    case UPPER_LEFT: m_PivotOffset = {half.x, -half.y}; break;
    case UPPER_CENTER: m_PivotOffset = {0.0f, -half.y}; break;
    case UPPER_RIGHT: m_PivotOffset = {-half.x, -half.y}; break;
    case MIDDLE_LEFT: m_PivotOffset = {half.x, 0.0f}; break;
    case MIDDLE_CENTER: m_PivotOffset = {0.0f, 0.0f}; break;
    case MIDDLE_RIGHT: m_PivotOffset = {-half.x, 0.0f}; break;
    case LOWER_LEFT: m_PivotOffset = {half.x, half.y}; break;
    case LOWER_CENTER: m_PivotOffset = {0.0f, half.y}; break;
    case LOWER_RIGHT: m_PivotOffset = {-half.x, half.y}; break;
    default: break;
  }
}

// Rebuilds the shape list from the hierarchy, so it also picks up shapes that did not come from
// AddShape. With onlyIfEmpty false every live shape's profile is replaced.
void Generator2D::ApplySpriteshapeToShapes(bool onlyIfEmpty) {
  m_SpriteShapeControllers.clear();
  for (platform::SplineShape* shape :
       gameObject().GetComponentsInChildren<platform::SplineShape>(true)) {
    if (shape->IsDestroyed()) continue;
    m_SpriteShapeControllers.emplace_back(shape);
    if (!onlyIfEmpty || shape->m_Profile == nullptr) shape->SetProfile(m_SpriteShape);
  }
  if (!m_SpriteShapeControllers.empty()) QueueMeshStep();
}

// Adds one closed outline as a child object. `pos` is a world position, whose depth is taken from
// the generator, and `points` are relative to the middle of the area, since the pivot offset is
// added to each. The last point joins the first by itself. No mesh step is queued here: extrusion
// relies on one queued elsewhere, as Generate does.
void Generator2D::AddShape(glm::vec2 pos, std::span<const glm::vec2> points) {
  CalculatePivot();
  std::size_t children = 0;
  for (std::size_t i = 0; i < gameObject().ChildCount(); ++i) {
    if (!gameObject().GetChildAt(i).IsDestroyed()) ++children;
  }
  platform::SceneObject& object = *gameObject().CreateChild("Shape_" + std::to_string(children));
  // Built switched off: the collider joins the world once, with its final outline.
  object.SetActive(false);
  object.SetLayer(gameObject().GetLayer());
  platform::Transform& shapeTransform = object.transform();
  shapeTransform.SetPosition({pos.x, pos.y, transform().position().z});
  shapeTransform.SetRotation(transform().rotation());

  auto* shape = object.AddComponent<platform::SplineShape>();
  shape->m_SortingLayerName = c_TerrainSortingLayer;
  shape->m_Subdivisions = c_SplineDetail;
  shape->m_ColliderDetail = c_ColliderDetail;
  shape->m_ColliderTolerance = c_ColliderTolerance;
  shape->SetProfile(m_SpriteShape);

  const std::size_t n = points.size();
  std::vector<platform::SplinePoint> spline(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Neighbours wrap round the closed outline. Adding n before subtracting 1 keeps the unsigned
    // index from going below zero: for i = 0 and n = 4 it gives 3.
    const glm::vec2 previous = points[(i + n - 1) % n];
    const glm::vec2 next = points[(i + 1) % n];
    platform::SplinePoint& point = spline[i];
    point.position = points[i] + m_PivotOffset;
    point.mode = platform::SplineTangentMode::LINEAR;
    if (m_HasSmoothness) {
      point.mode = platform::SplineTangentMode::CONTINUOUS;
      // The handle runs parallel to the line between the two neighbours, at a quarter of its
      // length times the smoothness. Neighbours at (0, 0) and (4, 0) with smoothness 1 give
      // handles of (1, 0) and (-1, 0).
      point.rightTangent = 0.25f * m_Smoothness * (next - previous);
      point.leftTangent = -point.rightTangent;
    }
  }
  // Corners: a point where the outline turns by a right angle loses its handles, one on a
  // straight run keeps them.
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 a = TangentDirection(points[(i + 1) % n] - points[i]);
    const glm::vec2 b = TangentDirection(points[i] - points[(i + n - 1) % n]);
    // The absolute cosine of the turn scales the handles: 1 on a straight run, about 0.71 at 45
    // degrees, 0 at a right angle. A point that coincides with a neighbour has a zero direction,
    // so it loses its handles too.
    const float g = std::fabs(glm::dot(a, b));
    const glm::vec2 t = spline[i].rightTangent;
    spline[i].leftTangent = -g * t;
    spline[i].rightTangent = g * t;
  }

  auto* collider = object.AddComponent<platform::PolygonCollider2D>();
  if (m_IsLethal) {
    collider->SetTrigger(true);
    if (object.AddComponentByName(c_LethalTypeName) == nullptr) {
      platform::Log::Error("{}: m_IsLethal is set but no '{}' type is registered; the shape is "
                           "a harmless trigger",
                           gameObject().GetName(), c_LethalTypeName);
    }
  }
  // Switching on bakes the drawing once (Awake) and hands the collider its outline before the
  // collider joins the world.
  shape->m_ControlPoints = std::move(spline);
  object.SetActive(true);
  if (!object.activeInHierarchy()) shape->Bake();  // under a switched-off generator
  // ExtrudeShapes walks this list, so a shape left out of it would stay flat.
  m_SpriteShapeControllers.emplace_back(shape);
}

// Builds a slab from an outline: a triangle fan round m_PivotOffset at z = 0, another at z =
// depth, and a strip of quads between them. The fans fit only an outline whose whole edge can be
// seen from that centre. Four distinct corners give 5 + 8 + 5 = 18 vertices and 4 + 8 + 4 = 16
// triangles; fewer than two accepted points give no triangles. The returned mesh is a member that
// the next call overwrites, so callers must copy it.
const platform::Mesh& Generator2D::GenerateMesh(std::span<const glm::vec2> points, float depth) {
  for (MeshInfo& part : m_GeneratedMeshes) part.Clear();
  MeshInfo& front = m_GeneratedMeshes[0];
  MeshInfo& sides = m_GeneratedMeshes[1];
  MeshInfo& back = m_GeneratedMeshes[2];
  const glm::vec2 c = m_PivotOffset;
  const glm::vec3 middle(c, depth * 0.5f);
  front.m_Verts.push_back({c, 0.0f});
  // Texture coordinates start out as plain positions; ExtrudeShapes divides them by the tiling
  // afterwards.
  front.m_UVs.push_back(c);
  back.m_Verts.push_back({c, depth});
  back.m_UVs.push_back(c);

  // Which way the newest segment's triangles wind, so every face looks outwards.
  const auto faceIsCw = [](const std::vector<glm::vec3>& v) {
    // Tests the triangle of the fan centre and the two newest vertices, so it needs at least three
    // vertices; the loop calls it only from the second accepted point on.
    const std::size_t n = v.size();
    return PlanarCross(glm::vec2(v[n - 2] - v[0]), glm::vec2(v[n - 1] - v[0])) < 0.0f;
  };
  const auto sidesAreCw = [&](const std::vector<glm::vec3>& v) {
    const std::size_t n = v.size();
    // The last four side vertices are, in order, the previous point's front and back, then the new
    // point's front and back. The normal of three of them is compared with the direction to the
    // slab's middle: pointing away from it means this order already faces outwards.
    const glm::vec3 a = v[n - 1], b = v[n - 4], cc = v[n - 3];
    const glm::vec3 normal = glm::normalize(glm::cross(b - a, cc - a));
    return glm::dot(normal, middle - a) <= 0.0f;
  };
  const auto addFace = [](MeshInfo& face, bool cw) {
    const int n = static_cast<int>(face.m_Verts.size());
    if (cw) face.m_Tris.insert(face.m_Tris.end(), {0, n - 2, n - 1});
    else face.m_Tris.insert(face.m_Tris.end(), {0, n - 1, n - 2});
  };
  // These starting values are never used for a triangle: the loop sets all three before adding
  // any, and the closing step needs two accepted points.
  bool frontCw = false, backCw = true, sidesCw = false;
  std::size_t accepted = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const glm::vec2 p = points[i];
    if (i > 0) {
      const glm::vec2 d = p - points[i - 1];
      // Points almost on top of the one before would give slivers without a usable normal. The
      // comparison is with the preceding input point, even if that one was itself dropped.
      if (glm::dot(d, d) <= c_MeshWeldSqrDistance) continue;
    }
    front.m_Verts.push_back({p, 0.0f});
    front.m_UVs.push_back(p);
    sides.m_Verts.push_back({p, 0.0f});
    sides.m_UVs.push_back({p.x, 0.0f});
    sides.m_Verts.push_back({p, depth});
    sides.m_UVs.push_back({p.x, depth});
    back.m_Verts.push_back({p, depth});
    back.m_UVs.push_back(p);
    // The first accepted point has no segment behind it yet.
    if (accepted++ == 0) continue;
    frontCw = faceIsCw(front.m_Verts);
    // The back face is seen from the other side, so its winding test is inverted.
    backCw = !faceIsCw(back.m_Verts);
    sidesCw = sidesAreCw(sides.m_Verts);
    addFace(front, frontCw);
    addFace(back, backCw);
    const int n = static_cast<int>(sides.m_Verts.size());
    // Two triangles per quad. For the first segment n is 4, which gives 0, 1, 3 and 0, 3, 2, or
    // the same triangles reversed.
    if (sidesCw) sides.m_Tris.insert(sides.m_Tris.end(), {n - 4, n - 3, n - 1, n - 4, n - 1, n - 2});
    else sides.m_Tris.insert(sides.m_Tris.end(), {n - 4, n - 1, n - 3, n - 4, n - 2, n - 1});
  }
  if (accepted >= 2) {
    // Closing: from the last point back to the first, wound like the last segment.
    const auto closeFace = [](MeshInfo& face, bool cw) {
      const int n = static_cast<int>(face.m_Verts.size());
      // Index 0 is the fan centre, so the outline's first point is index 1.
      if (cw) face.m_Tris.insert(face.m_Tris.end(), {0, n - 1, 1});
      else face.m_Tris.insert(face.m_Tris.end(), {0, 1, n - 1});
    };
    closeFace(front, frontCw);
    closeFace(back, backCw);
    // The sides have no centre vertex: the first point's front and back are indices 0 and 1, and
    // the last point's are n - 2 and n - 1.
    const int n = static_cast<int>(sides.m_Verts.size());
    if (sidesCw) sides.m_Tris.insert(sides.m_Tris.end(), {n - 2, n - 1, 1, n - 2, 1, 0});
    else sides.m_Tris.insert(sides.m_Tris.end(), {n - 2, 1, n - 1, n - 2, 0, 1});
  }
  for (MeshInfo& part : m_GeneratedMeshes) {
    part.m_Mesh.vertices.assign(part.m_Verts.begin(), part.m_Verts.end());
    part.m_Mesh.uv.assign(part.m_UVs.begin(), part.m_UVs.end());
    part.m_Mesh.triangles.assign(part.m_Tris.begin(), part.m_Tris.end());
  }
  // Merged back face first, then sides, then front: the world is painted in order without a
  // depth buffer, and a camera in front (at negative z) then sees the nearest faces last.
  m_NewMesh.vertices.clear();
  m_NewMesh.uv.clear();
  m_NewMesh.colors.clear();
  m_NewMesh.triangles.clear();
  for (const MeshInfo* part : {&back, &sides, &front}) {
    // Each part's indices count from its own first vertex and must be shifted by what is already
    // merged. For four corners the sides start at 5 and the front at 13.
    const int base = static_cast<int>(m_NewMesh.vertices.size());
    m_NewMesh.vertices.insert(m_NewMesh.vertices.end(), part->m_Verts.begin(), part->m_Verts.end());
    m_NewMesh.uv.insert(m_NewMesh.uv.end(), part->m_UVs.begin(), part->m_UVs.end());
    for (int index : part->m_Tris) m_NewMesh.triangles.push_back(base + index);
  }
  return m_NewMesh;
}

// Does nothing outside 3D mode. An inactive component only notes the request for OnEnable; an
// active one restarts the routine, so several requests in one frame end in a single extrusion.
void Generator2D::QueueMeshStep() {
  if (!ABTestManager::s_3DMode()) return;
  if (!isActiveAndEnabled()) {
    m_MeshStepPending = true;
    return;
  }
  m_MeshStepPending = false;
  StopRoutine(m_MeshStep);
  m_MeshStep = StartRoutine(DelayedMeshStep());
}

platform::Routine Generator2D::DelayedMeshStep() {
  // Waiting a frame lets the rest of the current frame add its shapes first. The mode is read
  // after the wait, so a switch to flat in the meantime stops the step.
  co_await platform::NextFrame();
  const ABTest3DValues mode = ABTestManager::s_3DMode();
  if (!mode) co_return;
  if (!m_Meshes.empty()) {
    DestroyDepthMeshes();
    // The old mesh objects get a frame to go before ExtrudeShapes searches the shapes for a
    // renderer to reuse.
    co_await platform::NextFrame();
  }
  ExtrudeShapes(mode.m_PlatformsDepth);
}

// Rebuilds at once with the given depth, without the frame waits of the queued step and without
// checking that 3D mode is on.
void Generator2D::BuildDepthMeshes(float depth) {
  DestroyDepthMeshes();
  ExtrudeShapes(depth);
}

void Generator2D::DestroyDepthMeshes() {
  for (auto it = m_Meshes.rbegin(); it != m_Meshes.rend(); ++it) {
    // Destroys the whole object that holds the renderer, not just the component. A reference whose
    // renderer is already gone is skipped.
    if (platform::MeshRenderer* mesh = it->Get()) platform::Destroy(mesh->gameObject());
  }
  m_Meshes.clear();
}

// Gives each listed shape a mesh and turns its flat drawing off. It appends to m_Meshes, so both
// callers empty that list beforehand. Only the material and the z offset come from the mode here;
// the depth is the caller's.
void Generator2D::ExtrudeShapes(float depth) {
  const ABTest3DValues mode = ABTestManager::s_3DMode();
  std::shared_ptr<platform::Material> material;
  if (!mode.m_PlatformsMat.empty())
    material = platform::Resources::Load<platform::Material>(mode.m_PlatformsMat);
  for (const platform::Ref<platform::SplineShape>& ref : m_SpriteShapeControllers) {
    platform::SplineShape* shape = ref.Get();
    if (shape == nullptr) continue;
    platform::SceneObject& shapeObject = shape->gameObject();
    // A renderer already below the shape is reused, so a second pass does not stack another mesh
    // on it.
    platform::MeshRenderer* mesh = shapeObject.GetComponentInChildren<platform::MeshRenderer>(true);
    if (mesh == nullptr || mesh->IsDestroyed()) {
      platform::SceneObject& holder = *shapeObject.CreateChild(shapeObject.GetName());
      mesh = holder.AddComponent<platform::MeshRenderer>();
    }
    m_Meshes.emplace_back(mesh);
    mesh->m_SortingLayerName = shape->m_SortingLayerName;
    mesh->m_Texture = shape->m_FillTexture;
    mesh->m_Color = shape->m_FillColor;
    if (material != nullptr) {
      mesh->SetSharedMaterial(material);
      mesh->material().SetTexture("_EmissionMap", shape->m_FillTexture);
    }
    platform::Transform& meshTransform = mesh->transform();
    // glm takes w first, so this is the identity rotation: the mesh follows the shape's own
    // placement, apart from the z offset.
    meshTransform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    meshTransform.SetLocalPosition({0.0f, 0.0f, mode.m_PlatformsZOffset});
    meshTransform.SetLocalScale(glm::vec3(1.0f));
    platform::Mesh& built = mesh->m_Mesh;
    // Copied out of the generator's shared buffer, which the next shape's pass refills. The baked
    // outline is used, so smoothed edges are followed rather than the raw control points.
    built = GenerateMesh(shape->BakedColliderOutline(), depth);
    // The look's tiling, as the flat drawing has it, and sides in shade so the depth reads.
    const glm::vec2 tiling = glm::max(glm::abs(shape->m_FillTextureScale), glm::vec2(1e-3f));
    // With a tiling of 2, a coordinate of 6 becomes 3. The tiling was made positive and held to at
    // least 0.001, so a scale of zero cannot divide by zero.
    for (glm::vec2& uv : built.uv) uv /= tiling;
    // The part sizes still describe this shape, since GenerateMesh has not run again since.
    const std::size_t backCount = m_GeneratedMeshes[2].m_Verts.size();
    const std::size_t sideCount = m_GeneratedMeshes[1].m_Verts.size();
    built.colors.assign(built.vertices.size(), platform::Color::White());
    // The merged order is back, sides, front, so the sides begin right after the back vertices:
    // indices 5 to 12 for four corners. The faces stay white.
    for (std::size_t i = backCount; i < backCount + sideCount; ++i)
      built.colors[i] = platform::Color(c_SideShade, c_SideShade, c_SideShade, 1.0f);
    // The extruded mesh now draws in its place; left on, the flat shape would be painted as well.
    shape->SetEnabled(false);
  }
}
