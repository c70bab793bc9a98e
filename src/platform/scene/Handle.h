/// @file The slot table behind Ref<T>: every live object and component holds a slot whose
/// generation changes when it is destroyed, so a stale handle fails cleanly instead of aliasing.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// Index into the slot table plus the generation the slot had when the handle was taken.
/// Index 0 is never handed out, so a default handle is always dead.
struct HandleId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  friend bool operator==(HandleId, HandleId) = default;
  /// One number for hashing and maps.
  std::uint64_t Packed() const { return (std::uint64_t{generation} << 32) | index; }
};

/// Slot table: a slot is taken when an object or component is made and released the moment it
/// is destroyed (before its memory is freed). Liveness checks are one array read.
class HandleTable {
 public:
  static HandleId Acquire();
  static void Release(HandleId id);
  static bool IsAlive(HandleId id) {
    return id.index != 0 && id.index < s_Generations.size() &&
           s_Generations[id.index] == id.generation;
  }

 private:
  // Empty until the first Acquire (slot 0 is reserved then); empty vectors are
  // constant-initialised, so handles work during static initialisation too.
  static inline std::vector<std::uint32_t> s_Generations;
  static inline std::vector<std::uint32_t> s_Free;
};

/// Instance ids for objects and components: unique, non-zero, increasing, never reused in a run.
std::uint64_t NextInstanceId();

}  // namespace platform
