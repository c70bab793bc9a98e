/// @file The terrain looks' pictures, drawn by code: seamless fills and edge strips.
#pragma once

#include "platform/render/texture/Image.h"

#include <span>
#include <string_view>

namespace platform {

class TextureLibrary;

/// Pictures of the terrain looks (SplineShapeProfile), in the flat vector style: light greys so
/// that a look's colour gives one hue in two or three shades. Fills are square and repeat
/// seamlessly both ways (tiled in world space); edges are strips laid along an outline, `u`
/// along it (repeating) and `v` across it, symmetric across so either winding looks the same,
/// and transparent outside their motif. Each picture is one pass over its pixels, so making all
/// of them costs little at start-up.
class TerrainTextures {
 public:
  /// A picture by name and the function that draws it at a size (edges: that length along u).
  struct Picture {
    const char* name;
    Image (*make)(int size);
    bool edge;
  };

  /// Every terrain picture: terrain-earth, terrain-grass-edge, terrain-sandstone,
  /// terrain-sand-edge, terrain-rock, terrain-snow-edge, terrain-basalt, terrain-basalt-edge,
  /// terrain-candy, terrain-neon-edge, terrain-hazard, terrain-spikes-edge.
  static std::span<const Picture> Pictures();
  /// Makes and uploads them all (fills repeat both ways, edges along u).
  static void AddBuiltIns(TextureLibrary& library);

  /// Edge strips are this fraction of their length across.
  static constexpr int c_EdgeAspect = 4;

  static Image Earth(int size);
  static Image GrassEdge(int length);
  static Image Sandstone(int size);
  static Image SandEdge(int length);
  static Image Rock(int size);
  static Image SnowEdge(int length);
  static Image Basalt(int size);
  static Image BasaltEdge(int length);
  static Image Candy(int size);
  static Image NeonEdge(int length);
  static Image Hazard(int size);
  static Image SpikesEdge(int length);
};

}  // namespace platform
