/// @file Collects textured, coloured quads and triangle lists from many renderers, then sorts
/// them into painter's order and groups equal state into as few draw calls as possible.
#pragma once

#include "platform/render/device/DrawList.h"
#include "platform/render/device/SortKey.h"

#include <glm/vec2.hpp>

#include <optional>
#include <span>
#include <vector>

namespace platform {

/// Submission side of the 2D draw path. Fill it each frame, Build a DrawList, hand it to a device.
/// Only neighbours in the final order are merged, so grouping never changes what is painted over
/// what: keep pictures that are drawn together in one texture to get fewer calls.
class SpriteBatch {
 public:
  /// Forgets every submitted item and uniform set (keeps memory for the next frame); the cull
  /// box stays.
  void Clear();

  /// Items whose vertices all lie outside this world-space box (min x, min y, max x, max y) are
  /// dropped as they are added: what a camera cannot see costs the driver nothing. None keeps
  /// everything.
  void SetCullBox(std::optional<glm::vec4> box) { m_CullBox = box; }

  /// Registers material property values; equal sets share an index (and can share a draw call).
  uint32_t AddUniformSet(const UniformSet& set);

  /// Four vertices in order bottom-left, bottom-right, top-right, top-left (two triangles).
  void AddQuad(const SortKey& key, const DrawState& state, std::span<const Vertex, 4> corners);
  /// An axis-aligned rectangle at height `z`; `uvMin`/`uvMax` map to the rectangle's min/max.
  void AddRect(const SortKey& key, const DrawState& state, glm::vec2 min, glm::vec2 max, float z,
               glm::vec2 uvMin, glm::vec2 uvMax, uint32_t color);
  /// An indexed triangle list; `indices` address `vertices` from 0. Out-of-range indices are
  /// reported and the item dropped.
  void AddTriangles(const SortKey& key, const DrawState& state, std::span<const Vertex> vertices,
                    std::span<const uint32_t> indices);
  /// A triangle strip (lines with width, trails, edge strips): vertex i, i+1, i+2 make a triangle.
  void AddTriangleStrip(const SortKey& key, const DrawState& state,
                        std::span<const Vertex> vertices);

  size_t ItemCount() const { return m_Items.size(); }

  /// Writes the sorted, grouped list into `out` (its viewProjection is left as it was).
  void Build(DrawList& out) const;

 private:
  struct Item {
    SequencedKey key;
    DrawState state;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  void BeginItem(const SortKey& key, const DrawState& state);
  bool OutsideCullBox(std::span<const Vertex> vertices) const;

  std::vector<Item> m_Items;
  std::vector<Vertex> m_Vertices;
  std::vector<uint32_t> m_Indices;
  std::vector<UniformSet> m_UniformSets{UniformSet{}};
  mutable std::vector<uint32_t> m_Order;
  std::optional<glm::vec4> m_CullBox;
};

}  // namespace platform
