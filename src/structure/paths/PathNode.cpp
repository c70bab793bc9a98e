/// @file PathNode: joining, parting and cleaning a vertex's edges.
#include "structure/paths/PathNode.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>

// Stores a vertex's outgoing edges in two parallel vectors, where index i of the neighbours and
// index i of the costs describe the same edge. Insertion, removal, cleaning and sorting therefore
// change both vectors together. Edges are one-way: connecting writes only to this vertex, so a
// link walkable in both directions needs a call from each end. Costs stay as last measured until a
// refresh, while sorting reads heights afresh.
REGISTER_COMPONENT(PathNode);

PathNode& PathNode::GetOrAdd(platform::SceneObject& object) {
  if (PathNode* existing = object.GetComponent<PathNode>()) return *existing;
  return *object.AddComponent<PathNode>();
}

glm::vec2 PathNode::GetPlanarPosition() const {
  const glm::vec3 position = transform().position();
  return {position.x, position.y};
}

float PathNode::PlanarDistance(const PathNode& a, const PathNode& b) {
  return PlanarDistance(a.GetPlanarPosition(), b.GetPlanarPosition());
}

float PathNode::PlanarDistance(glm::vec2 a, glm::vec2 b) {
  const glm::vec2 delta = a - b;
  return std::sqrt(delta.x * delta.x + delta.y * delta.y);
}

bool PathNode::SameVertex(const platform::Ref<PathNode>& a, const platform::Ref<PathNode>& b) {
  const PathNode* first = a.Get();
  const PathNode* second = b.Get();
  // Two empty or dead handles do not count as the same vertex.
  return first != nullptr && second != nullptr && &first->gameObject() == &second->gameObject();
}

int PathNode::IndexOfNeighbour(const platform::Ref<PathNode>& node) const {
  for (std::size_t i = 0; i < m_ConnectedNodes.size(); ++i) {
    if (m_ConnectedNodes[i] == node) return static_cast<int>(i);
  }
  return -1;
}

void PathNode::ConnectNode(const platform::Ref<PathNode>& node) {
  // A neighbour already listed returns here, so connecting it again neither updates its cost nor
  // reorders the list.
  if (!node || IndexOfNeighbour(node) >= 0) return;
  m_ConnectedNodes.push_back(node);
  m_ConnectionCosts.push_back(PlanarDistance(*this, *node));
  // Must follow both pushes, because the sort reads a cost for every neighbour index.
  SortByHeight();
}

void PathNode::ConnectNodeList(std::span<const platform::Ref<PathNode>> nodes) {
  for (const platform::Ref<PathNode>& node : nodes) {
    // The check sees entries appended earlier in this loop, so a node repeated in `nodes` is added
    // once.
    if (!node || IndexOfNeighbour(node) >= 0) continue;
    m_ConnectedNodes.push_back(node);
    m_ConnectionCosts.push_back(PlanarDistance(*this, *node));
  }
}

void PathNode::RemoveConnection(const platform::Ref<PathNode>& node) {
  const int index = IndexOfNeighbour(node);
  if (index < 0) return;
  m_ConnectedNodes.erase(m_ConnectedNodes.begin() + index);
  m_ConnectionCosts.erase(m_ConnectionCosts.begin() + index);
}

void PathNode::CleanupConnections() {
  WalkConnections(false);
}

void PathNode::RefreshConnectionDistances() {
  WalkConnections(true);
}

void PathNode::WalkConnections(bool remeasure) {
  // Nothing moves during the walk: the own place is read once.
  const glm::vec2 at = remeasure ? GetPlanarPosition() : glm::vec2(0.0f);
  // Going down, an erase shifts only entries already handled. With dead neighbours at 1 and 2 of
  // four, the walk visits 3, erases 2, erases 1, then visits 0; going up, erasing 1 would move the
  // other into its place and skip it.
  for (std::size_t i = m_ConnectedNodes.size(); i-- > 0;) {
    if (const PathNode* neighbour = m_ConnectedNodes[i].Get()) {
      if (remeasure) m_ConnectionCosts[i] = PlanarDistance(at, neighbour->GetPlanarPosition());
      continue;
    }
    m_ConnectedNodes.erase(m_ConnectedNodes.begin() + static_cast<std::ptrdiff_t>(i));
    m_ConnectionCosts.erase(m_ConnectionCosts.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void PathNode::SortByHeight() {
  // Heights are read once; a dead neighbour (not yet cleaned) sorts last. The stable sort keeps
  // nodes of equal height in insertion order, so the order never depends on memory layout.
  const std::size_t count = m_ConnectedNodes.size();
  std::vector<float> heights(count);
  for (std::size_t i = 0; i < count; ++i) {
    const PathNode* neighbour = m_ConnectedNodes[i].Get();
    heights[i] = neighbour != nullptr ? neighbour->GetPlanarPosition().y
                                      : -std::numeric_limits<float>::infinity();
  }
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Sorts indices rather than edges, so one order can be applied to both vectors: heights {1, 3,
  // 3} give the order {1, 2, 0}.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return heights[a] > heights[b]; });

  std::vector<platform::Ref<PathNode>> nodes;
  std::vector<float> costs;
  nodes.reserve(count);
  costs.reserve(count);
  for (std::size_t index : order) {
    nodes.push_back(m_ConnectedNodes[index]);
    costs.push_back(m_ConnectionCosts[index]);
  }
  m_ConnectedNodes = std::move(nodes);
  m_ConnectionCosts = std::move(costs);
}
