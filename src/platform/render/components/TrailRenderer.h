/// @file The trail renderer: a ribbon left behind a moving object, fading with age.
#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/render/components/Renderer.h"
#include "platform/render/geometry/ColorGradient.h"
#include "platform/render/geometry/LineGeometry.h"

#include <glm/vec3.hpp>

#include <deque>
#include <string>
#include <vector>

namespace platform {

/// Records its object's world position over game time and draws the recorded points, oldest to
/// the object itself, as one line. A point is kept once the object has moved m_MinVertexDistance
/// from the last one, and dropped m_Time seconds after it was recorded. Width and colour are read
/// by a point's age (0 at the object, 1 when it expires).
class TrailRenderer : public Renderer {
 public:
  void LateUpdate() override;
  void DescribeFields(FieldList& fields) override;
  void Submit(RenderContext& context) override;

  /// Forgets every recorded point (a teleport should not draw a streak across the screen).
  void Clear();
  /// Drops the points older than m_Time at game time `now` and, while emitting, records the
  /// object's position if it moved far enough. Runs after each frame's updates.
  void Record(float now);
  /// Recorded points, oldest first (the object's current place is not one of them).
  int positionCount() const { return static_cast<int>(m_Points.size()); }
  glm::vec3 GetPosition(int index) const;

  /// Seconds a point lives.
  float m_Time = 1.0f;
  float m_MinVertexDistance = 0.1f;
  /// While off, nothing new is recorded and the trail shrinks away behind the object.
  bool m_Emitting = true;
  float m_Width = 0.2f;
  /// Width multiplier over age (0..1); empty means 1.
  AnimationCurve m_WidthCurve;
  /// Colour over age; empty: white fading to clear.
  std::vector<GradientKey> m_ColorKeys;
  /// Picture name in the texture library; "white" draws plain colour.
  std::string m_Texture = "white";
  LineTextureMode m_TextureMode = LineTextureMode::STRETCH;
  float m_TileLength = 1.0f;
  /// Vertices on each round end (0: square ends).
  int m_CapVertices = 0;
  BlendMode m_Blend = BlendMode::ALPHA;

 private:
  struct TrailPoint {
    glm::vec3 position{0.0f};
    float time = 0.0f;
  };

  void DropExpired(float now);

  std::deque<TrailPoint> m_Points;
  LineMesh m_Mesh;
  std::vector<glm::vec3> m_DrawPoints;
  LineStyle m_Style;
};

}  // namespace platform
