/// @file Generator2D: the base of the terrain generators that turn a size and noise settings
/// into spline shapes with colliders, and extrude them in the 3D look.
#pragma once

#include "platform/render/components/SplineShapeProfile.h"
#include "platform/render/geometry/Mesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/RoutineHandle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace platform {
class MeshRenderer;
class SplineShape;
}  // namespace platform

/// A terrain piece made at run time: subclasses build a closed outline from their settings and
/// hand it to AddShape, which makes a child "Shape_<n>" holding a SplineShape (drawn on the
/// "Terrain" layer with m_SpriteShape's look) and a PolygonCollider2D baked from it; a lethal
/// generator's shapes become triggers carrying a LethalObstacle. In the A/B 3D mode each shape is
/// also extruded into a solid mesh one frame after it is made.
class Generator2D : public platform::Component {
 public:
  /// Where the generator's own position lies on the shape's bounding box.
  enum Pivot {
    UPPER_LEFT = 0,
    UPPER_CENTER = 1,
    UPPER_RIGHT = 2,
    MIDDLE_LEFT = 3,
    MIDDLE_CENTER = 4,
    MIDDLE_RIGHT = 5,
    LOWER_LEFT = 6,
    LOWER_CENTER = 7,
    LOWER_RIGHT = 8,
  };

  /// One part of the extruded mesh as it is built: vertices, texture coordinates and triangles.
  struct MeshInfo {
    platform::Mesh m_Mesh;
    std::vector<glm::vec3> m_Verts;
    std::vector<glm::vec2> m_UVs;
    std::vector<int> m_Tris;

    void Clear();
  };

  /// Outline points per curved spline segment, drawn and collided.
  static constexpr int c_SplineDetail = 16;
  static constexpr int c_ColliderDetail = 16;
  /// Collider points that move the outline less than this are dropped (world units).
  static constexpr float c_ColliderTolerance = 0.01f;
  /// Consecutive extrusion points within this squared distance (0.001 units) are one vertex.
  static constexpr float c_MeshWeldSqrDistance = 1.0000001e-6f;

  void Awake() override;
  void OnEnable() override;
  void DescribeFields(platform::FieldList& fields) override;

  /// The base size (width, height) of the shape.
  virtual glm::vec2 GetSize();
  virtual void SetSize(glm::vec2 size);
  /// Rebuilds the generator's shapes: the base removes them all and queues the mesh step;
  /// subclasses call it first, then build their outline and call AddShape.
  virtual void Generate();

  /// The generator's position plus the pivot offset: the shape's centre in the world.
  glm::vec3 GetCenter();
  /// Recomputes and returns m_PivotOffset.
  glm::vec2 GetPivot();
  /// Recomputes m_PivotOffset from m_PivotPoint and GetSize(); an unknown anchor leaves it.
  void CalculatePivot();

  /// Collects every SplineShape under the generator into m_SpriteShapeControllers and gives each
  /// m_SpriteShape (with `onlyIfEmpty`, only those without a profile); queues the mesh step when
  /// there is any.
  void ApplySpriteshapeToShapes(bool onlyIfEmpty);
  /// Makes one shape from a closed outline (points relative to the shape's centre) at `pos`.
  void AddShape(glm::vec2 pos, std::span<const glm::vec2> points);

  /// Builds the extruded mesh of one outline (either winding) into m_GeneratedMeshes (front face
  /// at z = 0 fanned from m_PivotOffset, sides, back face at z = depth) and merges them into
  /// m_NewMesh, back face first so that painting in order shows the front. Points within 0.001
  /// of the one before are one vertex. The lists are reused between calls.
  const platform::Mesh& GenerateMesh(std::span<const glm::vec2> points, float depth);
  /// Extrudes every shape now (the 3D mode's step, without its frame waits): destroys earlier
  /// meshes and gives each shape a mesh of its own under it.
  void BuildDepthMeshes(float depth);

  glm::vec2 m_Size{1.0f, 1.0f};
  std::shared_ptr<platform::SplineShapeProfile> m_SpriteShape;
  bool m_HasSmoothness = true;
  float m_Smoothness = 0.5f;
  bool m_IsLethal = false;
  int m_PivotPoint = MIDDLE_CENTER;
  glm::vec2 m_PivotOffset{0.0f};

  /// Found at run time: the spline shapes under the generator.
  std::vector<platform::Ref<platform::SplineShape>> m_SpriteShapeControllers;
  /// The extruded meshes made for the shapes.
  std::vector<platform::Ref<platform::MeshRenderer>> m_Meshes;
  /// Front face, sides, back face.
  std::array<MeshInfo, 3> m_GeneratedMeshes;
  /// The merged extruded mesh of the last GenerateMesh.
  platform::Mesh m_NewMesh;

 protected:
  /// Waits a frame, then extrudes the shapes when the 3D mode is active.
  void QueueMeshStep();

 private:
  platform::Routine DelayedMeshStep();
  platform::Routine GenerateDepthMeshes(float depth);
  void DestroyDepthMeshes();
  void ExtrudeShapes(float depth);

  platform::RoutineHandle m_MeshStep;
  /// A mesh step asked for while switched off: it starts when the generator is enabled.
  bool m_MeshStepPending = false;
};
