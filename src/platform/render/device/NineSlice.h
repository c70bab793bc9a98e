/// @file 9-slice drawing: corners keep their size, edges and middle stretch.
#pragma once

#include "platform/render/device/SpriteBatch.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace platform {

/// One stretched picture with fixed corners.
struct NineSlice {
  /// The rectangle to fill (world or UI units), min = bottom-left.
  glm::vec2 min{0.0f};
  glm::vec2 max{1.0f};
  float z = 0.0f;
  /// The picture's size and its insets (left, bottom, right, top), both in texture pixels.
  glm::ivec2 textureSize{1, 1};
  glm::ivec4 border{0};
  /// Units per texture pixel for the corners (1 in UI pixels; 1/pixelsPerUnit in the world).
  float borderScale = 1.0f;
  uint32_t color = 0xFFFFFFFFu;
  /// Places the rectangle's corners (an object's local-to-world matrix); identity by default.
  glm::mat4 transform{1.0f};
};

/// Adds the nine quads (fewer when an inset is zero) as one item. Corners shrink evenly when the
/// rectangle is smaller than both insets together.
void AddNineSlice(SpriteBatch& batch, const SortKey& key, const DrawState& state,
                  const NineSlice& slice);

}  // namespace platform
