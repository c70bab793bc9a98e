/// @file Physics2D's queries: overlaps and ray casts, with the rules of the class comment.
#include "platform/physics/Box2DLinks.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/Collider2D.h"
#include "platform/physics/queries/CircleOverlap.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

// Answers overlap and ray queries against the Box2D world, either with a list of all results or
// with a single best one. The public methods build a probe or pass the ray on; OverlapShape,
// ContainingPoint, CastNearest and CastAll then run a Box2D callback object that filters fixtures
// through Accepts. Box2D reports fixtures in no useful order, so collider ids put overlaps in
// creation order and break ties between equally distant hits, which keeps results repeatable. Ray
// casts ask ContainingPoint about the origin first, because the cast itself cannot report shapes
// around its start.
bool ByCreation(const Collider2D* a, const Collider2D* b) {
  return a->Id() < b->Id();
}

/// Creation order of two fixtures' colliders from the orders their filters carry; only two
/// saturated orders (ids past 32 bits) need the colliders themselves.
bool FixtureMadeBefore(const b2Fixture& a, const b2Fixture& b) {
  const std::uint32_t orderA = FixtureOrder(a);
  const std::uint32_t orderB = FixtureOrder(b);
  if (orderA != orderB || orderA != c_OrderSaturated) return orderA < orderB;
  return ByCreation(ColliderOf(&a), ColliderOf(&b));
}

// A fixture a query may report: a collider's, in the mask, and no trigger unless triggers count.
// Read from the fixture alone (its filter carries the layer).
bool Accepts(const Physics2D& world, const b2Fixture& fixture, LayerMask mask) {
  if (ColliderOf(&fixture) == nullptr || !mask.Contains(FixtureLayer(fixture))) return false;
  return world.queriesHitTriggers() || !fixture.IsSensor();
}

b2AABB BoxAround(glm::vec2 center, glm::vec2 halfExtent) {
  b2AABB box;
  box.lowerBound = ToB2(center - halfExtent);
  box.upperBound = ToB2(center + halfExtent);
  return box;
}

/// The colliders whose fixtures pass `test`, walking Box2D's broad phase directly (no virtual
/// call per leaf): every one (into `all`, unsorted, with repeats) or, without `all`, only the
/// earliest made (testing nothing that could not beat it, and allocating nothing).
template <class Test>
class OverlapQuery {
 public:
  OverlapQuery(const Physics2D& world, const b2World& box2d, const b2AABB& box, LayerMask mask,
               Test test, std::vector<Collider2D*>* all)
      : m_World(world),
        m_BroadPhase(box2d.GetContactManager().m_broadPhase),
        m_Mask(mask),
        m_Test(test),
        m_All(all) {
    m_BroadPhase.Query(this, box);
  }
  /// Box2D's broad-phase callback: one leaf (one child of a fixture).
  bool QueryCallback(int32 proxyId) {
    const auto& proxy = *static_cast<const b2FixtureProxy*>(m_BroadPhase.GetUserData(proxyId));
    const b2Fixture& fixture = *proxy.fixture;
    if (!Accepts(m_World, fixture, m_Mask)) return true;
    if (m_All == nullptr && m_First != nullptr && !FixtureMadeBefore(fixture, *m_First))
      return true;
    if (!m_Test(fixture, proxy.childIndex)) return true;
    if (m_All != nullptr) {
      m_All->push_back(ColliderOf(&fixture));
    } else {
      m_First = &fixture;
    }
    return true;
  }
  Collider2D* first() const { return m_First != nullptr ? ColliderOf(m_First) : nullptr; }

 private:
  const Physics2D& m_World;
  const b2BroadPhase& m_BroadPhase;
  LayerMask m_Mask;
  Test m_Test;
  std::vector<Collider2D*>* m_All;
  const b2Fixture* m_First = nullptr;
};

// A collider with several fixtures can be listed several times. Sorting by id puts the repeats
// side by side, as std::unique needs: ids 7, 3, 7 become 3, 7, 7 and then 3, 7.
void SortUnique(std::vector<Collider2D*>& colliders) {
  std::sort(colliders.begin(), colliders.end(), ByCreation);
  colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
}

/// Colliders overlapping a probe shape (one child), all of them or the earliest made. A child
/// of a fixture overlapping the probe has its own leaf in the probe's box, so each leaf tests
/// only its own child.
Collider2D* OverlapShape(const Physics2D& world, const b2World& box2d, const b2Shape& probe,
                         LayerMask mask, std::vector<Collider2D*>* all) {
  b2Transform pose;
  pose.SetIdentity();
  b2AABB box;
  probe.ComputeAABB(&box, pose, 0);
  const bool circleProbe = probe.GetType() == b2Shape::e_circle;
  auto test = [&probe, &pose, circleProbe](const b2Fixture& fixture, int32 child) {
    const b2Shape& shape = *fixture.GetShape();
    const b2Transform& shapePose = fixture.GetBody()->GetTransform();
    if (circleProbe && shape.GetType() == b2Shape::e_circle) {
      return CirclesOverlap(static_cast<const b2CircleShape&>(probe), pose,
                            static_cast<const b2CircleShape&>(shape), shapePose);
    }
    return b2TestOverlap(&probe, 0, &shape, child, pose, shapePose);
  };
  const OverlapQuery query(world, box2d, box, mask, test, all);
  if (all != nullptr) SortUnique(*all);
  return query.first();
}

/// Colliders with a shape containing the point, all of them or the earliest made.
Collider2D* ContainingPoint(const Physics2D& world, const b2World& box2d, glm::vec2 point,
                            LayerMask mask, std::vector<Collider2D*>* all) {
  const b2Vec2 at = ToB2(point);
  auto test = [at](const b2Fixture& fixture, int32) { return fixture.TestPoint(at); };
  const OverlapQuery query(world, box2d, BoxAround(point, glm::vec2(b2_linearSlop * 0.1f)), mask,
                           test, all);
  if (all != nullptr) SortUnique(*all);
  return query.first();
}

/// Every ray hit, or only the nearest (clipping the ray as Box2D goes, storing nothing).
class RayQuery : public b2RayCastCallback {
 public:
  struct Hit {
    Collider2D* collider;
    b2Vec2 point;
    b2Vec2 normal;
    float fraction;
  };

  RayQuery(const Physics2D& world, LayerMask mask, bool nearestOnly,
           const std::vector<Collider2D*>& skip)
      : m_World(world), m_Mask(mask), m_NearestOnly(nearestOnly), m_Skip(skip) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    if (!Accepts(m_World, *fixture, m_Mask)) return -1.0f;  // ignore it, keep going
    Collider2D* collider = ColliderOf(fixture);
    if (!m_Skip.empty() && std::find(m_Skip.begin(), m_Skip.end(), collider) != m_Skip.end()) {
      return -1.0f;
    }
    const Hit hit{collider, point, normal, fraction};
    if (!m_NearestOnly) {
      hits.push_back(hit);
      // 1 leaves the ray at its full length, so that farther fixtures are reported too.
      return 1.0f;
    }
    // Equal fractions go to the collider made first, whatever order Box2D reports them in.
    if (nearest.collider == nullptr || fraction < nearest.fraction ||
        (fraction == nearest.fraction && ByCreation(collider, nearest.collider))) {
      nearest = hit;
    }
    // Clips the ray to this hit. After a hit at 0.6, a fixture at 0.8 no longer matters, but one
    // at 0.3 still replaces it.
    return fraction;
  }

  std::vector<Hit> hits;
  // A null collider means that nothing has been hit yet.
  Hit nearest{nullptr, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f};

 private:
  const Physics2D& m_World;
  LayerMask m_Mask;
  bool m_NearestOnly;
  // Held by reference, so the caller's list must outlive the query.
  const std::vector<Collider2D*>& m_Skip;
};

// The distance must be the one PrepareRay has limited, since the fraction refers to the ray
// actually cast: 0.25 of a ray of 8 gives 2.
RaycastHit2D ToHit(const RayQuery::Hit& hit, float distance) {
  return {hit.collider, ToGlm(hit.point), ToGlm(hit.normal), hit.fraction * distance, hit.fraction};
}

/// A ray's unit direction and length, or false when the ray is unusable.
bool PrepareRay(glm::vec2 origin, glm::vec2 direction, float& distance, glm::vec2& unit) {
  const float length = glm::length(direction);
  // Written as a negated comparison so that a NaN length fails as well. The sum of the coordinates
  // is not finite when either of them is not, so one check covers both.
  if (!(length > 0.0f) || !std::isfinite(length) || !std::isfinite(origin.x + origin.y) ||
      std::isnan(distance)) {
    return false;
  }
  unit = direction / length;
  // An infinite distance is allowed and becomes the maximum. Zero and negative ones pass here, and
  // the callers stop them only after testing the start point.
  distance = std::min(distance, Physics2D::c_MaxRayDistance);
  return true;
}

/// The nearest hit; Box2D never reports a shape containing the start, the world's rule decides.
RaycastHit2D CastNearest(const Physics2D& world, const b2World& box2d, glm::vec2 origin,
                         glm::vec2 direction, float distance, LayerMask mask) {
  glm::vec2 unit;
  if (!PrepareRay(origin, direction, distance, unit)) return {};
  std::vector<Collider2D*> containing;
  if (world.queriesStartInColliders()) {
    if (Collider2D* first = ContainingPoint(world, box2d, origin, mask, nullptr)) {
      // A start inside a collider counts as a hit at distance 0, with the normal pointing back
      // along the ray. It comes before the length check, so even a ray of length 0 reports it.
      return {first, origin, -unit, 0.0f, 0.0f};
    }
  } else {
    // All the containing colliders are gathered, not just one, because the ray could still hit
    // another fixture of the same collider.
    ContainingPoint(world, box2d, origin, mask, &containing);
  }
  // The end is compared after rounding to floats: from x = 100000000, a distance of 1 ends where
  // it began.
  if (!(distance > 0.0f) || ToB2(origin + unit * distance) == ToB2(origin)) return {};
  RayQuery query(world, mask, true, containing);
  box2d.RayCast(&query, ToB2(origin), ToB2(origin + unit * distance));
  return query.nearest.collider != nullptr ? ToHit(query.nearest, distance) : RaycastHit2D{};
}

/// Every collider hit once (its nearest hit), by distance, ties by creation.
std::vector<RaycastHit2D> CastAll(const Physics2D& world, const b2World& box2d, glm::vec2 origin,
                                  glm::vec2 direction, float distance, LayerMask mask) {
  std::vector<RaycastHit2D> hits;
  glm::vec2 unit;
  if (!PrepareRay(origin, direction, distance, unit)) return hits;
  std::vector<Collider2D*> containing;
  ContainingPoint(world, box2d, origin, mask, &containing);
  if (world.queriesStartInColliders()) {
    // The list is sorted by creation and these hits are at distance 0, so adding them first keeps
    // the final order.
    for (Collider2D* collider : containing) hits.push_back({collider, origin, -unit, 0.0f, 0.0f});
  }
  // Box2D asserts on a ray of no length (one too short to move its end is one).
  if (!(distance > 0.0f) || ToB2(origin + unit * distance) == ToB2(origin)) return hits;
  // The containing colliders are skipped under either setting: they are in the results already or
  // must stay out of them.
  RayQuery query(world, mask, false, containing);
  box2d.RayCast(&query, ToB2(origin), ToB2(origin + unit * distance));
  // Sorting comes before removing repeats, so the first hit seen of a collider is its nearest.
  // Hits A 0.5, B 0.3, A 0.2 become A 0.2, B 0.3.
  std::sort(query.hits.begin(), query.hits.end(), [](const auto& a, const auto& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : ByCreation(a.collider, b.collider);
  });
  std::vector<const Collider2D*> seen;
  for (const auto& hit : query.hits) {
    if (std::find(seen.begin(), seen.end(), hit.collider) != seen.end()) continue;
    seen.push_back(hit.collider);
    hits.push_back(ToHit(hit, distance));
  }
  return hits;
}

// Radius 0 is accepted and probes a single point; a negative or NaN radius fails the comparison.
bool IsUsableCircle(glm::vec2 center, float radius) {
  return radius >= 0.0f && std::isfinite(center.x + center.y + radius);
}

// Unlike a circle of radius 0, a box with a side of 0 is refused, and so is a NaN side.
bool IsUsableBox(glm::vec2 center, glm::vec2 size, float angleDegrees) {
  return size.x > 0.0f && size.y > 0.0f && std::isfinite(center.x + center.y + angleDegrees);
}

b2CircleShape CircleProbe(glm::vec2 center, float radius) {
  b2CircleShape probe;
  probe.m_p = ToB2(center);
  probe.m_radius = radius;
  return probe;
}

b2PolygonShape BoxProbe(glm::vec2 center, glm::vec2 size, float angleDegrees) {
  b2PolygonShape probe;
  // SetAsBox takes half sizes and radians: a size of (2, 1) is passed as 1 and 0.5.
  probe.SetAsBox(0.5f * size.x, 0.5f * size.y, ToB2(center), angleDegrees * c_DegToRad);
  probe.m_radius = 0.0f;  // the box exactly, without Box2D's polygon skin
  return probe;
}

}  // namespace

// --- Overlaps
// --------------------------------------------------------------------------------------

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, LayerMask mask) const {
  if (!std::isfinite(point.x + point.y)) return nullptr;
  return ContainingPoint(*this, *m_World, point, mask, nullptr);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 center, float radius,
                                                     LayerMask mask) const {
  std::vector<Collider2D*> found;
  if (IsUsableCircle(center, radius)) {
    OverlapShape(*this, *m_World, CircleProbe(center, radius), mask, &found);
  }
  return found;
}

Collider2D* Physics2D::OverlapCircle(glm::vec2 center, float radius, LayerMask mask) const {
  if (!IsUsableCircle(center, radius)) return nullptr;
  return OverlapShape(*this, *m_World, CircleProbe(center, radius), mask, nullptr);
}

int Physics2D::OverlapCircleNonAlloc(glm::vec2 center, float radius, std::span<Collider2D*> results,
                                     LayerMask mask) const {
  // Found into a list the world keeps: its capacity stays, so repeated queries allocate nothing.
  std::vector<Collider2D*>& found = m_QueryScratch;
  found.clear();
  if (IsUsableCircle(center, radius)) {
    OverlapShape(*this, *m_World, CircleProbe(center, radius), mask, &found);
  }
  const std::size_t count = std::min(found.size(), results.size());
  std::copy_n(found.begin(), count, results.begin());
  return static_cast<int>(count);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(glm::vec2 center, glm::vec2 size,
                                                  float angleDegrees, LayerMask mask) const {
  std::vector<Collider2D*> found;
  if (IsUsableBox(center, size, angleDegrees)) {
    OverlapShape(*this, *m_World, BoxProbe(center, size, angleDegrees), mask, &found);
  }
  return found;
}

int Physics2D::OverlapBoxNonAlloc(glm::vec2 center, glm::vec2 size, float angleDegrees,
                                  std::span<Collider2D*> results, LayerMask mask) const {
  std::vector<Collider2D*>& found = m_QueryScratch;
  found.clear();
  if (IsUsableBox(center, size, angleDegrees)) {
    OverlapShape(*this, *m_World, BoxProbe(center, size, angleDegrees), mask, &found);
  }
  const std::size_t count = std::min(found.size(), results.size());
  std::copy_n(found.begin(), count, results.begin());
  return static_cast<int>(count);
}

Collider2D* Physics2D::OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees,
                                  LayerMask mask) const {
  if (!IsUsableBox(center, size, angleDegrees)) return nullptr;
  return OverlapShape(*this, *m_World, BoxProbe(center, size, angleDegrees), mask, nullptr);
}

// --- Ray casts
// -------------------------------------------------------------------------------------

std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                                float distance, LayerMask mask) const {
  return CastAll(*this, *m_World, origin, direction, distance, mask);
}

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                LayerMask mask) const {
  return CastNearest(*this, *m_World, origin, direction, distance, mask);
}

// The hits are sorted by distance before copying, so a span that is too short loses the farthest
// ones. With 5 hits and room for 3, it gets the nearest 3.
int Physics2D::RaycastNonAlloc(glm::vec2 origin, glm::vec2 direction,
                               std::span<RaycastHit2D> results, float distance,
                               LayerMask mask) const {
  const std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, mask);
  const std::size_t count = std::min(hits.size(), results.size());
  std::copy_n(hits.begin(), count, results.begin());
  return static_cast<int>(count);
}

RigidBody2D* RaycastHit2D::rigidbody() const {
  return collider != nullptr ? collider->attachedRigidbody() : nullptr;
}

}  // namespace platform
