/// @file DeferredChanges: the player's edits and button presses, applied after the overlay's
/// windows are laid out.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

/// An edit's OnValidate or an action may create, destroy or re-register anything; running them
/// after the views have walked the scene and the registry keeps those walks safe.
class DeferredChanges {
 public:
  void Add(std::function<void()> change) { m_Changes.push_back(std::move(change)); }
  /// Runs the changes in the order they were made; changes added meanwhile wait for the next call.
  void ApplyAll() {
    std::vector<std::function<void()>> changes = std::move(m_Changes);
    m_Changes.clear();
    for (auto& change : changes) change();
  }
  bool Empty() const { return m_Changes.empty(); }

 private:
  std::vector<std::function<void()>> m_Changes;
};

}  // namespace platform
