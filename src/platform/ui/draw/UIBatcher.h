/// @file Reorders UI drawings for few draw calls without changing what covers what.
#pragma once

#include "platform/render/device/DrawList.h"
#include "platform/render/device/SpriteBatch.h"
#include "platform/ui/layout/UIRect.h"

#include <cstdint>
#include <vector>

namespace platform::ui {

/// Drawings are added in painting order. Each gets a batch depth: one more than any earlier
/// drawing it overlaps with different state, or equal to the deepest earlier overlapping one
/// with the same state. Drawings are then painted by depth, and within a depth grouped by state,
/// so a list of buttons (box, label, box, label...) costs two calls instead of one per drawing,
/// while any two drawings that overlap keep their order.
class UIBatcher {
 public:
  void Clear();
  /// `bounds` is the drawing's screen box; vertices are in screen pixels.
  void Add(const DrawState& state, const UIRect& bounds, std::vector<Vertex> vertices,
           std::vector<std::uint32_t> indices);
  /// The drawings in their final order, grouped into calls. viewProjection is left as it was.
  void Build(DrawList& out);
  std::size_t Count() const { return m_Items.size(); }

 private:
  struct Item {
    DrawState state;
    UIRect bounds;
    int depth = 0;
    std::uint32_t sequence = 0;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
  };

  std::vector<Item> m_Items;
  platform::SpriteBatch m_Batch;
};

}  // namespace platform::ui
