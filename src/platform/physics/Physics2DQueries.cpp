/// @file Physics2D's queries: overlaps and ray casts, with the rules of the class comment.
#include "platform/physics/Box2DLinks.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/Collider2D.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

bool ByCreation(const Collider2D* a, const Collider2D* b) { return a->Id() < b->Id(); }

/// Fixtures whose broad-phase box overlaps a box, in the tree's order.
class FixtureQuery : public b2QueryCallback {
 public:
  FixtureQuery(const b2World& world, const b2AABB& box) { world.QueryAABB(this, box); }
  bool ReportFixture(b2Fixture* fixture) override {
    m_Found.push_back(fixture);
    return true;
  }
  const std::vector<b2Fixture*>& found() const { return m_Found; }

 private:
  std::vector<b2Fixture*> m_Found;
};

/// Every ray hit, or only the nearest (clipping the ray as Box2D goes).
class RayQuery : public b2RayCastCallback {
 public:
  RayQuery(const Physics2D& world, LayerMask mask, bool nearestOnly,
           const std::vector<const Collider2D*>& skip)
      : m_World(world), m_Mask(mask), m_NearestOnly(nearestOnly), m_Skip(skip) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override;

  struct Hit {
    Collider2D* collider;
    b2Vec2 point;
    b2Vec2 normal;
    float fraction;
  };
  std::vector<Hit> hits;

 private:
  const Physics2D& m_World;
  LayerMask m_Mask;
  bool m_NearestOnly;
  const std::vector<const Collider2D*>& m_Skip;
};

}  // namespace

// A fixture a query may report: a collider's, in the mask, and no trigger unless triggers count.
static bool Accepts(const Physics2D& world, const b2Fixture& fixture, LayerMask mask) {
  const Collider2D* collider = ColliderOf(&fixture);
  if (collider == nullptr || !mask.Contains(collider->physicsLayer())) return false;
  return world.queriesHitTriggers() || !fixture.IsSensor();
}

namespace {

float RayQuery::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                              float fraction) {
  if (!Accepts(m_World, *fixture, m_Mask)) return -1.0f;  // ignore, keep going
  Collider2D* collider = ColliderOf(fixture);
  if (std::find(m_Skip.begin(), m_Skip.end(), collider) != m_Skip.end()) return -1.0f;
  hits.push_back({collider, point, normal, fraction});
  return m_NearestOnly ? fraction : 1.0f;
}

b2AABB BoxAround(glm::vec2 center, glm::vec2 halfExtent) {
  b2AABB box;
  box.lowerBound = ToB2(center - halfExtent);
  box.upperBound = ToB2(center + halfExtent);
  return box;
}

/// Colliders with a child shape overlapping `probe`, sorted by creation, each once.
std::vector<Collider2D*> Overlapping(const Physics2D& world, b2World& box2d, const b2Shape& probe,
                                     const b2Transform& probePose, LayerMask mask) {
  b2AABB box;
  probe.ComputeAABB(&box, probePose, 0);
  std::vector<Collider2D*> found;
  const FixtureQuery query(box2d, box);
  for (const b2Fixture* fixture : query.found()) {
    if (!Accepts(world, *fixture, mask)) continue;
    const b2Shape& shape = *fixture->GetShape();
    for (int child = 0; child < shape.GetChildCount(); ++child) {
      if (b2TestOverlap(&probe, 0, &shape, child, probePose, fixture->GetBody()->GetTransform())) {
        found.push_back(ColliderOf(fixture));
        break;
      }
    }
  }
  std::sort(found.begin(), found.end(), ByCreation);
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

b2Transform Identity() {
  b2Transform pose;
  pose.SetIdentity();
  return pose;
}

}  // namespace

// --- Overlaps --------------------------------------------------------------------------------------

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, LayerMask mask) const {
  const glm::vec2 tiny(b2_linearSlop * 0.1f);
  const FixtureQuery query(*m_World, BoxAround(point, tiny));
  Collider2D* best = nullptr;
  for (const b2Fixture* fixture : query.found()) {
    if (!Accepts(*this, *fixture, mask) || !fixture->TestPoint(ToB2(point))) continue;
    Collider2D* collider = ColliderOf(fixture);
    if (best == nullptr || ByCreation(collider, best)) best = collider;
  }
  return best;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 center, float radius,
                                                     LayerMask mask) const {
  if (!(radius >= 0.0f) || !std::isfinite(center.x + center.y + radius)) return {};
  b2CircleShape probe;
  probe.m_p = ToB2(center);
  probe.m_radius = radius;
  return Overlapping(*this, *m_World, probe, Identity(), mask);
}

Collider2D* Physics2D::OverlapCircle(glm::vec2 center, float radius, LayerMask mask) const {
  const std::vector<Collider2D*> found = OverlapCircleAll(center, radius, mask);
  return found.empty() ? nullptr : found.front();
}

int Physics2D::OverlapCircleNonAlloc(glm::vec2 center, float radius, std::span<Collider2D*> results,
                                     LayerMask mask) const {
  const std::vector<Collider2D*> found = OverlapCircleAll(center, radius, mask);
  const std::size_t count = std::min(found.size(), results.size());
  std::copy_n(found.begin(), count, results.begin());
  return static_cast<int>(count);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(glm::vec2 center, glm::vec2 size,
                                                  float angleDegrees, LayerMask mask) const {
  if (!(size.x > 0.0f && size.y > 0.0f) || !std::isfinite(center.x + center.y + angleDegrees)) {
    return {};
  }
  b2PolygonShape probe;
  probe.SetAsBox(0.5f * size.x, 0.5f * size.y, ToB2(center), angleDegrees * c_DegToRad);
  probe.m_radius = 0.0f;  // the box exactly, without Box2D's polygon skin
  return Overlapping(*this, *m_World, probe, Identity(), mask);
}

Collider2D* Physics2D::OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees,
                                  LayerMask mask) const {
  const std::vector<Collider2D*> found = OverlapBoxAll(center, size, angleDegrees, mask);
  return found.empty() ? nullptr : found.front();
}

// --- Ray casts -------------------------------------------------------------------------------------

namespace {

/// Colliders with a shape containing `point`, sorted by creation, each once.
std::vector<const Collider2D*> Containing(const Physics2D& world, const b2World& box2d,
                                          glm::vec2 point, LayerMask mask) {
  std::vector<const Collider2D*> containing;
  const FixtureQuery query(box2d, BoxAround(point, glm::vec2(b2_linearSlop * 0.1f)));
  for (const b2Fixture* fixture : query.found()) {
    if (Accepts(world, *fixture, mask) && fixture->TestPoint(ToB2(point))) {
      containing.push_back(ColliderOf(fixture));
    }
  }
  std::sort(containing.begin(), containing.end(), ByCreation);
  containing.erase(std::unique(containing.begin(), containing.end()), containing.end());
  return containing;
}

/// The ray cast behind Raycast and RaycastAll; `nearestOnly` lets Box2D clip the ray as it goes.
std::vector<RaycastHit2D> CastRay(const Physics2D& world, const b2World& box2d, glm::vec2 origin,
                                  glm::vec2 direction, float distance, LayerMask mask,
                                  bool nearestOnly) {
  std::vector<RaycastHit2D> hits;
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !std::isfinite(length) || !std::isfinite(origin.x + origin.y) ||
      std::isnan(distance)) {
    return hits;
  }
  const glm::vec2 unit = direction / length;
  distance = std::min(distance, Physics2D::c_MaxRayDistance);

  // Box2D never reports a shape containing the start; the world's rule decides.
  const std::vector<const Collider2D*> containing = Containing(world, box2d, origin, mask);
  if (world.queriesStartInColliders()) {
    for (const Collider2D* collider : containing) {
      hits.push_back({const_cast<Collider2D*>(collider), origin, -unit, 0.0f, 0.0f});
      if (nearestOnly) return hits;
    }
  }
  if (!(distance > 0.0f)) return hits;
  RayQuery query(world, mask, nearestOnly, containing);
  box2d.RayCast(&query, ToB2(origin), ToB2(origin + unit * distance));
  // The nearest hit of each collider, by distance, ties by creation.
  std::sort(query.hits.begin(), query.hits.end(), [](const auto& a, const auto& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : ByCreation(a.collider, b.collider);
  });
  std::vector<const Collider2D*> seen;
  for (const auto& hit : query.hits) {
    if (std::find(seen.begin(), seen.end(), hit.collider) != seen.end()) continue;
    seen.push_back(hit.collider);
    hits.push_back({hit.collider, ToGlm(hit.point), ToGlm(hit.normal), hit.fraction * distance,
                    hit.fraction});
    if (nearestOnly) break;
  }
  return hits;
}

}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                                float distance, LayerMask mask) const {
  return CastRay(*this, *m_World, origin, direction, distance, mask, false);
}

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                LayerMask mask) const {
  const std::vector<RaycastHit2D> hits =
      CastRay(*this, *m_World, origin, direction, distance, mask, true);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

int Physics2D::RaycastNonAlloc(glm::vec2 origin, glm::vec2 direction, std::span<RaycastHit2D> results,
                               float distance, LayerMask mask) const {
  const std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, mask);
  const std::size_t count = std::min(hits.size(), results.size());
  std::copy_n(hits.begin(), count, results.begin());
  return static_cast<int>(count);
}

RigidBody2D* RaycastHit2D::rigidbody() const {
  return collider != nullptr ? collider->attachedRigidbody() : nullptr;
}

}  // namespace platform
