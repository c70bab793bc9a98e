/// @file The line renderer: points joined by a line with width, colours and a texture.
#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/render/components/Renderer.h"
#include "platform/render/geometry/ColorGradient.h"
#include "platform/render/geometry/LineGeometry.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace platform {

/// Draws its points as one line (links, ropes, outlines). Points are in world space, or in the
/// object's local space with m_UseWorldSpace off.
class LineRenderer : public Renderer {
 public:
  void DescribeFields(FieldList& fields) override;
  void Submit(RenderContext& context) override;

  int positionCount() const { return static_cast<int>(m_Positions.size()); }
  void SetPositionCount(int count);
  /// An index out of range is reported and ignored.
  void SetPosition(int index, glm::vec3 position);
  glm::vec3 GetPosition(int index) const;
  void SetPositions(std::vector<glm::vec3> positions) { m_Positions = std::move(positions); }
  /// Takes a gradient's colour and alpha keys as the line's colours.
  void SetColorGradient(const ColorGradient& gradient);
  /// The colours along the line: its keys, or start to end colour without colour keys.
  ColorGradient colorGradient() const;

  std::vector<glm::vec3> m_Positions;
  bool m_UseWorldSpace = true;
  bool m_Loop = false;
  float m_Width = 0.1f;
  /// Width multiplier along the line (0..1); empty means 1.
  AnimationCurve m_WidthCurve;
  Color m_StartColor = Color::White();
  Color m_EndColor = Color::White();
  /// When not empty, the colours along the line instead of start and end colour; any number of
  /// keys, each drawn exactly where it lies (the line gets vertices there).
  std::vector<GradientKey> m_ColorKeys;
  /// When not empty, the alpha along the line at times of its own, over the colours' alpha.
  std::vector<GradientAlphaKey> m_AlphaKeys;
  /// Picture name in the texture library; "white" draws plain colour.
  std::string m_Texture = "white";
  LineTextureMode m_TextureMode = LineTextureMode::STRETCH;
  /// World units per repeat in Tile mode.
  float m_TileLength = 1.0f;
  /// Texture coordinates move this much per second (conveyor belts, flowing water).
  glm::vec2 m_TextureScrollSpeed{0.0f};
  /// Vertices on each round end (0: square ends).
  int m_CapVertices = 0;
  BlendMode m_Blend = BlendMode::ALPHA;

 private:
  LineMesh m_Mesh;
  std::vector<glm::vec3> m_WorldPoints;
};

}  // namespace platform
