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

void FrozenPairs::Collect(b2World& world, const WorldListener& filter,
                          const std::vector<b2Body*>& kinematic, std::vector<ContactEntry>& out) {
  if (!m_Valid) Rebuild(world, filter);
  out.insert(out.end(), m_Cached.begin(), m_Cached.end());
  CollectKinematic(world, filter, kinematic, out);
}

void FrozenPairs::Rebuild(b2World& world, const WorldListener& filter) {
  m_Cached.clear();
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
