/// @file PathRequest: one queued path search, shared by every worker asking the same question.
#pragma once

#include "structure/paths/PathNode.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

#include <optional>
#include <utility>
#include <vector>

/// A path through the structure: the nodes' objects from start to target, both included.
using PathResult = std::vector<platform::Ref<platform::SceneObject>>;

/// A search waiting in the path queue, then its answer. Requesters keep the shared pointer and
/// may move m_From (and change m_To) while it waits; the search reads them when served.
struct PathRequest {
  PathRequest(platform::Ref<PathNode> from, platform::Ref<PathNode> to)
      : m_From(std::move(from)), m_To(std::move(to)) {}

  platform::Ref<PathNode> m_From;
  platform::Ref<PathNode> m_To;
  /// Empty when the target cannot be reached; absent until first served. Kept while the request
  /// waits to be served again.
  std::optional<PathResult> m_Result;
  /// True once served, false again while re-queued.
  bool m_Complete = false;
};
