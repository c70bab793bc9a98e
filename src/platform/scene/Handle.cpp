/*
 * Hands out slots by popping the most recently freed one or growing the table, and raises a slot's
 * generation on release so that handles taken before it stop matching.
 */
#include "platform/scene/Handle.h"

#include <cassert>

namespace platform {

HandleId HandleTable::Acquire() {
  if (!s_Free.empty()) {
    const std::uint32_t index = s_Free.back();
    s_Free.pop_back();
    return {index, s_Generations[index]};
  }
  if (s_Generations.empty()) s_Generations.push_back(0);  // slot 0 stays dead forever
  s_Generations.push_back(0);
  return {static_cast<std::uint32_t>(s_Generations.size() - 1), 0};
}

void HandleTable::Release(HandleId id) {
  if (!IsAlive(id)) {
    assert(id.index == 0 && "handle released twice");
    return;
  }
  // Slot 5 released at generation 0 is next handed out as {5, 1}; the old {5, 0} stays dead.
  ++s_Generations[id.index];
  s_Free.push_back(id.index);
}

std::uint64_t NextInstanceId() {
  static std::uint64_t s_Next = 0;
  return ++s_Next;
}

}  // namespace platform
