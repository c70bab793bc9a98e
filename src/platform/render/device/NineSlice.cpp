/// @file Geometry of 9-slice pictures.
#include "platform/render/device/NineSlice.h"

#include <algorithm>
#include <array>
#include <vector>

namespace platform {

// Lays a 4 by 4 grid of vertices over the rectangle, with the inner lines set by the picture's
// borders, and joins it into up to nine quads sent to the batch as one item. Positions use the
// borders scaled to units and shrunk to fit, while texture coordinates use the unshrunk pixel
// borders, so a shrunken corner still shows its whole part of the picture.
void AddNineSlice(SpriteBatch& batch, const SortKey& key, const DrawState& state,
                  const NineSlice& slice) {
  const glm::vec2 size = slice.max - slice.min;
  const glm::vec2 texture = glm::max(glm::vec2(slice.textureSize), glm::vec2(1.0f));
  const glm::vec4 border = glm::max(glm::vec4(slice.border), glm::vec4(0.0f));
  glm::vec4 inset = border * slice.borderScale;  // left, bottom, right, top in units
  // Insets of 8 and 12 in a width of 10 give 0.5. The second test avoids dividing by zero when
  // there are no insets.
  const float fitX =
      inset.x + inset.z > size.x && inset.x + inset.z > 0.0f ? size.x / (inset.x + inset.z) : 1.0f;
  const float fitY =
      inset.y + inset.w > size.y && inset.y + inset.w > 0.0f ? size.y / (inset.y + inset.w) : 1.0f;
  // One factor for both axes keeps the corners' proportions.
  inset *= std::min(fitX, fitY);

  const std::array<float, 4> xs = {slice.min.x, slice.min.x + inset.x, slice.max.x - inset.z,
                                   slice.max.x};
  const std::array<float, 4> ys = {slice.min.y, slice.min.y + inset.y, slice.max.y - inset.w,
                                   slice.max.y};
  const std::array<float, 4> us = {0.0f, border.x / texture.x, 1.0f - border.z / texture.x, 1.0f};
  const std::array<float, 4> vs = {0.0f, border.y / texture.y, 1.0f - border.w / texture.y, 1.0f};

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  vertices.reserve(16);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const glm::vec4 corner = slice.transform * glm::vec4(xs[column], ys[row], slice.z, 1.0f);
      vertices.push_back({glm::vec3(corner), {us[column], vs[row]}, slice.color});
    }
  }
  for (uint32_t row = 0; row < 3; ++row) {
    for (uint32_t column = 0; column < 3; ++column) {
      if (xs[column] == xs[column + 1] || ys[row] == ys[row + 1])
        continue;  // a zero inset: no quad
      // Rows hold four vertices: row 1, column 2 gives a = 6 and triangles 6, 7, 11 and 6, 11, 10.
      const uint32_t a = row * 4 + column;
      indices.insert(indices.end(), {a, a + 1, a + 5, a, a + 5, a + 4});
    }
  }
  batch.AddTriangles(key, state, vertices, indices);
}

}  // namespace platform
