/// @file FrozenPairs: the touching pairs Box2D never tests because neither body is dynamic to
/// it — a frozen body (made static underneath) against static, kinematic or frozen ones.
#pragma once

#include "platform/physics/contacts/ContactRecords.h"
#include "platform/scene/Ref.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace platform {

class Collider2D;
class WorldListener;

/// Finds, at the bodies' current poses, the pairs a frozen body would have with static,
/// kinematic and frozen colliders if it were still dynamic: broad-phase query, then Box2D's own
/// narrow phase (ShapeTouch), with the same layer filter and joint rule as Box2D's contacts.
/// Pairs among frozen and static shapes only change when one of those changes, so they are
/// cached until Invalidate; pairs with kinematic bodies are found every step. When only some
/// colliders on static hosts changed (InvalidateCollider), only their pairs are found again:
/// a frozen node whose links still move costs a few queries a step, not a pass over the whole
/// frozen structure.
class FrozenPairs {
 public:
  /// Everything is found again at the next Collect.
  void Invalidate() {
    m_Valid = false;
    m_Dirty.clear();
  }
  /// Only the pairs of `collider` (on a static or frozen host, or just taken off one) are found
  /// again at the next Collect.
  void InvalidateCollider(Collider2D& collider);
  /// Appends this step's pairs to `out`; `kinematic` lists the world's enabled kinematic bodies.
  void Collect(b2World& world, const WorldListener& filter, const std::vector<b2Body*>& kinematic,
               std::vector<ContactEntry>& out);
  /// Bodies (by component id, smaller first) joined by a parked joint that keeps them apart:
  /// the joint is out of Box2D, but its rule still holds.
  using BodyPairs = std::set<std::pair<std::uint64_t, std::uint64_t>>;
  void SetParkedApart(BodyPairs pairs);
  /// Number of times the cached pairs were rebuilt in full (for tests and benchmarks).
  int rebuildCount() const { return m_Rebuilds; }

 private:
  struct DirtyCollider {
    const Collider2D* pointer;  // the cached entries name it so, alive or not
    Ref<Collider2D> alive;
  };

  void Rebuild(b2World& world, const WorldListener& filter);
  /// Drops the cached pairs of the changed colliders and finds theirs again, each from the side
  /// and in the order a full rebuild would find it.
  void Refresh(b2World& world, const WorldListener& filter);
  void FindPair(const b2BroadPhase& tree, const Collider2D& outer, const Collider2D& inner,
                const WorldListener& filter, std::vector<const b2FixtureProxy*>& found);
  void CollectKinematic(const b2World& world, const WorldListener& filter,
                        const std::vector<b2Body*>& kinematic,
                        std::vector<ContactEntry>& out) const;

  bool JointKeepsApart(const b2Body& a, const b2Body& b) const;
  void TryPair(const b2Fixture& a, int childA, const b2Fixture& b, int childB,
               const WorldListener& filter, std::vector<ContactEntry>& out) const;

  bool m_Valid = false;
  int m_Rebuilds = 0;
  BodyPairs m_ParkedApart;
  std::vector<ContactEntry> m_Cached;
  std::vector<DirtyCollider> m_Dirty;
};

/// A body the wrapper holds static only because all its constraints are frozen.
bool IsFrozenBody(const b2Body& body);

}  // namespace platform
