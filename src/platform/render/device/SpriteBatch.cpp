/// @file Sorting and grouping of the 2D draw path.
#include "platform/render/device/SpriteBatch.h"

#include "platform/log/Log.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

// Gathers drawings into shared vertex and index arrays, then sorts them into paint order and joins
// neighbours with equal state into one draw call. Each Add method checks and culls its input
// first, then lets BeginItem note where the item's data starts, then appends the data. Build only
// reads the items, so the batch keeps growing until Clear is called. Clear keeps uniform set 0,
// the empty one, but makes other indices from AddUniformSet stale, so sets must be added again
// before they are used.
void SpriteBatch::Clear() {
  m_Items.clear();
  m_Vertices.clear();
  m_Indices.clear();
  m_UniformSets.resize(1);
}

uint32_t SpriteBatch::AddUniformSet(const UniformSet& set) {
  if (set.empty()) return 0;
  // Equal sets get the same index, which lets drawings with equal properties compare as equal
  // states and share a call in Build. The search starts at 1 because slot 0 is the empty set,
  // answered above.
  for (size_t i = 1; i < m_UniformSets.size(); ++i) {
    if (m_UniformSets[i] == set) return static_cast<uint32_t>(i);
  }
  m_UniformSets.push_back(set);
  return static_cast<uint32_t>(m_UniformSets.size() - 1);
}

// Must run before the item's vertices and indices are appended, because the current array sizes
// become its start offsets. The counts are left for the caller to fill in.
void SpriteBatch::BeginItem(const SortKey& key, const DrawState& state) {
  Item item;
  item.key.key = key;
  // A NaN depth would break the sort's ordering; such a drawing sorts as if at the camera's plane.
  if (std::isnan(item.key.key.depth)) item.key.key.depth = 0.0f;
  // The submission number settles ties between equal keys, so the unstable std::sort in Build
  // still gives one fixed order.
  item.key.sequence = static_cast<uint32_t>(m_Items.size());
  item.state = state;
  if (item.state.uniformSet >= m_UniformSets.size()) {
    Log::Warning("SpriteBatch: uniform set {} was never added; drawing without properties",
                 state.uniformSet);
    item.state.uniformSet = 0;
  }
  item.firstVertex = static_cast<uint32_t>(m_Vertices.size());
  item.firstIndex = static_cast<uint32_t>(m_Indices.size());
  m_Items.push_back(item);
}

// Compares the drawing's x and y bounds with the box, held as low x, low y, high x, high y; depth
// plays no part. Touching the edge counts as inside: with a box ending at x = 10, a quad from 10
// to 12 is kept.
bool SpriteBatch::OutsideCullBox(std::span<const Vertex> vertices) const {
  if (!m_CullBox || vertices.empty()) return false;
  glm::vec2 low = vertices.front().position;
  glm::vec2 high = low;
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, glm::vec2(vertex.position));
    high = glm::max(high, glm::vec2(vertex.position));
  }
  const glm::vec4& box = *m_CullBox;
  // Written so that a NaN position is kept (and drawn as the driver decides), never lost here.
  return high.x < box.x || high.y < box.y || low.x > box.z || low.y > box.w;
}

void SpriteBatch::AddQuad(const SortKey& key, const DrawState& state,
                          std::span<const Vertex, 4> corners) {
  // Both triangles share the diagonal from corner 0 to corner 2, so the corners must be given in
  // order around the quad.
  static constexpr uint32_t c_QuadIndices[6] = {0, 1, 2, 0, 2, 3};
  AddTriangles(key, state, corners, c_QuadIndices);
}

void SpriteBatch::AddRect(const SortKey& key, const DrawState& state, glm::vec2 min, glm::vec2 max,
                          float z, glm::vec2 uvMin, glm::vec2 uvMax, uint32_t color) {
  const Vertex corners[4] = {
      {{min.x, min.y, z}, {uvMin.x, uvMin.y}, color},
      {{max.x, min.y, z}, {uvMax.x, uvMin.y}, color},
      {{max.x, max.y, z}, {uvMax.x, uvMax.y}, color},
      {{min.x, max.y, z}, {uvMin.x, uvMax.y}, color},
  };
  AddQuad(key, state, corners);
}

void SpriteBatch::AddTriangles(const SortKey& key, const DrawState& state,
                               std::span<const Vertex> vertices,
                               std::span<const uint32_t> indices) {
  if (indices.size() % 3 != 0) {
    Log::Warning("SpriteBatch: {} indices do not make whole triangles; drawing dropped",
                 indices.size());
    return;
  }
  // Indices count from the drawing's own first vertex. All are checked before anything is
  // appended, so a rejected drawing leaves no partial item behind.
  for (uint32_t index : indices) {
    if (index >= vertices.size()) {
      Log::Warning("SpriteBatch: index {} is past the {} vertices given; drawing dropped", index,
                   vertices.size());
      return;
    }
  }
  if (indices.empty() || OutsideCullBox(vertices)) return;
  BeginItem(key, state);
  Item& item = m_Items.back();
  m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
  m_Indices.insert(m_Indices.end(), indices.begin(), indices.end());
  item.vertexCount = static_cast<uint32_t>(vertices.size());
  item.indexCount = static_cast<uint32_t>(indices.size());
}

void SpriteBatch::AddTriangleStrip(const SortKey& key, const DrawState& state,
                                   std::span<const Vertex> vertices) {
  if (vertices.size() < 3 || OutsideCullBox(vertices)) return;
  BeginItem(key, state);
  Item& item = m_Items.back();
  m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
  // Unrolls the strip into separate triangles, so it can share a call with other drawings: 5
  // vertices give (0,1,2), (1,2,3) and (2,3,4). The winding alternates from one triangle to the
  // next.
  for (uint32_t i = 0; i + 2 < vertices.size(); ++i) {
    m_Indices.insert(m_Indices.end(), {i, i + 1, i + 2});
  }
  item.vertexCount = static_cast<uint32_t>(vertices.size());
  item.indexCount = static_cast<uint32_t>(m_Indices.size()) - item.firstIndex;
}

void SpriteBatch::Build(DrawList& out) const {
  out.vertices.clear();
  out.indices.clear();
  out.calls.clear();
  out.uniformSets = m_UniformSets;
  out.vertices.reserve(m_Vertices.size());
  out.indices.reserve(m_Indices.size());

  m_Order.resize(m_Items.size());
  for (uint32_t i = 0; i < m_Order.size(); ++i) m_Order[i] = i;
  // Sorts item numbers instead of the items, leaving the stored data in submission order.
  std::sort(m_Order.begin(), m_Order.end(), [this](uint32_t a, uint32_t b) {
    return PaintsBefore(m_Items[a].key, m_Items[b].key);
  });

  for (uint32_t itemIndex : m_Order) {
    const Item& item = m_Items[itemIndex];
    // Vertices are copied in paint order, so local indices are shifted by the count already
    // written: after a first quad, a second quad's 0,1,2,0,2,3 becomes 4,5,6,4,6,7.
    const auto base = static_cast<uint32_t>(out.vertices.size());
    const auto firstIndex = static_cast<uint32_t>(out.indices.size());
    out.vertices.insert(out.vertices.end(), m_Vertices.begin() + item.firstVertex,
                        m_Vertices.begin() + item.firstVertex + item.vertexCount);
    for (uint32_t i = 0; i < item.indexCount; ++i)
      out.indices.push_back(base + m_Indices[item.firstIndex + i]);

    // Only the previous call is considered, since joining across a different state would change
    // what paints over what: states A, A, B give two calls, but A, B, A give three. The indices
    // lie back to back, so raising the count is enough.
    if (!out.calls.empty() && out.calls.back().state == item.state) {
      out.calls.back().indexCount += item.indexCount;
    } else {
      out.calls.push_back(DrawCall{item.state, firstIndex, item.indexCount});
    }
  }
}

}  // namespace platform
