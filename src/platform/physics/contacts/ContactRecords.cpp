/// @file Per-step contact records.
#include "platform/physics/contacts/ContactRecords.h"

#include "platform/physics/Box2DLinks.h"
#include "platform/physics/colliders/Collider2D.h"

#include <algorithm>

namespace platform {
namespace {

// Gathers a step's touching shape pairs and merges them into one record per collider pair. EntryOf
// turns a Box2D contact or a separately tested touch into an entry oriented from the low collider
// to the high one. After BeginStep, entries and impacts may be added in any order; Finish then
// sorts them, joins their points and applies the impact velocities. Find and PointsOf give
// meaningful results only after Finish.
glm::vec2 PointVelocity(const b2Body& body, b2Vec2 point) {
  return ToGlm(body.GetLinearVelocityFromWorldPoint(point));
}

/// Fills the entry's pair, kind and orientation; true when fixture a holds the low collider.
bool StartEntry(ContactEntry& entry, const b2Fixture& a, const b2Fixture& b) {
  Collider2D* colliderA = ColliderOf(&a);
  Collider2D* colliderB = ColliderOf(&b);
  const bool aIsLow = colliderA->Id() < colliderB->Id();
  entry.pair = ColliderPair::Of(colliderA->Id(), colliderB->Id());
  entry.low = aIsLow ? colliderA : colliderB;
  entry.high = aIsLow ? colliderB : colliderA;
  entry.trigger = a.IsSensor() || b.IsSensor();
  return aIsLow;
}

void FillPoints(ContactEntry& entry, const b2Fixture& a, const b2Fixture& b, bool aIsLow,
                const b2WorldManifold& world, const b2Manifold* manifold, int pointCount) {
  // Box2D's normal points from fixture a to fixture b, so it is flipped when b holds the low
  // collider.
  const glm::vec2 normal = ToGlm(world.normal) * (aIsLow ? 1.0f : -1.0f);
  entry.pointCount = pointCount;
  for (int i = 0; i < pointCount; ++i) {
    ContactPoint2D& point = entry.points[i];
    point.point = ToGlm(world.points[i]);
    point.normal = normal;
    point.separation = world.separations[i];
    // Without a manifold the impulses stay at their default of 0.
    if (manifold != nullptr) {
      point.normalImpulse = manifold->points[i].normalImpulse;
      point.tangentImpulse = manifold->points[i].tangentImpulse;
    }
  }
  // With no contact point, both velocities are taken at body a's centre of mass.
  const b2Vec2 at = pointCount > 0 ? world.points[0] : a.GetBody()->GetWorldCenter();
  const glm::vec2 bMinusA = PointVelocity(*b.GetBody(), at) - PointVelocity(*a.GetBody(), at);
  // If a is the high collider moving at 3 and b the low one at 1, bMinusA is -2 and the stored
  // high-minus-low value is 2.
  entry.relativeVelocity = aIsLow ? bMinusA : -bMinusA;
}

}  // namespace

ContactEntry EntryOf(const b2Contact& contact) {
  ContactEntry entry;
  const b2Fixture& a = *contact.GetFixtureA();
  const b2Fixture& b = *contact.GetFixtureB();
  const bool aIsLow = StartEntry(entry, a, b);
  // Trigger entries carry no points and a zero velocity; only the pair, its colliders and the flag
  // are set.
  if (entry.trigger) return entry;
  b2WorldManifold world;
  contact.GetWorldManifold(&world);
  const b2Manifold* manifold = contact.GetManifold();
  FillPoints(entry, a, b, aIsLow, world, manifold, manifold->pointCount);
  return entry;
}

ContactEntry EntryOf(const b2Fixture& a, const b2Fixture& b, const ShapeTouch& touch) {
  ContactEntry entry;
  const bool aIsLow = StartEntry(entry, a, b);
  if (entry.trigger) return entry;
  FillPoints(entry, a, b, aIsLow, touch.world, nullptr, touch.pointCount);
  return entry;
}

void ContactRecords::BeginStep() {
  m_Entries.clear();
  m_Keys.clear();
  m_Impacts.clear();
  m_Records.clear();
  m_Points.clear();
}

void ContactRecords::NoteImpact(ColliderPair pair, glm::vec2 highMinusLow) {
  // The running index breaks ties in the sort, so the first impact noted for a pair stays ahead of
  // later ones.
  m_Impacts.push_back({pair, static_cast<std::uint32_t>(m_Impacts.size()), highMinusLow});
}

void ContactRecords::Finish() {
  // Ties keep the (deterministic) order entries were found in.
  std::sort(m_Keys.begin(), m_Keys.end(), [](const Key& x, const Key& y) {
    return x.pair != y.pair ? x.pair < y.pair : x.order < y.order;
  });
  std::sort(m_Impacts.begin(), m_Impacts.end(), [](const Impact& x, const Impact& y) {
    return x.pair != y.pair ? x.pair < y.pair : x.order < y.order;
  });
  for (const Key& key : m_Keys) {
    // The key's order is also the entry's index, which holds because the entries themselves are
    // never moved.
    const ContactEntry& entry = m_Entries[key.order];
    // Sorting made entries of one pair adjacent. The first sets the colliders, flag and velocity;
    // later ones only add points.
    if (m_Records.empty() || m_Records.back().pair != entry.pair) {
      ContactRecord& record = m_Records.emplace_back();
      record.pair = entry.pair;
      record.low = entry.low;
      record.high = entry.high;
      // Reads through the collider pointers, so both colliders must still exist when Finish runs.
      record.lowJoin = entry.low->joinCount();
      record.highJoin = entry.high->joinCount();
      record.trigger = entry.trigger;
      // A pair's points lie in one run: entries with 2 and 1 points give a count of 3, and the
      // next pair starts 3 places further on.
      record.firstPoint = static_cast<std::uint32_t>(m_Points.size());
      record.relativeVelocity = entry.relativeVelocity;
    }
    ContactRecord& record = m_Records.back();
    for (int i = 0; i < entry.pointCount; ++i) m_Points.push_back(entry.points[i]);
    record.pointCount += static_cast<std::uint32_t>(entry.pointCount);
  }
  for (ContactRecord& record : m_Records) {
    // Finds the earliest impact of the pair. Impacts without a record are ignored, and records
    // without an impact keep their entry's velocity.
    const auto impact =
        std::lower_bound(m_Impacts.begin(), m_Impacts.end(), record.pair,
                         [](const Impact& x, const ColliderPair& pair) { return x.pair < pair; });
    if (impact != m_Impacts.end() && impact->pair == record.pair) {
      record.relativeVelocity = impact->velocity;
    }
  }
}

// Relies on the order Finish leaves; the returned pointer lasts only until the records are cleared
// by BeginStep.
const ContactRecord* ContactRecords::Find(ColliderPair pair) const {
  const auto it = std::lower_bound(
      m_Records.begin(), m_Records.end(), pair,
      [](const ContactRecord& x, const ColliderPair& key) { return x.pair < key; });
  return it != m_Records.end() && it->pair == pair ? &*it : nullptr;
}

// This is a view into the shared point buffer, not a copy, so it must not be used after the next
// BeginStep.
std::span<const ContactPoint2D> ContactRecords::PointsOf(const ContactRecord& record) const {
  return std::span<const ContactPoint2D>(m_Points).subspan(record.firstPoint, record.pointCount);
}

}  // namespace platform
