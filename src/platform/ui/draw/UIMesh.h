/// @file The geometry one UI graphic gives for a frame: textured, coloured triangles in canvas
/// units.
#pragma once

#include "platform/math/Color.h"
#include "platform/render/device/RenderTypes.h"
#include "platform/render/device/Vertex.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace platform::ui {

/// Triangles sharing one texture.
struct UIMeshPiece {
  TextureHandle texture;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

/// Collects a graphic's triangles, grouped by texture. Colours are straight alpha; the mesh
/// multiplies in the inherited canvas-group alpha and packs them premultiplied.
class UIMesh {
 public:
  void Clear();
  /// Alpha multiplied into every colour added afterwards.
  void SetAlpha(float alpha) { m_Alpha = alpha; }

  /// An axis-aligned quad; `uvMin`/`uvMax` map to its bottom-left/top-right corners.
  void AddRect(TextureHandle texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
               glm::vec2 uvMax, Color color);
  /// A convex polygon as a fan from its first corner.
  void AddFan(TextureHandle texture, std::span<const glm::vec2> corners,
              std::span<const glm::vec2> uvs, Color color);

  const std::vector<UIMeshPiece>& Pieces() const { return m_Pieces; }
  bool Empty() const { return m_Pieces.empty(); }

 private:
  UIMeshPiece& PieceFor(TextureHandle texture);
  std::uint32_t Pack(Color color) const;

  std::vector<UIMeshPiece> m_Pieces;
  float m_Alpha = 1.0f;
};

}  // namespace platform::ui
