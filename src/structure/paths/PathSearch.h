/// @file PathSearch: the A* search over the path graph, with its reusable buffers.
#pragma once

#include "structure/paths/PathNode.h"
#include "structure/paths/PathRequest.h"
#include "platform/scene/Ref.h"

#include <cstddef>
#include <cstdint>
#include <vector>

/// One A* search at a time over the live graph. Its buffers are kept between searches so a
/// crowd asking every frame allocates nothing. The expansion order is fixed: neighbours in list
/// order (highest first), the cheapest open entry next, the earliest-opened on a tie, a cheaper
/// route taking over an open entry only when strictly cheaper.
///
/// The open list is a binary heap ordered by (total cost, order of opening), which picks
/// exactly the entry a scan for the first strictly cheapest would; an entry made cheaper is
/// pushed again and its older copy skipped when it surfaces. Whether a vertex is open or
/// closed is read from marks on the vertex stamped with the search's number, so nothing is
/// cleared or hashed per search.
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
    /// Expanded: it left the open list.
    bool m_Closed = false;

    float GetTotalCost() const { return m_BaseCost + m_HeuristicsCost; }
  };

  /// The path from `from` to `to` (empty when unreachable, or when either vertex is gone).
  /// `updateDistances` re-measures every expanded vertex's edges before using them; otherwise
  /// the stored costs are used and only dead edges are dropped.
  PathResult Run(const platform::Ref<PathNode>& from, const platform::Ref<PathNode>& to,
                 bool updateDistances);
  /// The same search, written into `path` (its capacity reused, so a kept buffer costs no
  /// allocation).
  void Run(const platform::Ref<PathNode>& from, const platform::Ref<PathNode>& to,
           bool updateDistances, PathResult& path);
  /// Index in the open list (in order of opening) of the entry standing at `node`'s object;
  /// -1 when there is none.
  int NodeIsInOpenList(const platform::Ref<PathNode>& node) const;
  /// Forgets the buffers' contents (their handles into a scene that is going away).
  void Clear();

 private:
  int Open(PathNode& vertex, const platform::Ref<PathNode>& ref, int parent, float baseCost,
           float heuristic);
  void Close(int visit);
  void OpenNeighbours(int current, PathNode& vertex, glm::vec2 target, bool remeasure);
  int CheapestOpenEntry();
  void Push(float total, int visit);
  void AssembleResult(int last, PathResult& path) const;

  std::vector<AlgorithmNode> m_Visits;  // every visit of this search, in order of opening
  std::vector<PathNode*> m_Vertices;    // the visits' vertices, live while the search runs
  // Open visits with a comparable total (and stale copies), as (total, visit) keys.
  std::vector<std::uint64_t> m_Heap;
  std::size_t m_OpenCount = 0;
  std::size_t m_FirstOpen = 0;  // no visit before it is open
  std::uint64_t m_Stamp = 0;    // this search's number on the vertices' marks

  static inline std::uint64_t s_LastStamp = 0;  // shared: every search stamps afresh
};
