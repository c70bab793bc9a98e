/// @file Lines with width: edges, mitred corners, caps, loops, texture modes, width and colour.
#include "platform/render/geometry/LineGeometry.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>
#include <vector>

namespace platform {
namespace {

// Checks the triangles BuildLine makes from a list of points and a LineStyle, by position, texture
// coordinate, colour and count, without drawing them. Build returns a new mesh for each case, and
// Width gives a style with only its width set. The checks lean on the vertex order: along the
// line, pair i has its left edge at index 2i and its right edge at 2i + 1, and two triangles join
// each pair to the next. Caps add vertices of their own to these.
LineMesh Build(const std::vector<glm::vec3>& points, const LineStyle& style) {
  LineMesh mesh;
  BuildLine(points, style, mesh);
  return mesh;
}

LineStyle Width(float width) {
  LineStyle style;
  style.width = width;
  return style;
}

void ExpectNear(glm::vec3 got, glm::vec3 expected, const char* what) {
  EXPECT_NEAR(got.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(got.z, expected.z, 1e-4f) << what;
}

TEST(LineGeometryTest, StraightSegmentIsAQuadAroundItsAxis) {
  const LineMesh mesh = Build({{0, 0, 3}, {10, 0, 3}}, Width(2));
  ASSERT_EQ(mesh.vertices.size(), 4u);
  EXPECT_EQ(mesh.indices.size(), 6u);
  // Left is meant looking along the line: towards +x it is +y. Half of the width of 2 lies on each
  // side, and z is carried over from the points.
  ExpectNear(mesh.vertices[0].position, {0, 1, 3}, "start, left edge (v = 1)");
  ExpectNear(mesh.vertices[1].position, {0, -1, 3}, "start, right edge (v = 0)");
  ExpectNear(mesh.vertices[3].position, {10, -1, 3}, "end, right edge");
  EXPECT_EQ(mesh.vertices[0].uv, glm::vec2(0, 1));
  EXPECT_EQ(mesh.vertices[3].uv, glm::vec2(1, 0)) << "stretched: u runs 0..1 over the line";
}

// A gradient's keys between two points get vertices of their own, so every key's colour is
// drawn where it lies, whatever the number of points or keys.
TEST(LineGeometryTest, GradientKeysBetweenPointsGetTheirOwnVertices) {
  struct Case {
    const char* what;
    std::vector<glm::vec3> points;
    std::vector<GradientKey> keys;
    std::vector<float> expectedY;  // where the pairs of vertices lie, in order
  };
  const Color a(1, 0, 0, 1), b(0, 1, 0, 1), c(0, 0, 1, 1), d(1, 1, 1, 1);
  const std::vector<Case> cases = {
      {"two points, two keys at the ends", {{0, 0, 0}, {0, 10, 0}}, {{0, a}, {1, b}}, {0, 10}},
      {"two points, four keys", {{0, 0, 0}, {0, 10, 0}}, {{0, a}, {0.3f, b}, {0.5f, c}, {1, d}}, {0, 3, 5, 10}},
      {"a key on a point adds nothing", {{0, 0, 0}, {0, 5, 0}, {0, 10, 0}}, {{0, a}, {0.5f, b}, {1, c}}, {0, 5, 10}},
      {"keys spread over segments", {{0, 0, 0}, {0, 4, 0}, {0, 10, 0}}, {{0, a}, {0.2f, b}, {0.7f, c}, {1, d}},
       {0, 2, 4, 7, 10}},
  };
  for (const Case& test : cases) {
    LineStyle style = Width(2);
    style.colors = ColorGradient(test.keys);
    const LineMesh mesh = Build(test.points, style);
    // Two vertices per pair and six indices per gap between pairs. In the last case the points lie
    // at 0, 4 and 10 and the keys at 0.2 and 0.7 add pairs at 2 and 7: five pairs, so 10 vertices
    // and 24 indices.
    ASSERT_EQ(mesh.vertices.size(), 2 * test.expectedY.size()) << test.what;
    EXPECT_EQ(mesh.indices.size(), 6 * (test.expectedY.size() - 1)) << test.what;
    for (std::size_t i = 0; i < test.expectedY.size(); ++i) {
      const Vertex& left = mesh.vertices[2 * i];
      EXPECT_NEAR(left.position.y, test.expectedY[i], 1e-4f) << test.what << ", pair " << i;
      // These lines run upwards, so the left edge is at x = -1.
      EXPECT_NEAR(left.position.x, -1.0f, 1e-4f) << test.what << ": inserted pairs keep the width";
      // Each line is 10 units long, so y / 10 is the fraction at which the gradient is read.
      const Color expected = style.colors.Evaluate(test.expectedY[i] / 10.0f);
      EXPECT_EQ(left.color, PackPremultiplied({expected.r, expected.g, expected.b, expected.a}))
          << test.what << ", pair " << i;
    }
  }
}

TEST(LineGeometryTest, RightAngleCornerIsMitred) {
  const LineMesh mesh = Build({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, Width(2));
  ASSERT_EQ(mesh.vertices.size(), 6u);
  // The left edges of the two segments, y = 1 and x = 9, cross at (9, 1); the right edges, y = -1
  // and x = 11, cross at (11, -1).
  ExpectNear(mesh.vertices[2].position, {9, 1, 0}, "inner corner");
  ExpectNear(mesh.vertices[3].position, {11, -1, 0}, "outer corner");
  EXPECT_EQ(mesh.indices.size(), 12u);
}

TEST(LineGeometryTest, SharpCornerStopsAtTheMitreLimit) {
  LineStyle style = Width(2);
  // Counted in half-widths, which are 1 unit here. The line turns back on itself at about 2.9
  // degrees, where a full mitre would reach some 40 units from the corner.
  style.miterLimit = 2.0f;
  const LineMesh mesh = Build({{0, 0, 0}, {10, 0, 0}, {0, 0.5f, 0}}, style);
  ASSERT_EQ(mesh.vertices.size(), 6u);
  for (int k : {2, 3}) {
    const float reach = glm::length(glm::vec2(mesh.vertices[k].position) - glm::vec2(10, 0));
    EXPECT_LE(reach, 2.0f + 1e-4f) << "corner vertex " << k << " within two half-widths";
  }
}

TEST(LineGeometryTest, TileModeRepeatsPerTileLengthAndScrolls) {
  LineStyle style = Width(1);
  style.textureMode = LineTextureMode::TILE;
  style.tileLength = 2.0f;
  style.uvOffset = {0.25f, 0.0f};
  const LineMesh mesh = Build({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, style);
  EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 1.5f + 0.25f)
      << "3 units at 2 units per tile, plus scroll";
  // The distance runs on round the corner: (3 + 4) / 2 = 3.5 tiles before the scroll.
  EXPECT_FLOAT_EQ(mesh.vertices[4].uv.x, 3.5f + 0.25f);
}

TEST(LineGeometryTest, WidthCurveAndGradientFollowTheLength) {
  LineStyle style = Width(2);
  style.widthCurve = AnimationCurve::Linear(0, 1, 1, 0);
  style.colors = ColorGradient::TwoColors(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
  const LineMesh mesh = Build({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, style);
  ASSERT_EQ(mesh.vertices.size(), 6u);
  EXPECT_NEAR(mesh.vertices[2].position.y, 0.5f, 1e-4f) << "half way: half the width";
  // A width of zero still yields a pair of vertices, both on the axis, so the count stays at two
  // per point.
  ExpectNear(mesh.vertices[4].position, mesh.vertices[5].position, "the width tapers to nothing");
  EXPECT_EQ(mesh.vertices[0].color, PackPremultiplied({1, 0, 0, 1}));
  EXPECT_EQ(mesh.vertices[2].color, PackPremultiplied({0.5f, 0, 0.5f, 1})) << "mid colour";
  EXPECT_EQ(mesh.vertices[5].color, PackPremultiplied({0, 0, 1, 1}));
}

TEST(LineGeometryTest, PointTimesReplaceTheLengthFraction) {
  LineStyle style = Width(2);
  style.widthCurve = AnimationCurve::Linear(0, 1, 1, 0);
  style.colors = ColorGradient::TwoColors(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
  // Uneven spacing, and a repeated point that is dropped: each kept point keeps its own time.
  style.pointTimes = {0.5f, 0.5f, 0.0f, 1.0f};
  // The dropped point must take its time with it. The kept points then have times 0.5, 0 and 1; if
  // times were matched by position among the kept points, the second would get 0.5 and half the
  // width.
  const LineMesh mesh = Build({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {10, 0, 0}}, style);
  ASSERT_EQ(mesh.vertices.size(), 6u);
  EXPECT_NEAR(mesh.vertices[0].position.y, 0.5f, 1e-4f) << "time 0.5: half the width";
  EXPECT_NEAR(mesh.vertices[2].position.y, 1.0f, 1e-4f) << "time 0 at the second point";
  EXPECT_EQ(mesh.vertices[2].color, PackPremultiplied({1, 0, 0, 1}));
  EXPECT_EQ(mesh.vertices[4].color, PackPremultiplied({0, 0, 1, 1}));
  // One time for three points does not match, so the middle point is read at 5 / 10 of the length
  // again.
  style.pointTimes = {0.0f};
  const LineMesh ignored = Build({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, style);
  EXPECT_NEAR(ignored.vertices[2].position.y, 0.5f, 1e-4f)
      << "times not one per point are ignored: the length fraction is used";
}

TEST(LineGeometryTest, LoopClosesWithoutCaps) {
  LineStyle style = Width(0.2f);
  style.loop = true;
  style.capVertices = 4;
  style.textureMode = LineTextureMode::TILE;
  const LineMesh mesh = Build({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}, style);
  ASSERT_EQ(mesh.vertices.size(), 10u) << "four corners and the first again (repeated end dropped)";
  EXPECT_EQ(mesh.indices.size(), 24u) << "four segments";
  ExpectNear(mesh.vertices[8].position, mesh.vertices[0].position, "closing pair at the start");
  // The closing pair lies on the first pair but needs its own u. The perimeter of 4 gives u = 4 at
  // the default tile length; sharing the first pair would run the texture back to 0 along the last
  // side.
  EXPECT_FLOAT_EQ(mesh.vertices[8].uv.x, 4.0f) << "texture runs on over the closing segment";
}

TEST(LineGeometryTest, RoundCapsReachHalfAWidthPastTheEnds) {
  LineStyle style = Width(2);
  // Five vertices between the two edge ends make seven on the rim, 30 degrees apart, and the
  // fourth sits at 90 degrees, on the tip. An even number would miss the tip, and the cap would
  // stop short of the half-width checked below.
  style.capVertices = 5;  // odd: one rim vertex lands on the tip
  const LineMesh mesh = Build({{0, 0, 0}, {10, 0, 0}}, style);
  EXPECT_EQ(mesh.vertices.size(), 4u + 2u * 8u) << "a centre and seven rim vertices per cap";
  // Seven rim vertices around a centre make six triangles per cap.
  EXPECT_EQ(mesh.indices.size(), 6u + 2u * 6u * 3u);
  float minX = 1e9f, maxX = -1e9f;
  for (const Vertex& v : mesh.vertices) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
  }
  EXPECT_NEAR(minX, -1.0f, 1e-4f);
  EXPECT_NEAR(maxX, 11.0f, 1e-4f);
}

TEST(LineGeometryTest, DegeneratePointsAreSkipped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(Build({{1, 1, 0}}, Width(1)).vertices.empty()) << "one point";
  EXPECT_TRUE(Build({{1, 1, 0}, {1, 1, 0}}, Width(1)).vertices.empty()) << "one point twice";
  EXPECT_TRUE(Build({}, Width(1)).indices.empty()) << "no points";
  // NaN compares unequal to everything, itself included, so a check for repeated points alone
  // would let it through. Only (0, 0) and (4, 0) remain.
  const LineMesh mesh = Build({{0, 0, 0}, {0, 0, 0}, {nan, 0, 0}, {4, 0, 0}}, Width(1));
  EXPECT_EQ(mesh.vertices.size(), 4u) << "repeats and NaN dropped, one segment left";
  // A NaN that got in would spread through the segment directions to the neighbouring vertices.
  for (const Vertex& v : mesh.vertices) EXPECT_TRUE(std::isfinite(v.position.x));
  LineStyle loop = Width(1);
  loop.loop = true;
  // Falls back to an open line of two pairs; a closing segment would have added a third.
  EXPECT_EQ(Build({{0, 0, 0}, {4, 0, 0}}, loop).vertices.size(), 4u) << "two points cannot loop";
}

}  // namespace
}  // namespace platform
