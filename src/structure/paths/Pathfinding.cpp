/// @file Pathfinding: queueing, sharing and serving path requests.
#include "structure/paths/Pathfinding.h"

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cstddef>

// Spreads path searches over frames through one static queue. RequestPath and RequestAgain add
// shared requests and make sure a service component exists; its Update hands the oldest entries to
// Serve, which runs the search and marks each request complete. GetPath skips the queue but uses
// the same static search object, so NodeIsInOpenList reflects whichever search ran last.
REGISTER_COMPONENT(Pathfinding);

std::shared_ptr<PathRequest> Pathfinding::RequestPath(const platform::Ref<PathNode>& from,
                                                      const platform::Ref<PathNode>& to) {
  EnsureService();
  if (!from || !to) {
    platform::Log::Error("Trying to request a path with an empty transform!");
    return nullptr;
  }
  for (const std::shared_ptr<PathRequest>& pending : s_CurrentRequests) {
    // Both ends must match in the same order, so a pending A to B is not shared with a request for
    // B to A.
    if (PathNode::SameVertex(pending->m_From, from) && PathNode::SameVertex(pending->m_To, to)) {
      return pending;
    }
  }
  auto request = std::make_shared<PathRequest>(from, to);
  s_CurrentRequests.push_back(request);
  return request;
}

void Pathfinding::RequestAgain(const std::shared_ptr<PathRequest>& request) {
  if (!request) return;
  const bool queued = std::find(s_CurrentRequests.begin(), s_CurrentRequests.end(), request) !=
                      s_CurrentRequests.end();
  // A waiting request is already due to be served; pushing it again would queue it twice.
  if (!request->m_Complete && queued) return;
  // A request re-queued after its scene's service went away still needs someone to serve it.
  EnsureService();
  request->m_Complete = false;
  s_CurrentRequests.push_back(request);
}

PathResult Pathfinding::GetPath(const platform::Ref<PathNode>& from,
                                const platform::Ref<PathNode>& to, bool updateDistances) {
  return s_Search.Run(from, to, updateDistances);
}

void Pathfinding::GetPath(const platform::Ref<PathNode>& from, const platform::Ref<PathNode>& to,
                          bool updateDistances, PathResult& path) {
  s_Search.Run(from, to, updateDistances, path);
}

int Pathfinding::NodeIsInOpenList(const platform::Ref<PathNode>& node) {
  return s_Search.NodeIsInOpenList(node);
}

void Pathfinding::ClearRequests() {
  for (const std::shared_ptr<PathRequest>& request : s_CurrentRequests) {
    // Whoever waits on m_Complete is released with an empty result, since no search will follow
    // once the queue is emptied.
    request->m_Result = PathResult{};
    request->m_Complete = true;
  }
  s_CurrentRequests.clear();
  s_Search.Clear();
}

void Pathfinding::Update() {
  // A second service in the scene stays idle, so the queue never drains faster than the limit.
  if (!s_Instance) s_Instance = this;
  if (s_Instance.Get() != this || s_CurrentRequests.empty()) return;
  // The emptiness check above keeps this unsigned subtraction from wrapping around.
  const std::size_t last = std::min(s_CurrentRequests.size(), c_RequestsPerFrame) - 1;
  // Serve erases its entry, so going downwards keeps the lower index valid: with three queued,
  // index 1 is served, then 0, and the third becomes the front.
  for (std::size_t index = last + 1; index-- > 0;) Serve(index);
}

Pathfinding& Pathfinding::EnsureService() {
  if (!s_UnloadToken.IsSubscribed()) {
    s_UnloadToken = platform::SceneManager::SceneUnloading().Subscribe(
        [](platform::Scene&) { ClearRequests(); });
  }
  if (Pathfinding* live = s_Instance.Get()) return *live;
  Pathfinding* found = platform::FindObjectOfExactType<Pathfinding>();
  if (found == nullptr) {
    found = platform::SceneManager::CreateObject("Pathfinding")->AddComponent<Pathfinding>();
  }
  s_Instance = found;
  return *found;
}

void Pathfinding::Serve(std::size_t index) {
  // The copied pointer keeps the request alive through the erase below, which drops the queue's
  // own reference.
  const std::shared_ptr<PathRequest> request = s_CurrentRequests[index];
  // A request served again reuses its last answer's buffer.
  if (!request->m_Result) request->m_Result.emplace();
  GetPath(request->m_From, request->m_To, false, *request->m_Result);
  request->m_Complete = true;
  s_CurrentRequests.erase(s_CurrentRequests.begin() + static_cast<std::ptrdiff_t>(index));
}
