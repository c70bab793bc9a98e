/// @file UI graphic geometry.
#include "platform/ui/draw/UIMesh.h"

#include <cassert>

namespace platform::ui {

// Turns rectangles and convex polygons into indexed triangles, appended to a list of per-texture
// pieces. A rectangle is a four-corner fan, so both shapes take the same path: pick a piece, pack
// the colour once, write vertices, then indices. Alpha is baked in as shapes are added, so it has
// to be set after Clear, which puts it back to 1, and before the first shape.
void UIMesh::Clear() {
  m_Pieces.clear();
  m_Alpha = 1.0f;
}

UIMeshPiece& UIMesh::PieceFor(TextureHandle texture) {
  // Only the last piece is reused: merging further back would paint later triangles under earlier
  // ones.
  if (m_Pieces.empty() || !(m_Pieces.back().texture == texture)) {
    m_Pieces.push_back(UIMeshPiece{texture, {}, {}});
  }
  return m_Pieces.back();
}

std::uint32_t UIMesh::Pack(Color color) const {
  return PackPremultiplied({color.r, color.g, color.b, color.a * m_Alpha});
}

void UIMesh::AddRect(TextureHandle texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                     glm::vec2 uvMax, Color color) {
  const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
  AddFan(texture, corners, uvs, color);
}

void UIMesh::AddFan(TextureHandle texture, std::span<const glm::vec2> corners,
                    std::span<const glm::vec2> uvs, Color color) {
  assert(corners.size() == uvs.size());
  // Checked before PieceFor, so a rejected shape leaves no empty piece behind.
  if (corners.size() < 3 || corners.size() != uvs.size()) return;
  UIMeshPiece& piece = PieceFor(texture);
  // Taken before the new vertices go in, since indices count from the piece's start. With 4
  // vertices already there, a quad gets 4, 5, 6 and 4, 6, 7.
  const auto base = static_cast<std::uint32_t>(piece.vertices.size());
  const std::uint32_t packed = Pack(color);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    piece.vertices.push_back(Vertex{{corners[i].x, corners[i].y, 0.0f}, uvs[i], packed});
  }
  for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
    piece.indices.insert(piece.indices.end(), {base, base + i, base + i + 1});
  }
}

}  // namespace platform::ui
