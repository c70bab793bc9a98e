/// @file CirclesOverlap: Box2D's overlap test for two circles without its general machinery.
#pragma once

#include <box2d/box2d.h>

namespace platform {

/// b2TestOverlap for a circle against a circle, in the same float operations: GJK on two points
/// stops at its first vertex, leaving the distance between the centres, from which Box2D takes
/// both radii. The same answer, bit for bit, without making the distance proxies (a circle
/// query over a tower of round nodes spends most of its tests here).
inline bool CirclesOverlap(const b2CircleShape& a, const b2Transform& poseA, const b2CircleShape& b,
                           const b2Transform& poseB) {
  const b2Vec2 centreA = b2Mul(poseA, a.m_p);
  const b2Vec2 centreB = b2Mul(poseB, b.m_p);
  float distance = b2Distance(centreA, centreB);
  const float radii = a.m_radius + b.m_radius;
  if (distance > radii && distance > b2_epsilon) {
    distance -= radii;
  } else {
    distance = 0.0f;
  }
  return distance < 10.0f * b2_epsilon;
}

}  // namespace platform
