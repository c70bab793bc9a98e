/// @file PathSearch: the A* search over the path graph, with its reusable buffers.
#pragma once

#include "structure/paths/PathNode.h"
#include "structure/paths/PathRequest.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

/// One A* search at a time over the live graph. Its buffers are kept between searches so a
/// crowd asking every frame allocates nothing. The expansion order is fixed: neighbours in list
/// order (highest first), the cheapest open entry next, the earliest-opened on a tie, a cheaper
/// route taking over an open entry only when strictly cheaper.
class PathSearch {
 public:
  /// One vertex visit during one search.
  struct AlgorithmNode {
    /// Index in the search's visits of the vertex it was reached through most cheaply; -1 for
    /// the start.
    int m_Parent = -1;
    platform::Ref<PathNode> m_Node;
    /// Sum of the stored edge costs from the start along the parent chain.
    float m_BaseCost = 0.0f;
    /// Planar distance to the target when the vertex was opened.
    float m_HeuristicsCost = 0.0f;

    float GetTotalCost() const { return m_BaseCost + m_HeuristicsCost; }
  };

  /// The path from `from` to `to` (empty when unreachable, or when either vertex is gone).
  /// `updateDistances` re-measures every expanded vertex's edges before using them; otherwise
  /// the stored costs are used and only dead edges are dropped.
  PathResult Run(const platform::Ref<PathNode>& from, const platform::Ref<PathNode>& to,
                 bool updateDistances);
  /// Index in the open list of the entry standing at `node`'s object; -1 when there is none.
  int NodeIsInOpenList(const platform::Ref<PathNode>& node) const;
  /// Forgets the buffers' contents (their handles into a scene that is going away).
  void Clear();

 private:
  void Start(const platform::Ref<PathNode>& from);
  void CloseCurrent();
  void OpenNeighbours(PathNode& vertex, const PathNode& target);
  int CheapestOpenEntry() const;
  bool CurrentIs(const platform::Ref<PathNode>& to) const;
  void AssembleResult();
  static std::uint64_t ObjectKey(const PathNode& node);

  std::vector<AlgorithmNode> m_Visits;  // every visit of this search; the lists index into it
  std::vector<int> m_OpenList;          // unsorted, in order of opening
  std::unordered_set<std::uint64_t> m_ClosedList;  // objects of the expanded vertices
  PathResult m_Result;
  int m_CurrentNode = -1;
  int m_OpenListIndex = -1;
};
