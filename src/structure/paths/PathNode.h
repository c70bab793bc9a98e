/// @file PathNode: a structure node's vertex in the workers' path graph.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

/// The vertex that stands at a node's scene object. It holds handles to its neighbours, never
/// their positions, so the graph sways with the structure; only the edge costs are snapshots.
/// A vertex whose object is destroyed reads as an empty Ref at once, and the edges pointing to
/// it are dropped the next time their owner is expanded by a search. A vertex "with no scene
/// object" (a worker on the ground) is an empty Ref<PathNode>.
class PathNode : public platform::Component {
 public:
  /// The vertex of `object`, added on first use: one vertex per object, so two vertices are the
  /// same for the search exactly when they stand at the same object.
  static PathNode& GetOrAdd(platform::SceneObject& object);

  /// Adds `node` (unless empty, dead or already listed) with its current planar distance as
  /// cost, then reorders every neighbour by current height, highest first.
  void ConnectNode(const platform::Ref<PathNode>& node);
  /// Appends each live element not yet listed, with its current distance; no reordering.
  void ConnectNodeList(std::span<const platform::Ref<PathNode>> nodes);
  /// Drops the edge to `node` and its cost, if there is one.
  void RemoveConnection(const platform::Ref<PathNode>& node);
  /// Drops every edge whose neighbour is gone, with its cost.
  void CleanupConnections();
  /// Drops dead neighbours and re-measures the cost to each live one.
  void RefreshConnectionDistances();

  /// Current position in the plane (world x and y).
  glm::vec2 GetPlanarPosition() const;
  /// Current planar distance between two live vertices.
  static float PlanarDistance(const PathNode& a, const PathNode& b);
  /// The planar distance between two places, as every cost and heuristic is measured.
  static float PlanarDistance(glm::vec2 a, glm::vec2 b);
  /// Both live and standing at the same scene object.
  static bool SameVertex(const platform::Ref<PathNode>& a, const platform::Ref<PathNode>& b);

  /// Index of `node` among the neighbours, -1 when it is not one.
  int IndexOfNeighbour(const platform::Ref<PathNode>& node) const;

  /// Neighbours, highest first as of the last ConnectNode; may hold dead entries until cleaned.
  std::vector<platform::Ref<PathNode>> m_ConnectedNodes;
  /// m_ConnectionCosts[i] is the planar distance to m_ConnectedNodes[i] when last measured.
  std::vector<float> m_ConnectionCosts;

 private:
  friend class PathSearch;

  void SortByHeight();
  /// Walks the edges from the last down to the first, dropping dead ones; with `remeasure`,
  /// live ones get their current distance.
  void WalkConnections(bool remeasure);

  // Marks of the search that last reached this vertex (PathSearch): its number, the visit and
  // whether it was expanded. Marks of an older search read as unvisited.
  std::uint64_t m_SearchStamp = 0;
  int m_SearchVisit = -1;
  bool m_SearchClosed = false;
};
