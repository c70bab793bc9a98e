/// @file The overlap pass for frozen bodies.
#include "platform/physics/contacts/FrozenPairs.h"

#include "platform/physics/Box2DLinks.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/Collider2D.h"
#include "platform/physics/contacts/WorldListener.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

/// Every fixture child whose broad-phase box overlaps `box`, in the tree's (deterministic) order,
/// into `found` (one buffer for all the queries of a pass).
class ProxyQuery {
 public:
  ProxyQuery(const b2BroadPhase& tree, const b2AABB& box, std::vector<const b2FixtureProxy*>& found)
      : m_Tree(tree), m_Found(found) {
    m_Found.clear();
    tree.Query(this, box);
  }
  bool QueryCallback(int32 proxyId) {
    m_Found.push_back(static_cast<const b2FixtureProxy*>(m_Tree.GetUserData(proxyId)));
    return true;
  }
  const std::vector<const b2FixtureProxy*>& found() const { return m_Found; }

 private:
  const b2BroadPhase& m_Tree;
  std::vector<const b2FixtureProxy*>& m_Found;
};

b2AABB TightBox(const b2Fixture& fixture, int child) {
  b2AABB box;
  fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), child);
  return box;
}

/// Static to Box2D and not frozen: a static body's or a body-less collider's host.
bool IsPlainStatic(const b2Body& body) {
  return body.GetType() == b2_staticBody && !IsFrozenBody(body);
}

/// Frozen bodies are ordered by their component's creation, so a frozen pair is taken once.
bool FirstOfFrozenPair(const b2Body& a, const b2Body& b) {
  return BodyOf(&a)->Id() < BodyOf(&b)->Id();
}

}  // namespace

/// Box2D's body-level rule: a joint between the two with collideConnected off keeps them apart.
bool FrozenPairs::JointKeepsApart(const b2Body& a, const b2Body& b) const {
  for (const b2JointEdge* edge = a.GetJointList(); edge != nullptr; edge = edge->next) {
    if (edge->other == &b && !edge->joint->GetCollideConnected()) return true;
  }
  if (m_ParkedApart.empty() || BodyOf(&a) == nullptr || BodyOf(&b) == nullptr) return false;
  const std::uint64_t idA = BodyOf(&a)->Id();
  const std::uint64_t idB = BodyOf(&b)->Id();
  return m_ParkedApart.count({std::min(idA, idB), std::max(idA, idB)}) > 0;
}

/// Tests one candidate pair and appends it when it touches.
void FrozenPairs::TryPair(const b2Fixture& a, int childA, const b2Fixture& b, int childB,
                          const WorldListener& filter, std::vector<ContactEntry>& out) const {
  if (ColliderOf(&a) == nullptr || ColliderOf(&b) == nullptr) return;
  if (!filter.LayersCollide(a, b)) return;
  if (JointKeepsApart(*a.GetBody(), *b.GetBody())) return;
  const ShapeTouch touch = TestTouch(a, childA, b, childB);
  if (touch.touching) out.push_back(EntryOf(a, b, touch));
}

void FrozenPairs::SetParkedApart(BodyPairs pairs) {
  if (pairs == m_ParkedApart) return;
  m_ParkedApart = std::move(pairs);
  m_Valid = false;
}

bool IsFrozenBody(const b2Body& body) {
  const RigidBody2D* owner = BodyOf(&body);
  return body.GetType() == b2_staticBody && owner != nullptr && owner->IsFrozen();
}

void FrozenPairs::InvalidateCollider(Collider2D& collider) {
  if (!m_Valid) return;  // everything is found again anyway
  for (const DirtyCollider& dirty : m_Dirty) {
    if (dirty.pointer == &collider) return;
  }
  m_Dirty.push_back({&collider, Ref<Collider2D>(collider)});
}

void FrozenPairs::Collect(b2World& world, const WorldListener& filter,
                          const std::vector<b2Body*>& kinematic, std::vector<ContactEntry>& out) {
  if (!m_Valid) {
    Rebuild(world, filter);
  } else if (!m_Dirty.empty()) {
    Refresh(world, filter);
  }
  out.insert(out.end(), m_Cached.begin(), m_Cached.end());
  CollectKinematic(world, filter, kinematic, out);
}

void FrozenPairs::Rebuild(b2World& world, const WorldListener& filter) {
  m_Cached.clear();
  m_Dirty.clear();
  const b2BroadPhase& tree = world.GetContactManager().m_broadPhase;
  std::vector<const b2FixtureProxy*> found;
  for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
    if (!body->IsEnabled() || !IsFrozenBody(*body)) continue;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
        const ProxyQuery query(tree, TightBox(*fixture, child), found);
        for (const b2FixtureProxy* proxy : query.found()) {
          const b2Body& other = *proxy->fixture->GetBody();
          if (&other == body) continue;
          const bool take =
              IsPlainStatic(other) || (IsFrozenBody(other) && FirstOfFrozenPair(*body, other));
          if (take) TryPair(*fixture, child, *proxy->fixture, proxy->childIndex, filter, m_Cached);
        }
      }
    }
  }
  m_Valid = true;
  ++m_Rebuilds;
}

void FrozenPairs::Refresh(b2World& world, const WorldListener& filter) {
  std::vector<const Collider2D*> dirty;
  for (const DirtyCollider& entry : m_Dirty) {
    // A changed collider that is gone since may have left entries no one can name safely.
    if (!entry.alive) {
      Rebuild(world, filter);
      return;
    }
    dirty.push_back(entry.pointer);
  }
  m_Dirty.clear();
  const auto isDirty = [&dirty](const Collider2D* collider) {
    return std::find(dirty.begin(), dirty.end(), collider) != dirty.end();
  };
  std::erase_if(m_Cached, [&](const ContactEntry& entry) {
    return isDirty(entry.low) || isDirty(entry.high);
  });

  // Each pair is found from the side a rebuild takes it from: the frozen body (of two frozen
  // bodies, the older one), with that side's own query. Partners are looked for around the
  // changed fixture's box: shapes that touch have overlapping boxes, and pairs that do not
  // touch are dropped by the narrow phase on either road.
  const b2BroadPhase& tree = world.GetContactManager().m_broadPhase;
  std::vector<const b2FixtureProxy*> found;
  std::vector<std::pair<const Collider2D*, const Collider2D*>> pairs;
  const auto add = [&pairs](const Collider2D* outer, const Collider2D* inner) {
    const std::pair<const Collider2D*, const Collider2D*> pair{outer, inner};
    if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
  };
  for (const Collider2D* collider : dirty) {
    for (const b2Fixture* fixture : collider->fixtures()) {
      const b2Body& host = *fixture->GetBody();
      if (!host.IsEnabled()) continue;
      const bool hostFrozen = IsFrozenBody(host);
      if (!hostFrozen && !IsPlainStatic(host)) continue;  // Box2D's own pairs
      for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
        b2AABB around = TightBox(*fixture, child);
        around.lowerBound -= b2Vec2(b2_aabbExtension, b2_aabbExtension);
        around.upperBound += b2Vec2(b2_aabbExtension, b2_aabbExtension);
        const ProxyQuery query(tree, around, found);
        for (const b2FixtureProxy* proxy : query.found()) {
          const b2Body& other = *proxy->fixture->GetBody();
          const Collider2D* otherCollider = ColliderOf(proxy->fixture);
          if (&other == &host || otherCollider == nullptr) continue;
          const bool otherFrozen = IsFrozenBody(other);
          if (hostFrozen &&
              (IsPlainStatic(other) || (otherFrozen && FirstOfFrozenPair(host, other)))) {
            add(collider, otherCollider);
          } else if (otherFrozen && (hostFrozen || IsPlainStatic(host))) {
            add(otherCollider, collider);
          }
        }
      }
    }
  }
  for (const auto& [outer, inner] : pairs) FindPair(tree, *outer, *inner, filter, found);
}

void FrozenPairs::FindPair(const b2BroadPhase& tree, const Collider2D& outer,
                           const Collider2D& inner, const WorldListener& filter,
                           std::vector<const b2FixtureProxy*>& found) {
  if (outer.fixtures().empty()) return;
  const b2Body& body = *outer.fixtures().front()->GetBody();
  // The body's own fixture order, as a rebuild walks it.
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr;
       fixture = fixture->GetNext()) {
    if (ColliderOf(fixture) != &outer) continue;
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      const ProxyQuery query(tree, TightBox(*fixture, child), found);
      for (const b2FixtureProxy* proxy : query.found()) {
        if (ColliderOf(proxy->fixture) != &inner || proxy->fixture->GetBody() == &body) continue;
        TryPair(*fixture, child, *proxy->fixture, proxy->childIndex, filter, m_Cached);
      }
    }
  }
}

void FrozenPairs::CollectKinematic(const b2World& world, const WorldListener& filter,
                                   const std::vector<b2Body*>& kinematic,
                                   std::vector<ContactEntry>& out) const {
  const b2BroadPhase& tree = world.GetContactManager().m_broadPhase;
  std::vector<const b2FixtureProxy*> found;
  for (b2Body* body : kinematic) {
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
        const ProxyQuery query(tree, TightBox(*fixture, child), found);
        for (const b2FixtureProxy* proxy : query.found()) {
          if (!IsFrozenBody(*proxy->fixture->GetBody())) continue;
          TryPair(*fixture, child, *proxy->fixture, proxy->childIndex, filter, out);
        }
      }
    }
  }
}

}  // namespace platform
