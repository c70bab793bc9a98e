/// @file ShapeTouch: the touching test Box2D's own contacts make, for the pairs the wrapper has
/// to test itself (a frozen body against static, kinematic or frozen ones).
#pragma once

#include <box2d/box2d.h>

namespace platform {

/// Result of testing one child shape of a fixture against one of another.
struct ShapeTouch {
  bool touching = false;
  /// Filled for solid (non-sensor) pairs that touch; the normal points from fixture a to b.
  b2WorldManifold world{};
  int pointCount = 0;
};

/// Touching exactly as a Box2D contact decides it at the bodies' current poses: overlap when
/// either fixture is a sensor, manifold points otherwise. Shape pairs Box2D never pairs (edge
/// against edge) never touch.
ShapeTouch TestTouch(const b2Fixture& a, int childA, const b2Fixture& b, int childB);

}  // namespace platform
