/// @file Box2D's narrow phase, called directly.
#include "platform/physics/contacts/ShapeTouch.h"

#include <utility>

namespace platform {
namespace {

/// Box2D's contact makers take the shapes in one order per pair of types; false when the pair
/// has no maker.
bool Collide(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB,
             b2Manifold& manifold) {
  const auto* circleB = static_cast<const b2CircleShape*>(&b);
  const auto* polygonB = static_cast<const b2PolygonShape*>(&b);
  switch (a.GetType()) {
    case b2Shape::e_circle:
      if (b.GetType() != b2Shape::e_circle) return false;
      b2CollideCircles(&manifold, static_cast<const b2CircleShape*>(&a), xfA, circleB, xfB);
      return true;
    case b2Shape::e_polygon: {
      const auto* polygonA = static_cast<const b2PolygonShape*>(&a);
      if (b.GetType() == b2Shape::e_circle) {
        b2CollidePolygonAndCircle(&manifold, polygonA, xfA, circleB, xfB);
      } else if (b.GetType() == b2Shape::e_polygon) {
        b2CollidePolygons(&manifold, polygonA, xfA, polygonB, xfB);
      } else {
        return false;
      }
      return true;
    }
    case b2Shape::e_edge: {
      const auto* edgeA = static_cast<const b2EdgeShape*>(&a);
      if (b.GetType() == b2Shape::e_circle) {
        b2CollideEdgeAndCircle(&manifold, edgeA, xfA, circleB, xfB);
      } else if (b.GetType() == b2Shape::e_polygon) {
        b2CollideEdgeAndPolygon(&manifold, edgeA, xfA, polygonB, xfB);
      } else {
        return false;
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

ShapeTouch TestTouch(const b2Fixture& a, int childA, const b2Fixture& b, int childB) {
  ShapeTouch result;
  const b2Shape& shapeA = *a.GetShape();
  const b2Shape& shapeB = *b.GetShape();
  const b2Transform& xfA = a.GetBody()->GetTransform();
  const b2Transform& xfB = b.GetBody()->GetTransform();
  if (a.IsSensor() || b.IsSensor()) {
    if (shapeA.GetType() == b2Shape::e_edge && shapeB.GetType() == b2Shape::e_edge) return result;
    result.touching = b2TestOverlap(&shapeA, childA, &shapeB, childB, xfA, xfB);
    return result;
  }
  b2Manifold manifold{};
  // Try the given order, then the swapped one (the makers want e.g. the polygon before the circle).
  bool swapped = false;
  if (!Collide(shapeA, xfA, shapeB, xfB, manifold)) {
    if (!Collide(shapeB, xfB, shapeA, xfA, manifold)) return result;
    swapped = true;
  }
  result.pointCount = manifold.pointCount;
  result.touching = manifold.pointCount > 0;
  if (!result.touching) return result;
  if (swapped) {
    result.world.Initialize(&manifold, xfB, shapeB.m_radius, xfA, shapeA.m_radius);
    result.world.normal = -result.world.normal;
  } else {
    result.world.Initialize(&manifold, xfA, shapeA.m_radius, xfB, shapeB.m_radius);
  }
  return result;
}

}  // namespace platform
