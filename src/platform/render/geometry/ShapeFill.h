/// @file The filled inside of a closed outline: triangles once, placed vertices each frame.
#pragma once

#include "platform/render/device/Vertex.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <span>
#include <string_view>
#include <vector>

namespace platform {

/// An outline's inside as triangles in its own (local) space.
struct ShapeFill {
  /// The cleaned outline, counter-clockwise (for an outline that met itself: its loops' points).
  std::vector<glm::vec2> points;
  /// Three indices into `points` per triangle, each counter-clockwise.
  std::vector<uint32_t> indices;

  bool Empty() const { return indices.empty(); }
  /// Sum of the triangles' areas (equal to the outline's area when the fill covers it).
  float Area() const;
};

/// Triangulates an outline (either winding, concave allowed) by ear clipping. An outline with no
/// area is a content error: logged naming `context`, and no fill. One that crosses or touches
/// itself is logged too and filled as the simple loops it falls into (holes left open).
ShapeFill TriangulateFill(std::span<const glm::vec2> outline, std::string_view context);

/// How a fill is painted: a colour and a picture tiled in world space, so neighbouring shapes
/// continue one pattern and moving a shape slides it over the pattern.
struct FillPaint {
  uint32_t color = 0xFFFFFFFFu;
  /// World units per repeat of the picture along x and y.
  glm::vec2 textureScale{1.0f};
  /// Added to the texture coordinates (in repeats).
  glm::vec2 textureOffset{0.0f};
};

/// The fill's vertices placed by `localToWorld` (at local z = 0) with world-space texture
/// coordinates; indices are the fill's own.
void PlaceFill(const ShapeFill& fill, const glm::mat4& localToWorld, const FillPaint& paint,
               std::vector<Vertex>& out);

}  // namespace platform
