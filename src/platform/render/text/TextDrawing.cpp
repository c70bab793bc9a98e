/// @file Glyph quads to vertices.
#include "platform/render/text/TextDrawing.h"

#include <vector>

namespace platform {

// Turns each laid-out glyph into four vertices and six indices, then hands the whole text to the
// batch in one call. Positions are scaled and flipped from y-down layout pixels to y-up drawing
// units, while texture coordinates pass through unchanged.
void AddText(SpriteBatch& batch, const SortKey& key, const DrawState& state,
             const TextLayout& layout, const TextPlacement& placement) {
  if (layout.quads.empty()) return;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  vertices.reserve(layout.quads.size() * 4);
  indices.reserve(layout.quads.size() * 6);
  for (const GlyphQuad& quad : layout.quads) {
    // Layout pixels are y down from the top-left; drawing units are y up.
    const float left = placement.topLeft.x + quad.position.x * placement.scale;
    const float right = left + quad.size.x * placement.scale;
    // With topLeft.y 100, scale 2, position.y 10 and size.y 8, top is 80 and bottom is 64.
    const float top = placement.topLeft.y - quad.position.y * placement.scale;
    const float bottom = top - quad.size.y * placement.scale;
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({{left, bottom, placement.z}, {quad.uv.x, quad.uv.y}, placement.color});
    vertices.push_back({{right, bottom, placement.z}, {quad.uv.z, quad.uv.y}, placement.color});
    vertices.push_back({{right, top, placement.z}, {quad.uv.z, quad.uv.w}, placement.color});
    vertices.push_back({{left, top, placement.z}, {quad.uv.x, quad.uv.w}, placement.color});
    // Two counter-clockwise triangles share the bottom-left to top-right diagonal; the second
    // glyph, with base 4, gives 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  batch.AddTriangles(key, state, vertices, indices);
}

}  // namespace platform
