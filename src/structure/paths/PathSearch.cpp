/// @file PathSearch: the A* steps, each in the exact order the crowd's behaviour relies on.
#include "structure/paths/PathSearch.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cstddef>

PathResult PathSearch::Run(const platform::Ref<PathNode>& from, const platform::Ref<PathNode>& to,
                           bool updateDistances) {
  Clear();
  // A vertex that died while its request waited has nothing to walk to or from.
  if (!from || !to) return {};
  Start(from);
  while (!CurrentIs(to)) {
    if (m_OpenList.empty()) break;
    CloseCurrent();
    PathNode& vertex = *m_Visits[static_cast<std::size_t>(m_CurrentNode)].m_Node;
    if (updateDistances) {
      vertex.RefreshConnectionDistances();
    } else {
      vertex.CleanupConnections();
    }
    OpenNeighbours(vertex, *to);
    if (m_OpenList.empty()) continue;
    m_CurrentNode = CheapestOpenEntry();
  }
  if (CurrentIs(to)) AssembleResult();
  return m_Result;
}

int PathSearch::NodeIsInOpenList(const platform::Ref<PathNode>& node) const {
  if (!node) return -1;
  for (std::size_t i = 0; i < m_OpenList.size(); ++i) {
    const AlgorithmNode& entry = m_Visits[static_cast<std::size_t>(m_OpenList[i])];
    if (PathNode::SameVertex(entry.m_Node, node)) return static_cast<int>(i);
  }
  return -1;
}

void PathSearch::Clear() {
  m_Visits.clear();
  m_OpenList.clear();
  m_ClosedList.clear();
  m_Result.clear();
  m_CurrentNode = -1;
  m_OpenListIndex = -1;
}

void PathSearch::Start(const platform::Ref<PathNode>& from) {
  m_Visits.push_back(AlgorithmNode{-1, from, 0.0f, 0.0f});
  m_CurrentNode = 0;
  m_OpenList.push_back(0);
  m_OpenListIndex = -1;
}

void PathSearch::CloseCurrent() {
  const auto it = std::find(m_OpenList.begin(), m_OpenList.end(), m_CurrentNode);
  if (it != m_OpenList.end()) m_OpenList.erase(it);
  m_ClosedList.insert(ObjectKey(*m_Visits[static_cast<std::size_t>(m_CurrentNode)].m_Node));
}

void PathSearch::OpenNeighbours(PathNode& vertex, const PathNode& target) {
  const float currentBase = m_Visits[static_cast<std::size_t>(m_CurrentNode)].m_BaseCost;
  for (std::size_t i = 0; i < vertex.m_ConnectedNodes.size(); ++i) {
    const platform::Ref<PathNode>& neighbour = vertex.m_ConnectedNodes[i];
    // The walk above dropped dead edges; this guard only keeps a dead handle from being read.
    if (!neighbour || m_ClosedList.contains(ObjectKey(*neighbour))) continue;
    const float baseCost = currentBase + vertex.m_ConnectionCosts[i];
    m_OpenListIndex = NodeIsInOpenList(neighbour);
    if (m_OpenListIndex < 0) {
      const float heuristic = PathNode::PlanarDistance(*neighbour, target);
      m_Visits.push_back(AlgorithmNode{m_CurrentNode, neighbour, baseCost, heuristic});
      m_OpenList.push_back(static_cast<int>(m_Visits.size() - 1));
      continue;
    }
    AlgorithmNode& entry =
        m_Visits[static_cast<std::size_t>(m_OpenList[static_cast<std::size_t>(m_OpenListIndex)])];
    if (baseCost < entry.m_BaseCost) {
      entry.m_Parent = m_CurrentNode;
      entry.m_BaseCost = baseCost;
    }
  }
}

int PathSearch::CheapestOpenEntry() const {
  int best = m_OpenList.front();
  for (const int candidate : m_OpenList) {
    if (m_Visits[static_cast<std::size_t>(candidate)].GetTotalCost() <
        m_Visits[static_cast<std::size_t>(best)].GetTotalCost()) {
      best = candidate;
    }
  }
  return best;
}

bool PathSearch::CurrentIs(const platform::Ref<PathNode>& to) const {
  return PathNode::SameVertex(m_Visits[static_cast<std::size_t>(m_CurrentNode)].m_Node, to);
}

void PathSearch::AssembleResult() {
  for (int visit = m_CurrentNode; visit >= 0;
       visit = m_Visits[static_cast<std::size_t>(visit)].m_Parent) {
    m_Result.push_back(&m_Visits[static_cast<std::size_t>(visit)].m_Node->gameObject());
  }
  std::reverse(m_Result.begin(), m_Result.end());
}

std::uint64_t PathSearch::ObjectKey(const PathNode& node) {
  return node.gameObject().Handle().Packed();
}
