/// @file A crowded world for benchmarks and their tests: many pictures, links and a long shape.
#pragma once

namespace platform {

/// How much the stress scene holds.
struct StressSceneSize {
  int sprites = 2000;
  /// One line renderer per segment, as links are drawn.
  int lineSegments = 2000;
  /// Points of the spline shape's baked outline.
  int splinePoints = 500;
};

/// Fills the active scene with a camera seeing a 540×960 portrait view, `sprites` node pictures
/// scattered over it, `lineSegments` links between neighbouring places, and one spline shape
/// whose outline has `splinePoints` points (rounded down to whole segments of 10). Placement is
/// the same every run (its own seeded numbers; the global generator is left alone).
void BuildRenderStressScene(const StressSceneSize& size = {});

}  // namespace platform
