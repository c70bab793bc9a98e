/// @file A weak reference to one delayed call, for asking whether it is pending.
#pragma once

#include <memory>

namespace platform {

struct DelayedCallEntry;

/// Refers to a delayed call without keeping it alive; a default handle refers to none.
class DelayedCallHandle {
 public:
  DelayedCallHandle() = default;

  /// True until the call has run or was cancelled.
  bool IsPending() const;

 private:
  friend class DelayedCalls;
  explicit DelayedCallHandle(std::weak_ptr<DelayedCallEntry> entry) : m_Entry(std::move(entry)) {}

  std::weak_ptr<DelayedCallEntry> m_Entry;
};

}  // namespace platform
