#include "platform/physics/Box2DLinks.h"
#include "platform/physics/queries/CircleOverlap.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::testing {
namespace {

b2CircleShape Disc(b2Vec2 centre, float radius) {
  b2CircleShape disc;
  disc.m_p = centre;
  disc.m_radius = radius;
  return disc;
}

b2Transform Pose(b2Vec2 at, float angle) {
  b2Transform pose;
  pose.Set(at, angle);
  return pose;
}

struct CirclePairCase {
  std::string name;
  b2CircleShape a;
  b2Transform poseA;
  b2CircleShape b;
  b2Transform poseB;
};

// The short road must give Box2D's own answer everywhere, above all where the answer turns:
// circles just touching, a float step either side, centres together, points without radius.
TEST(CircleOverlapTest, CirclesOverlapAnswersAsBox2DDoes) {
  const b2Transform identity = Pose({0.0f, 0.0f}, 0.0f);
  std::vector<CirclePairCase> cases = {
      {"apart", Disc({0, 0}, 0.5f), identity, Disc({0, 0}, 0.25f), Pose({2.0f, 0.0f}, 0.0f)},
      {"overlapping", Disc({0, 0}, 0.5f), identity, Disc({0, 0}, 0.25f), Pose({0.6f, 0.1f}, 0)},
      {"same centre", Disc({1, 1}, 0.5f), identity, Disc({0, 0}, 0.25f), Pose({1.0f, 1.0f}, 0)},
      {"two points", Disc({1, 1}, 0.0f), identity, Disc({0, 0}, 0.0f), Pose({1.0f, 1.0f}, 0)},
      {"offset on a turned body", Disc({0.3f, -0.2f}, 0.5f), identity, Disc({0.4f, 0.1f}, 0.25f),
       Pose({1.0f, 0.2f}, 2.3f)},
      {"both posed", Disc({0.1f, 0.0f}, 0.4f), Pose({-3.0f, 7.0f}, 0.7f), Disc({0, 0}, 0.35f),
       Pose({-2.3f, 7.4f}, -1.1f)},
  };
  // Touching along a diagonal, then nudged a few float steps in and out.
  const float reach = 0.5f + 0.25f;
  for (int step = -4; step <= 4; ++step) {
    float x = reach / std::sqrt(2.0f);
    for (int i = 0; i < std::abs(step); ++i) x = std::nextafter(x, step < 0 ? 0.0f : 10.0f);
    cases.push_back({"touching, " + std::to_string(step) + " steps", Disc({0, 0}, 0.5f), identity,
                     Disc({0, 0}, 0.25f), Pose({x, x}, 0.0f)});
  }
  // A sweep through the boundary band, float step by float step, at many angles and with radii
  // whose sum rounds (the order Box2D takes them off in shows there).
  const float radii[][2] = {{0.5f, 0.25f}, {0.37f, 0.29f}, {0.1f, 0.7f}};
  for (int i = 0; i < 3000; ++i) {
    const float radiusA = radii[i % 3][0];
    const float radiusB = radii[i % 3][1];
    const float angle = 0.00214f * static_cast<float>(i);
    float distance = radiusA + radiusB;
    const int steps = i % 61 - 30;
    for (int k = 0; k < std::abs(steps); ++k)
      distance = std::nextafter(distance, steps < 0 ? 0.0f : 10.0f);
    cases.push_back(
        {"sweep " + std::to_string(i), Disc({0.25f, 0.5f}, radiusA), identity,
         Disc({0, 0}, radiusB),
         Pose({0.25f + distance * std::cos(angle), 0.5f + distance * std::sin(angle)}, angle)});
  }
  int overlapping = 0;
  for (const CirclePairCase& c : cases) {
    SCOPED_TRACE(c.name);
    const bool box2d = b2TestOverlap(&c.a, 0, &c.b, 0, c.poseA, c.poseB);
    EXPECT_EQ(CirclesOverlap(c.a, c.poseA, c.b, c.poseB), box2d);
    overlapping += box2d ? 1 : 0;
  }
  // The sweep straddles the boundary: both answers must have come up many times.
  EXPECT_GT(overlapping, 500);
  EXPECT_LT(overlapping, static_cast<int>(cases.size()) - 500);
}

// Queries order colliders by the creation order their fixtures carry; past 32 bits the order
// saturates and the colliders themselves must be asked.
TEST(CircleOverlapTest, AFixtureFilterCarriesLayerAndOrder) {
  struct OrderCase {
    int layer;
    std::uint64_t order;
    std::uint32_t kept;
  };
  const std::vector<OrderCase> cases = {
      {0, 0, 0},
      {31, 0x12345678u, 0x12345678u},
      {5, 0xFFFFFFFEu, 0xFFFFFFFEu},
      {7, 0xFFFFFFFFu, c_OrderSaturated},
      {9, (std::uint64_t{1} << 40) + 3, c_OrderSaturated},
  };
  b2World world({0.0f, 0.0f});
  b2BodyDef def;
  b2Body* body = world.CreateBody(&def);
  const b2CircleShape disc = Disc({0, 0}, 1.0f);
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.order);
    b2FixtureDef fixtureDef;
    fixtureDef.shape = &disc;
    fixtureDef.filter = FixtureFilter(c.layer, c.order);
    const b2Fixture& fixture = *body->CreateFixture(&fixtureDef);
    EXPECT_EQ(FixtureLayer(fixture), c.layer);
    EXPECT_EQ(FixtureOrder(fixture), c.kept);
  }
}

}  // namespace
}  // namespace platform::testing
