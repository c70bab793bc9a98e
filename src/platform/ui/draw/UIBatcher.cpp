/// @file Overlap-aware batching of UI drawings.
#include "platform/ui/draw/UIBatcher.h"

#include <algorithm>
#include <tuple>

namespace platform::ui {

namespace {

// Gives each added drawing a depth from the earlier ones it overlaps, then sorts by depth, state
// and insertion order and feeds the sorted triangles to the sprite batch. Build does not consume
// the drawings, so Clear has to come before the next list's first Add. Which state this tuple puts
// first has no effect on the picture, because drawings of equal depth but different state never
// overlap.
auto StateOrder(const DrawState& s) {
  return std::tuple(s.texture.id, s.shader.id, s.mask.id, static_cast<int>(s.blend),
                    s.scissor.enabled, s.scissor.rect.x, s.scissor.rect.y, s.scissor.rect.width,
                    s.scissor.rect.height, s.uniformSet);
}

}  // namespace

void UIBatcher::Clear() {
  m_Items.clear();
}

void UIBatcher::Add(const DrawState& state, const UIRect& bounds, std::vector<Vertex> vertices,
                    std::vector<std::uint32_t> indices) {
  int depth = 0;
  for (const Item& earlier : m_Items) {
    if (!earlier.bounds.Overlaps(bounds)) continue;
    // The same state may share a depth because the sequence tie-break keeps the pair in order. A
    // box at 0, a label over it at 1 and another box over that label at 2 stay in painting order.
    depth = std::max(depth, earlier.depth + (earlier.state == state ? 0 : 1));
  }
  m_Items.push_back(Item{state, bounds, depth, static_cast<std::uint32_t>(m_Items.size()),
                         std::move(vertices), std::move(indices)});
}

void UIBatcher::Build(DrawList& out) {
  std::vector<const Item*> order;
  order.reserve(m_Items.size());
  for (const Item& item : m_Items) order.push_back(&item);
  std::sort(order.begin(), order.end(), [](const Item* a, const Item* b) {
    if (a->depth != b->depth) return a->depth < b->depth;
    const auto sa = StateOrder(a->state);
    const auto sb = StateOrder(b->state);
    if (sa != sb) return sa < sb;
    return a->sequence < b->sequence;
  });
  m_Batch.Clear();
  const SortKey key;  // equal keys: the batch keeps this order
  for (const Item* item : order) {
    m_Batch.AddTriangles(key, item->state, item->vertices, item->indices);
  }
  // Saved so the caller's matrix survives whatever the batch writes there.
  const glm::mat4 viewProjection = out.viewProjection;
  m_Batch.Build(out);
  out.viewProjection = viewProjection;
}

}  // namespace platform::ui
