/// @file Outline fills: triangles cover the area, world-space tiling, and bad outlines.
#include "platform/render/geometry/ShapeFill.h"

#include "platform/log/Log.h"
#include "platform/math/Geometry.h"
#include "platform/render/geometry/SplineCurve.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <numbers>
#include <vector>

namespace platform {
namespace {

// Checks that outlines become triangles of the right total area, that texture coordinates follow
// world position, and that outlines which are flat or cross themselves are logged. The tests call
// TriangulateFill on plain point lists and compare the result with areas known from the outline;
// one passes the fill on to PlaceFill. This helper supplies the hard concave case: a radius
// swinging between 2 and 4 five times per turn.
std::vector<glm::vec2> Wavy(int count) {
  // A concave, flower-like outline, given clockwise.
  std::vector<glm::vec2> outline;
  for (int i = 0; i < count; ++i) {
    const float a =
        -2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
    const float r = 3.0f + std::sin(5.0f * a);
    outline.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return outline;
}

TEST(ShapeFillTest, TrianglesCoverTheOutlinesArea) {
  struct Case {
    std::vector<glm::vec2> outline;
    const char* what;
  };
  const std::vector<SplinePoint> hill = {{{-5, -2}, {}, {}, SplineTangentMode::LINEAR},
                                         {{5, -2}, {}, {}, SplineTangentMode::LINEAR},
                                         {{4, 1}},
                                         {{1, 2.5f}},
                                         {{-2, 0.5f}},
                                         {{-4.5f, 1.5f}}};
  const std::vector<Case> cases = {
      {{{0, 0}, {4, 0}, {4, 3}, {0, 3}}, "a box"},
      {{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, "a notch"},
      {Wavy(200), "a clockwise flower"},
      {SplineCurve(hill).Tessellate(16), "a tessellated hill"},
  };
  for (const Case& c : cases) {
    const ShapeFill fill = TriangulateFill(c.outline, c.what);
    ASSERT_FALSE(fill.Empty()) << c.what;
    // The signed area's sign depends on the winding, and the flower runs clockwise, so only its
    // size is compared.
    const float area = std::abs(Geometry::SignedArea(c.outline));
    EXPECT_NEAR(fill.Area(), area, area * 1e-4f) << c.what << ": the triangles cover it exactly";
    // A simple outline of n points splits into n - 2 triangles: the box has 4 points, so 2
    // triangles and 6 indices.
    EXPECT_EQ(fill.indices.size(), 3 * (fill.points.size() - 2)) << c.what;
  }
}

TEST(ShapeFillTest, TextureTilesInWorldSpace) {
  const ShapeFill fill = TriangulateFill(std::vector<glm::vec2>{{0, 0}, {2, 0}, {2, 2}}, "tri");
  FillPaint paint;
  paint.textureScale = {4.0f, 2.0f};
  paint.textureOffset = {0.5f, 0.0f};
  std::vector<Vertex> vertices;
  PlaceFill(fill, glm::translate(glm::mat4(1.0f), glm::vec3(10, 1, 0)), paint, vertices);
  ASSERT_EQ(vertices.size(), 3u);
  for (const Vertex& v : vertices) {
    // The first corner lands at world (10, 1), giving u = 10/4 + 0.5 = 3 and v = 1/2. Local
    // coordinates would give 0.5 and 0, so the offset of the object tells the two apart.
    EXPECT_FLOAT_EQ(v.uv.x, v.position.x / 4.0f + 0.5f) << "u from the world x";
    EXPECT_FLOAT_EQ(v.uv.y, v.position.y / 2.0f) << "v from the world y";
  }
  EXPECT_FLOAT_EQ(vertices[0].position.x, 10.0f) << "placed by the transform";
}

TEST(ShapeFillTest, OutlinesWithoutAnInsideAreReported) {
  LogCapture log;
  EXPECT_TRUE(TriangulateFill(std::vector<glm::vec2>{{0, 0}, {1, 0}, {2, 0}}, "flat").Empty());
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "flat: the outline has no area"));
}

TEST(ShapeFillTest, SelfCrossingOutlinesAreReportedAndFilledAsTheirLoops) {
  LogCapture log;
  // The diagonals cross at (1, 1) and leave two lobes of area 1 with opposite windings. Their
  // signed areas cancel to 0, yet this outline must be filled, unlike the flat one.
  const std::vector<glm::vec2> bowTie = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  const ShapeFill fill = TriangulateFill(bowTie, "bow tie");
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "bow tie: the outline crosses or touches itself"));
  EXPECT_NEAR(fill.Area(), 2.0f, 1e-5f) << "both lobes filled, once each";
  EXPECT_EQ(fill.indices.size(), 6u) << "a triangle per lobe";
}

}  // namespace
}  // namespace platform
