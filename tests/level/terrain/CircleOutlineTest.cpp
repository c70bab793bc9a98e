/// @file The circle generator's outline: steps, end point, centre, rim band and size.
#include "TerrainFixture.h"

#include "level/terrain/Generator2D_Circle.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <limits>

namespace terraintest {
namespace {

using Circle = Generator2D_Circle;

// Builds circle generators and reads their outlines back as angles and distances from the origin.
// The outline starts at -range, steps round by the spacing towards +range, and closes with the
// centre point when the range is less than a whole disc. Most loops therefore leave out the last
// point, and the point before it is the end of the rim. Random radii are checked against the band
// over many seeds, while a rejected spacing must leave the random state untouched.
class CircleOutlineTest : public TerrainFixture {
 protected:
  // The default radius 3 and margin 1 put the band between 2 and 3, with its middle at 2.5, the
  // distance several tests expect.
  Circle& MakeCircle(float range, float spacing, float radius = 3.0f, float margin = 1.0f) {
    return MakeGenerator<Circle>({0.0f, 0.0f}, [&](Circle& circle) {
      circle.m_Range = range;
      circle.m_PointOffset = spacing;
      circle.m_Radius = radius;
      circle.m_Margin = margin;
    });
  }
};

TEST_F(CircleOutlineTest, StepsEndPointAndCentreFollowTheRange) {
  struct Case {
    const char* name;
    float range;
    float spacing;
    std::vector<float> stepAngles;  // after the first point at -range
    bool endPoint;                  // a separate point at +range
    bool centre;
  };
  std::vector<float> ring;
  // Gives -170 to 170. The step to 180 is left out because it would fall on the first point at
  // -180, so the disc has 36 points.
  for (int k = 1; k <= 35; ++k) ring.push_back(-180.0f + 10.0f * static_cast<float>(k));
  // At range 45 and spacing 10, nine steps from -45 land on 45 and need no extra end point. At
  // spacing 20, four steps reach 35 and a fifth would overshoot, so a separate point is added at
  // 45.
  const Case cases[] = {
      {"a whole disc", 180.0f, 10.0f, ring, false, false},
      {"range 45, spacing 10", 45.0f, 10.0f, {-35, -25, -15, -5, 5, 15, 25, 35, 45}, false, true},
      {"range 45, spacing 20", 45.0f, 20.0f, {-25, -5, 15, 35}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<glm::vec2> outline = MakeCircle(c.range, c.spacing).BuildOutline();
    // Comes to 36, 11 and 7 points for the three cases.
    const std::size_t expected = 1 + c.stepAngles.size() + (c.endPoint ? 1 : 0) + (c.centre ? 1 : 0);
    ASSERT_EQ(outline.size(), expected);
    // Compared as an angle between directions, since -180 and 180 are the same direction but
    // differ by 360 as numbers.
    EXPECT_NEAR(AngleBetween(AngleOf(outline[0]), -c.range), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(outline[0]), 2.5f, 1e-5f) << "the first point on the band's middle";
    for (std::size_t k = 0; k < c.stepAngles.size(); ++k) {
      EXPECT_NEAR(AngleBetween(AngleOf(outline[1 + k]), c.stepAngles[k]), 0.0f, 1e-3f)
          << "step " << k;
    }
    if (c.endPoint) {
      // The case with an end point also has a centre, so the end point is second to last.
      EXPECT_NEAR(AngleOf(outline[outline.size() - 2]), c.range, 1e-3f);
    }
    // The rim stays at least 2 away from the origin, so an exact zero can only be the centre.
    EXPECT_EQ(outline.back() == glm::vec2(0.0f), c.centre);
  }
}

TEST_F(CircleOutlineTest, ARangeThatIsAlmostWholeStepsEndsOnItsLastStep) {
  // Spacings that divide the range but not exactly in floats: the remainder is a hair above 0,
  // or a hair below a whole step. The last step is the end; nothing is added on top of it.
  struct Case {
    float range;
    float spacing;
  };
  // The first four spacings divide the whole sweep, twice the range, into 7, 11, 13 and 9 steps.
  // The last two put nine steps a tiny amount beyond or short of 90 degrees.
  const Case cases[] = {
      {45.0f, 90.0f / 7.0f}, {45.0f, 90.0f / 11.0f}, {60.0f, 120.0f / 13.0f},
      {30.0f, 60.0f / 9.0f}, {45.0f, 10.0000005f},   {45.0f, 9.9999995f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "range " << c.range << " spacing " << c.spacing);
    const std::vector<glm::vec2> outline = MakeCircle(c.range, c.spacing).BuildOutline();
    ASSERT_GE(outline.size(), 3u);
    const glm::vec2 last = outline[outline.size() - 2];  // before the centre
    EXPECT_NEAR(AngleOf(last), c.range, 1e-2f) << "the rim reaches the end";
    // The centre is excluded because a point at the origin has no meaningful angle.
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
      const float apart = AngleOf(outline[i]) - AngleOf(outline[i - 1]);
      // Real neighbours are about one spacing apart and a doubled end point almost zero, so half a
      // spacing separates the two cases clearly. The signed difference also checks that the angles
      // increase.
      EXPECT_GT(apart, 0.5f * c.spacing) << "points " << i - 1 << " and " << i << " on top";
    }
  }
}

TEST_F(CircleOutlineTest, RimPointsStayInTheBand) {
  struct Case {
    float radius;
    float margin;
  };
  // The bands are 2 to 3, 2 to 3.5 and, with no margin, exactly 4.
  const Case cases[] = {{3.0f, 1.0f}, {2.0f, -1.5f}, {4.0f, 0.0f}};
  for (const Case& c : cases) {
    // A negative margin puts radius - margin outside the radius, so the two limits swap roles.
    const float low = std::min(c.radius, c.radius - c.margin);
    const float high = std::max(c.radius, c.radius - c.margin);
    for (int seed = 1; seed <= 30; ++seed) {
      SCOPED_TRACE(testing::Message() << "radius " << c.radius << " margin " << c.margin
                                      << " seed " << seed);
      platform::Random::InitState(seed);
      Circle& circle = MakeCircle(120.0f, 7.0f, c.radius, c.margin);
      // The slope limits are set before the outline is built, so the noise is drawn under them.
      circle.m_MinMaxSlope = {0.3f, 1.2f};
      const std::vector<glm::vec2> outline = circle.BuildOutline();
      for (std::size_t i = 0; i + 1 < outline.size(); ++i) {  // the last is the centre
        const float rho = glm::length(outline[i]);
        EXPECT_GE(rho, low - 1e-4f) << "point " << i;
        EXPECT_LE(rho, high + 1e-4f) << "point " << i;
      }
    }
  }
}

TEST_F(CircleOutlineTest, SetSizeThenGetSizeGivesTheLargerSideSquare) {
  for (const float margin : {1.5f, 0.0f, -1.0f}) {
    for (const glm::vec2 size : {glm::vec2(4, 4), glm::vec2(6, 2), glm::vec2(1, 8)}) {
      SCOPED_TRACE(testing::Message() << "margin " << margin << " size " << size.x << "x" << size.y);
      // Starts from radius 1, so the expected size has to come from SetSize and not from the
      // setup.
      Circle& circle = MakeCircle(180.0f, 10.0f, 1.0f, margin);
      circle.SetSize(size);
      const float s = std::max(size.x, size.y);
      // A circle needs a square box, so 6x2 becomes 6x6 and 1x8 becomes 8x8, whatever the sign of
      // the margin.
      EXPECT_EQ(circle.GetSize(), glm::vec2(s, s));
      EXPECT_EQ(circle.m_Size, glm::vec2(s, s)) << "GetSize stores it";
    }
  }
}

TEST_F(CircleOutlineTest, SpacingThatIsNotAboveZeroIsReportedAndGivesAPlainRim) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const float spacing : {0.0f, -5.0f, nan}) {
    SCOPED_TRACE(testing::Message() << "spacing " << spacing);
    platform::LogCapture log;
    platform::Random::InitState(3);
    // Taken after seeding and before the build, so any draw in between changes the state and shows
    // up in the comparison.
    const platform::Random::State before = platform::Random::GetState();
    const std::vector<glm::vec2> outline = MakeCircle(90.0f, spacing).BuildOutline();
    EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "m_PointOffset"));
    EXPECT_EQ(platform::Random::GetState(), before) << "no noise, so no draws";
    // With range 90 the sweep is 180 degrees, which makes 18 steps of 10 and 20 points in total.
    ASSERT_EQ(outline.size(), 1u + 18u + 1u) << "first point, 10-degree steps, centre";
    for (std::size_t i = 0; i + 1 < outline.size(); ++i)
      EXPECT_NEAR(glm::length(outline[i]), 2.5f, 1e-4f);
  }
}

}  // namespace
}  // namespace terraintest
