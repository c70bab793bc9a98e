/// @file Pathfinding: the scene's path service: the request queue and the immediate search.
#pragma once

#include "structure/paths/PathNode.h"
#include "structure/paths/PathRequest.h"
#include "structure/paths/PathSearch.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"

#include <cstddef>
#include <memory>
#include <vector>

/// Serves the workers' path requests, at most two per frame so a crowd asking at once spreads
/// its cost over frames; identical pending requests are shared. All state is static: one
/// service per scene, made on the first request when the scene has none.
class Pathfinding : public platform::Component {
 public:
  using AlgorithmNode = PathSearch::AlgorithmNode;

  /// Searches served per frame.
  static constexpr std::size_t c_RequestsPerFrame = 2;

  /// Queues a search from `from` to `to`, or returns the pending request for the same two
  /// vertices. Refused (logged, nullptr) when either vertex is gone.
  static std::shared_ptr<PathRequest> RequestPath(const platform::Ref<PathNode>& from,
                                                  const platform::Ref<PathNode>& to);
  /// Queues a served request again; a request still waiting is left as it is.
  static void RequestAgain(const std::shared_ptr<PathRequest>& request);
  /// Searches at once (the reachability test); `updateDistances` re-measures the edges first.
  static PathResult GetPath(const platform::Ref<PathNode>& from, const platform::Ref<PathNode>& to,
                            bool updateDistances);
  /// The same search written into `path`, whose capacity is reused: a caller asking often keeps
  /// one buffer and allocates nothing.
  static void GetPath(const platform::Ref<PathNode>& from, const platform::Ref<PathNode>& to,
                      bool updateDistances, PathResult& path);
  /// Index in the last search's open list of the entry at `node`'s object; -1 when absent.
  static int NodeIsInOpenList(const platform::Ref<PathNode>& node);

  /// The live service, or nullptr; never creates one.
  static Pathfinding* Instance() { return s_Instance.Get(); }
  /// Requests waiting to be served, oldest first.
  static const std::vector<std::shared_ptr<PathRequest>>& PendingRequests() {
    return s_CurrentRequests;
  }
  /// Answers every waiting request with an empty path and empties the queue: their nodes are
  /// going away with the scene (also for tests, whose engine reset unloads nothing).
  static void ClearRequests();

  /// Serves the two oldest requests, the second-oldest first.
  void Update() override;

 private:
  static Pathfinding& EnsureService();
  static void Serve(std::size_t index);

  static inline platform::Ref<Pathfinding> s_Instance;
  static inline std::vector<std::shared_ptr<PathRequest>> s_CurrentRequests;
  static inline PathSearch s_Search;
  static inline platform::SignalToken s_UnloadToken;
};
