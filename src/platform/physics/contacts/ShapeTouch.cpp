/// @file Box2D's narrow phase, called directly.
#include "platform/physics/contacts/ShapeTouch.h"

#include <utility>

namespace platform {
namespace {

/// Box2D's contact makers take the shapes in one order per pair of types; false when the pair
/// has no maker.
bool Collide(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB,
             b2Manifold& manifold) {
  const b2Shape::Type typeA = a.GetType();
  const b2Shape::Type typeB = b.GetType();
  auto circle = [](const b2Shape& shape) { return static_cast<const b2CircleShape*>(&shape); };
  auto polygon = [](const b2Shape& shape) { return static_cast<const b2PolygonShape*>(&shape); };
  auto edge = [](const b2Shape& shape) { return static_cast<const b2EdgeShape*>(&shape); };
  // Only five type pairs have a branch here, each in one order. A circle given before a polygon or
  // an edge matches none of them and falls through to false, which is TestTouch's cue to try again
  // with the shapes exchanged.
  if (typeA == b2Shape::e_circle && typeB == b2Shape::e_circle) {
    b2CollideCircles(&manifold, circle(a), xfA, circle(b), xfB);
  } else if (typeA == b2Shape::e_polygon && typeB == b2Shape::e_circle) {
    b2CollidePolygonAndCircle(&manifold, polygon(a), xfA, circle(b), xfB);
  } else if (typeA == b2Shape::e_polygon && typeB == b2Shape::e_polygon) {
    b2CollidePolygons(&manifold, polygon(a), xfA, polygon(b), xfB);
  } else if (typeA == b2Shape::e_edge && typeB == b2Shape::e_circle) {
    b2CollideEdgeAndCircle(&manifold, edge(a), xfA, circle(b), xfB);
  } else if (typeA == b2Shape::e_edge && typeB == b2Shape::e_polygon) {
    b2CollideEdgeAndPolygon(&manifold, edge(a), xfA, polygon(b), xfB);
  } else {
    return false;
  }
  return true;
}

}  // namespace

ShapeTouch TestTouch(const b2Fixture& a, int childA, const b2Fixture& b, int childB) {
  ShapeTouch result;
  const b2Shape& shapeA = *a.GetShape();
  const b2Shape& shapeB = *b.GetShape();
  const b2Transform& xfA = a.GetBody()->GetTransform();
  const b2Transform& xfB = b.GetBody()->GetTransform();
  // Sensors produce no manifold, so they get a plain overlap test, and world and pointCount keep
  // their defaults.
  if (a.IsSensor() || b.IsSensor()) {
    // The overlap test would report two crossing edges as touching, though Box2D makes no contact
    // for such a pair.
    if (shapeA.GetType() == b2Shape::e_edge && shapeB.GetType() == b2Shape::e_edge) return result;
    result.touching = b2TestOverlap(&shapeA, childA, &shapeB, childB, xfA, xfB);
    return result;
  }
  b2Manifold manifold{};
  // Try the given order, then the swapped one (the makers want e.g. the polygon before the circle).
  bool swapped = false;
  if (!Collide(shapeA, xfA, shapeB, xfB, manifold)) {
    // With a circle as a and a polygon as b, the first call fails and this one succeeds. Two edges
    // fail both ways and come back as not touching.
    if (!Collide(shapeB, xfB, shapeA, xfA, manifold)) return result;
    swapped = true;
  }
  result.pointCount = manifold.pointCount;
  result.touching = manifold.pointCount > 0;
  if (!result.touching) return result;
  if (swapped) {
    // Initialize needs transforms and radii in the order the manifold was built, so b comes first
    // here. Its normal then runs from b to a and is negated to keep the promised direction: (1, 0)
    // becomes (-1, 0).
    result.world.Initialize(&manifold, xfB, shapeB.m_radius, xfA, shapeA.m_radius);
    result.world.normal = -result.world.normal;
  } else {
    result.world.Initialize(&manifold, xfA, shapeA.m_radius, xfB, shapeB.m_radius);
  }
  return result;
}

}  // namespace platform
