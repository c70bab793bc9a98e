/// @file Emission shapes: where particles start and which way they fly.
#include "platform/render/particles/EmissionShape.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <functional>
#include <vector>

namespace platform {
namespace {

TEST(EmissionShapeTest, StartsStayInsideTheirShape) {
  struct Case {
    EmissionShape shape;
    std::function<bool(const EmissionStart&)> holds;
    const char* rule;
  };
  // For a unit direction, y is the cosine of its angle from straight up, so staying within 30
  // degrees means y is at least cos 30.
  const float cos30 = std::cos(glm::radians(30.0f));
  const std::vector<Case> cases = {
      {{EmissionShapeType::POINT, 2.0f, 0.0f, 0.0f},
       [](const EmissionStart& s) { return s.position == glm::vec2(0.0f); },
       "a point shape starts at the centre whatever its radius"},
      {{EmissionShapeType::CIRCLE, 2.0f, 0.0f, 0.0f},
       [](const EmissionStart& s) {
         // A dot product that is not negative means the direction does not point back towards the
         // centre. The small slack allows for rounding.
         return glm::length(s.position) <= 2.0f + 1e-5f &&
                glm::dot(s.position, s.direction) >= -1e-5f;
       },
       "a circle starts inside its radius and flies outwards"},
      {{EmissionShapeType::CONE, 0.5f, 30.0f, 0.0f},
       [cos30](const EmissionStart& s) {
         return s.direction.y >= cos30 - 1e-5f && std::abs(s.position.x) <= 0.5f &&
                s.position.y == 0.0f;
       },
       "a cone flies within its angle of up from its base"},
      {{EmissionShapeType::BOX_EDGE, 0.0f, 0.0f, 3.0f},
       [](const EmissionStart& s) {
         return std::abs(s.position.x) <= 1.5f && s.position.y == 0.0f &&
                s.direction == glm::vec2(0, 1);
       },
       "a box edge starts along its length and flies straight up"},
  };
  for (const Case& c : cases) {
    // The fixed seed makes a failing sample number repeatable, and a new generator per case keeps
    // one shape's draws from shifting the next one's.
    ParticleRandom random(3);
    // Low starts huge and high starts very negative, so the first sample replaces both.
    glm::vec2 low(1e9f), high(-1e9f);
    for (int i = 0; i < 500; ++i) {
      const EmissionStart start = SampleEmission(c.shape, random);
      ASSERT_TRUE(c.holds(start)) << c.rule << " (sample " << i << ")";
      ASSERT_NEAR(glm::length(start.direction), 1.0f, 1e-5f) << "directions are unit length";
      low = glm::min(low, start.direction);
      high = glm::max(high, start.direction);
    }
    // Only these two shapes send particles in all directions; a cone or box edge flies upwards and
    // would fail the check on low.x.
    if (c.shape.type == EmissionShapeType::POINT || c.shape.type == EmissionShapeType::CIRCLE) {
      EXPECT_LT(low.x, -0.99f) << c.rule << ": directions go all the way round";
      EXPECT_GT(high.y, 0.99f) << c.rule;
    }
  }
}

TEST(EmissionShapeTest, OwnGeneratorRepeatsFromItsSeed) {
  ParticleRandom a(11), b(11), c(12);
  // Both generators are drawn from once per round, so they stay in step, and a value of exactly 1
  // is excluded.
  for (int i = 0; i < 100; ++i) {
    const float value = a.Value();
    ASSERT_EQ(value, b.Value());
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
  }
  // A new generator is needed for seed 11 because a has advanced by now, while c is still at its
  // first draw. This compares first draw with first draw.
  EXPECT_NE(ParticleRandom(11).Next(), c.Next());
}

}  // namespace
}  // namespace platform
