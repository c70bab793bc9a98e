/// @file The A* search in its plainest form, step by step as the rule reads: an unsorted open
/// list scanned for the cheapest entry and for membership, a set of closed objects. The oracle
/// for the live search's tests and benchmark.
#pragma once

#include "structure/paths/PathNode.h"
#include "structure/paths/PathRequest.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace crowdtest {

/// One search at a time; the same answers, the same expansion order and the same edits to the
/// expanded vertices' edges as the live search.
class PathSearchReference {
 public:
  struct Visit {
    int parent = -1;
    platform::Ref<PathNode> node;
    float baseCost = 0.0f;
    float heuristicsCost = 0.0f;
    float Total() const { return baseCost + heuristicsCost; }
  };

  PathResult Run(const platform::Ref<PathNode>& from, const platform::Ref<PathNode>& to,
                 bool updateDistances) {
    m_Visits.clear();
    m_OpenList.clear();
    m_ClosedList.clear();
    PathResult result;
    if (!from || !to) return result;
    m_Visits.push_back(Visit{-1, from, 0.0f, 0.0f});
    int current = 0;
    m_OpenList.push_back(0);
    while (!PathNode::SameVertex(m_Visits[Index(current)].node, to)) {
      if (m_OpenList.empty()) break;
      // Close the current entry.
      m_OpenList.erase(std::find(m_OpenList.begin(), m_OpenList.end(), current));
      PathNode& vertex = *m_Visits[Index(current)].node;
      m_ClosedList.insert(Key(vertex));
      if (updateDistances) {
        vertex.RefreshConnectionDistances();
      } else {
        vertex.CleanupConnections();
      }
      // Open or improve each neighbour, in list order.
      const float currentBase = m_Visits[Index(current)].baseCost;
      for (std::size_t i = 0; i < vertex.m_ConnectedNodes.size(); ++i) {
        const platform::Ref<PathNode>& neighbour = vertex.m_ConnectedNodes[i];
        if (!neighbour || m_ClosedList.contains(Key(*neighbour))) continue;
        const float baseCost = currentBase + vertex.m_ConnectionCosts[i];
        const int open = NodeIsInOpenList(neighbour);
        if (open < 0) {
          m_Visits.push_back(
              Visit{current, neighbour, baseCost, PathNode::PlanarDistance(*neighbour, *to)});
          m_OpenList.push_back(static_cast<int>(m_Visits.size() - 1));
          continue;
        }
        Visit& entry = m_Visits[Index(m_OpenList[Index(open)])];
        if (baseCost < entry.baseCost) {
          entry.parent = current;
          entry.baseCost = baseCost;
        }
      }
      if (m_OpenList.empty()) continue;
      // The cheapest open entry; a later one replaces it only when strictly cheaper.
      current = m_OpenList.front();
      for (const int candidate : m_OpenList) {
        if (m_Visits[Index(candidate)].Total() < m_Visits[Index(current)].Total()) current = candidate;
      }
    }
    if (PathNode::SameVertex(m_Visits[Index(current)].node, to)) {
      for (int visit = current; visit >= 0; visit = m_Visits[Index(visit)].parent) {
        result.push_back(&m_Visits[Index(visit)].node->gameObject());
      }
      std::reverse(result.begin(), result.end());
    }
    return result;
  }

  /// Index in the open list (in order of opening) of the entry at `node`'s object, or -1.
  int NodeIsInOpenList(const platform::Ref<PathNode>& node) const {
    if (!node) return -1;
    for (std::size_t i = 0; i < m_OpenList.size(); ++i) {
      if (PathNode::SameVertex(m_Visits[Index(m_OpenList[i])].node, node)) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

 private:
  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
  static std::uint64_t Key(const PathNode& node) { return node.gameObject().Handle().Packed(); }

  std::vector<Visit> m_Visits;
  std::vector<int> m_OpenList;
  std::unordered_set<std::uint64_t> m_ClosedList;
};

}  // namespace crowdtest
