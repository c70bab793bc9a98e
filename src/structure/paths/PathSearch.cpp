/// @file PathSearch: the A* steps, each in the exact order the crowd's behaviour relies on.
#include "structure/paths/PathSearch.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace {

std::size_t At(int index) {
  return static_cast<std::size_t>(index);
}

/// A heap key ordering as (total, visit) does: the total's bits made to order as unsigned
/// numbers (negatives reversed below the positives), then the visit. Adding +0 first turns -0
/// into +0, which compares equal to it as a float.
std::uint64_t HeapKey(float total, int visit) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(total + 0.0f);
  const std::uint32_t ordered = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
  return (std::uint64_t{ordered} << 32) | static_cast<std::uint32_t>(visit);
}

int VisitOf(std::uint64_t key) {
  return static_cast<int>(key & 0xFFFFFFFFu);
}

}  // namespace

PathResult PathSearch::Run(const platform::Ref<PathNode>& from, const platform::Ref<PathNode>& to,
                           bool updateDistances) {
  PathResult path;
  Run(from, to, updateDistances, path);
  return path;
}

void PathSearch::Run(const platform::Ref<PathNode>& from, const platform::Ref<PathNode>& to,
                     bool updateDistances, PathResult& path) {
  Clear();
  path.clear();
  // A vertex that died while its request waited has nothing to walk to or from.
  PathNode* start = from.Get();
  PathNode* goal = to.Get();
  if (start == nullptr || goal == nullptr) return;
  m_Stamp = ++s_LastStamp;
  // Nothing moves while the search runs: the target's place is read once.
  const platform::SceneObject* target = &goal->gameObject();
  const glm::vec2 targetAt = goal->GetPlanarPosition();
  int current = Open(*start, from, -1, 0.0f, 0.0f);
  while (&m_Vertices[At(current)]->gameObject() != target) {
    if (m_OpenCount == 0) break;
    Close(current);
    OpenNeighbours(current, *m_Vertices[At(current)], targetAt, updateDistances);
    if (m_OpenCount == 0) continue;
    current = CheapestOpenEntry();
  }
  if (&m_Vertices[At(current)]->gameObject() == target) AssembleResult(current, path);
  // The raw pointers are good only while nothing can be destroyed.
  m_Vertices.clear();
}

int PathSearch::NodeIsInOpenList(const platform::Ref<PathNode>& node) const {
  if (!node) return -1;
  // The open list in order of opening is the open visits in order.
  int index = 0;
  for (const AlgorithmNode& visit : m_Visits) {
    if (visit.m_Closed) continue;
    if (PathNode::SameVertex(visit.m_Node, node)) return index;
    ++index;
  }
  return -1;
}

void PathSearch::Clear() {
  m_Visits.clear();
  m_Vertices.clear();
  m_Heap.clear();
  m_OpenCount = 0;
  m_FirstOpen = 0;
}

int PathSearch::Open(PathNode& vertex, const platform::Ref<PathNode>& ref, int parent,
                     float baseCost, float heuristic) {
  const int visit = static_cast<int>(m_Visits.size());
  m_Visits.push_back(AlgorithmNode{parent, ref, baseCost, heuristic, false});
  m_Vertices.push_back(&vertex);
  vertex.m_SearchStamp = m_Stamp;
  vertex.m_SearchVisit = visit;
  vertex.m_SearchClosed = false;
  ++m_OpenCount;
  Push(m_Visits.back().GetTotalCost(), visit);
  return visit;
}

void PathSearch::Close(int visit) {
  m_Visits[At(visit)].m_Closed = true;
  m_Vertices[At(visit)]->m_SearchClosed = true;
  --m_OpenCount;
}

void PathSearch::OpenNeighbours(int current, PathNode& vertex, glm::vec2 target, bool remeasure) {
  // The rule cleans the vertex's edges (re-measuring them with `remeasure`) and then walks
  // them in order. Walking them once, skipping dead ones and measuring live ones on the way,
  // then dropping the dead afterwards, opens the same entries with the same costs and leaves
  // the same edges.
  const float currentBase = m_Visits[At(current)].m_BaseCost;
  const glm::vec2 at = remeasure ? vertex.GetPlanarPosition() : glm::vec2(0.0f);
  bool anyDead = false;
  const std::size_t count = vertex.m_ConnectedNodes.size();
  for (std::size_t i = 0; i < count; ++i) {
    PathNode* next = vertex.m_ConnectedNodes[i].Get();
    if (next == nullptr) {
      anyDead = true;
      continue;
    }
    const bool seen = next->m_SearchStamp == m_Stamp;
    if (seen && next->m_SearchClosed && !remeasure) continue;
    glm::vec2 nextAt{0.0f};
    if (remeasure || !seen) nextAt = next->GetPlanarPosition();
    if (remeasure) vertex.m_ConnectionCosts[i] = PathNode::PlanarDistance(at, nextAt);
    if (seen && next->m_SearchClosed) continue;
    const float baseCost = currentBase + vertex.m_ConnectionCosts[i];
    if (!seen) {
      Open(*next, vertex.m_ConnectedNodes[i], current, baseCost, PathNode::PlanarDistance(nextAt, target));
      continue;
    }
    AlgorithmNode& entry = m_Visits[At(next->m_SearchVisit)];
    if (baseCost < entry.m_BaseCost) {
      entry.m_Parent = current;
      entry.m_BaseCost = baseCost;
      Push(entry.GetTotalCost(), next->m_SearchVisit);
    }
  }
  if (anyDead) vertex.CleanupConnections();
}

int PathSearch::CheapestOpenEntry() {
  // A scan from the first open entry keeps it when its total is not a number (nothing compares
  // below it), and otherwise ends on the cheapest comparable entry, the earliest on a tie.
  while (m_Visits[m_FirstOpen].m_Closed) ++m_FirstOpen;
  if (std::isnan(m_Visits[m_FirstOpen].GetTotalCost())) return static_cast<int>(m_FirstOpen);
  // A copy pushed before its visit got cheaper surfaces after the cheaper copy, so by then the
  // visit is closed: skipping closed visits skips every stale copy.
  for (;;) {
    const int top = VisitOf(m_Heap.front());
    if (!m_Visits[At(top)].m_Closed) return top;
    std::pop_heap(m_Heap.begin(), m_Heap.end(), std::greater<>{});
    m_Heap.pop_back();
  }
}

void PathSearch::Push(float total, int visit) {
  // An entry that is not a number is never cheapest unless it is the first open one, which
  // CheapestOpenEntry looks at apart.
  if (std::isnan(total)) return;
  m_Heap.push_back(HeapKey(total, visit));
  std::push_heap(m_Heap.begin(), m_Heap.end(), std::greater<>{});
}

void PathSearch::AssembleResult(int last, PathResult& path) const {
  for (int visit = last; visit >= 0; visit = m_Visits[At(visit)].m_Parent) {
    path.push_back(&m_Vertices[At(visit)]->gameObject());
  }
  std::reverse(path.begin(), path.end());
}
