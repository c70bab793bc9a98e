/// @file ContactPairs: the set of touching collider pairs per physics step, and what entered,
/// stayed and exited since the step before.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace platform {

/// Two colliders by instance id, the smaller first, so a pair has one spelling.
struct ColliderPair {
  std::uint64_t low = 0;
  std::uint64_t high = 0;

  static ColliderPair Of(std::uint64_t a, std::uint64_t b) {
    return a < b ? ColliderPair{a, b} : ColliderPair{b, a};
  }
  bool Has(std::uint64_t id) const { return low == id || high == id; }
  std::uint64_t Other(std::uint64_t id) const { return id == low ? high : low; }
  friend auto operator<=>(const ColliderPair&, const ColliderPair&) = default;
};

/// Enter / stay / exit from comparing this step's touching pairs with the last step's. Results
/// come sorted by pair (instance ids grow with creation), so delivery order never depends on
/// memory layout or on the order Box2D happened to list its contacts.
class ContactPairs {
 public:
  struct Changes {
    std::vector<ColliderPair> entered;
    std::vector<ColliderPair> stayed;
    std::vector<ColliderPair> exited;
  };

  /// Starts collecting a step's touching pairs.
  void BeginStep();
  /// A pair touching this step; repeats (several shapes of one collider) count once.
  void Add(ColliderPair pair);
  /// Ends the step: the comparison with the previous step, whose set this one replaces.
  const Changes& EndStep();

  /// A collider left the world (disabled, destroyed, rebuilt as another kind): its remembered
  /// pairs are dropped and returned, so they can exit now rather than at the next step.
  std::vector<ColliderPair> Forget(std::uint64_t collider);

  /// The pairs touching at the end of the last step, sorted.
  const std::vector<ColliderPair>& touching() const { return m_Previous; }
  bool IsTouching(ColliderPair pair) const;
  void Clear();

 private:
  std::vector<ColliderPair> m_Previous;
  std::vector<ColliderPair> m_Current;
  Changes m_Changes;
};

}  // namespace platform
