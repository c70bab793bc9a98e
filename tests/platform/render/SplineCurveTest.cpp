/// @file Closed splines: outline point counts, closure, smooth joins and straight segments.
#include "platform/render/geometry/SplineCurve.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

namespace platform {
namespace {

// Corners run counter-clockwise, and each carries the same handles whatever the mode, so the cases
// below differ in the mode and subdivision count alone.
std::vector<SplinePoint> Square(SplineTangentMode mode) {
  std::vector<SplinePoint> points;
  for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(4, 0), glm::vec2(4, 4), glm::vec2(0, 4)})
    points.push_back({p, {0, 0}, {1, 0}, mode});
  return points;
}

TEST(SplineCurveTest, OutlinePassesThroughEveryPointAndCloses) {
  struct Case {
    SplineTangentMode mode;
    int subdivisions;
    size_t expected;
    const char* why;
  };
  // Four segments times the points each one gives: 4 × 8 = 32 and 4 × 3 = 12. A straight segment
  // gives 1 whatever the subdivision count, and a count of 0 is raised to 1, so both of those rows
  // give 4.
  const std::vector<Case> cases = {
      {SplineTangentMode::AUTO, 8, 32u, "curved segments give their subdivisions each"},
      {SplineTangentMode::CONTINUOUS, 3, 12u, "authored handles curve too"},
      {SplineTangentMode::LINEAR, 8, 4u, "straight segments give just their start"},
      {SplineTangentMode::AUTO, 0, 4u, "fewer than one subdivision counts as one"},
  };
  for (const Case& c : cases) {
    const std::vector<SplinePoint> points = Square(c.mode);
    const std::vector<glm::vec2> outline = SplineCurve(points).Tessellate(c.subdivisions);
    ASSERT_EQ(outline.size(), c.expected) << c.why;
    // Every segment of a case gives the same number of points, so control point i sits at i *
    // step, for example at 0, 8, 16 and 24 of 32. The size assertion above has to hold first, or
    // these indices would miss the control points.
    const size_t step = outline.size() / points.size();
    for (size_t i = 0; i < points.size(); ++i) {
      // The comparison is exact: a segment's first point has to be the control point itself,
      // without rounding error.
      EXPECT_EQ(outline[i * step], points[i].position) << "control point " << i << ": " << c.why;
    }
    EXPECT_NE(outline.back(), outline.front()) << "closed without repeating the first point";
    const SplineCurve curve(points);
    // Parameter 1 on the last segment is the one place where the closing point shows up, since the
    // tessellated outline leaves it out.
    const glm::vec2 end = curve.Evaluate(curve.SegmentCount() - 1, 1.0f);
    EXPECT_NEAR(glm::distance(end, points.front().position), 0.0f, 1e-5f)
        << "the last segment ends on the first point";
  }
}

TEST(SplineCurveTest, SmoothModesJoinWithoutAKink) {
  // Point 1 is given just one non-zero handle, so its smooth mode has to derive the other side
  // from it. Point 3 has two unrelated handles and is left out of the loop below.
  std::vector<SplinePoint> points = {{{0, 0}, {}, {}, SplineTangentMode::AUTO},
                                     {{3, 1}, {}, {1.5f, 0.5f}, SplineTangentMode::CONTINUOUS},
                                     {{5, 4}, {}, {}, SplineTangentMode::AUTO},
                                     {{1, 5}, {0.3f, 0.2f}, {-1, 2}, SplineTangentMode::BROKEN}};
  const SplineCurve curve(points);
  for (int join : {0, 1, 2}) {
    // Segment i starts at point i, so the one arriving at a point is the segment before it. Adding
    // 3 modulo 4 steps back by one without going negative: for point 0 it gives segment 3.
    const glm::vec2 arriving = curve.Derivative((join + 3) % 4, 1.0f);
    const glm::vec2 leaving = curve.Derivative(join, 0.0f);
    EXPECT_NEAR(glm::distance(arriving, leaving), 0.0f, 1e-4f)
        << "same direction and speed either side of point " << join;
  }
  const glm::vec2 arriving = curve.Derivative(2, 1.0f);
  const glm::vec2 leaving = curve.Derivative(3, 0.0f);
  // normalize needs a non-zero vector, which is why the broken point has both handles set. A
  // cosine below 0.99 means a turn of more than about 8 degrees.
  const float cosine = glm::dot(glm::normalize(arriving), glm::normalize(leaving));
  EXPECT_LT(cosine, 0.99f) << "a broken point keeps its crease";
}

TEST(SplineCurveTest, AutoHandlesAreCatmullRom) {
  const std::vector<SplinePoint> points = {{{0, 0}}, {{6, 0}}, {{6, 6}}};
  const SplineCurve curve(points);
  // Catmull-Rom's tangent at point 1 is (P2 - P0) / 2; a Bézier's is 3 × its handle.
  EXPECT_NEAR(glm::distance(curve.Derivative(1, 0.0f), glm::vec2(3, 3)), 0.0f, 1e-5f);
  // The handle is a sixth of the way between the neighbours, (6,6) / 6 = (1,1), and three times
  // that is the tangent (3,3) checked above.
  EXPECT_EQ(SplineCurve::AutoHandle({0, 0}, {6, 6}), glm::vec2(1, 1));
}

TEST(SplineCurveTest, TooFewPointsMakeNoOutline) {
  EXPECT_TRUE(SplineCurve(std::vector<SplinePoint>{}).Tessellate(8).empty());
  // Two points enclose nothing, so even a closed loop there and back gives an empty outline.
  EXPECT_TRUE(SplineCurve(std::vector<SplinePoint>{{{0, 0}}, {{1, 0}}}).Tessellate(8).empty());
}

}  // namespace
}  // namespace platform
