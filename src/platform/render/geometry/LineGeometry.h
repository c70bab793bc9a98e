/// @file Lines with width: a polyline turned into a triangle strip with mitred corners and caps.
#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/render/device/Vertex.h"
#include "platform/render/geometry/ColorGradient.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace platform {

/// STRETCH maps the texture once over the whole line; TILE repeats it every `tileLength` units.
enum class LineTextureMode { STRETCH, TILE };

/// Everything about a line except its points. Lines lie in the xy plane (the 2D view); z is kept.
struct LineStyle {
  float width = 0.1f;
  /// Width multiplier over the line's length (0..1); an empty curve means 1 everywhere.
  AnimationCurve widthCurve;
  /// Colour over the line's length (0..1); no keys means white.
  ColorGradient colors;
  /// Joins the last point to the first.
  bool loop = false;
  LineTextureMode textureMode = LineTextureMode::STRETCH;
  float tileLength = 1.0f;
  /// Added to every texture coordinate (scrolling textures move this each frame).
  glm::vec2 uvOffset{0.0f};
  /// Vertices on each round end cap; 0 ends the line square at its end points.
  int capVertices = 0;
  /// How far a sharp corner may reach, in half-widths, before it is cut shorter.
  float miterLimit = 2.0f;
  /// When one per point: where each point reads `widthCurve` and `colors` (0..1) instead of its
  /// fraction of the line's length (a trail reads them by the age of its points).
  std::vector<float> pointTimes;
};

/// Vertices and triangle indices of a built line (indices from 0).
struct LineMesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

/// Builds the line into `out` (cleared first). Repeated and non-finite points are skipped; fewer
/// than two distinct points give an empty mesh. Texture v runs 0 on the right side of the
/// direction of travel to 1 on the left.
void BuildLine(std::span<const glm::vec3> points, const LineStyle& style, LineMesh& out);

}  // namespace platform
