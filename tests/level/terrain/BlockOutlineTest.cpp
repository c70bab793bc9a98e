/// @file The block generator's outline: corners, noise counts per side, bands, bad spacing.
#include "TerrainFixture.h"

#include "level/terrain/Generator2D_Block.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <limits>

namespace terraintest {
namespace {

using Block = Generator2D_Block;

// Builds block generators through the fixture and compares the points BuildOutline returns with
// positions worked out by hand. The outline runs clockwise from the top-left corner, and a side's
// noise points follow the corner that starts it, so the tests can walk the list by index. Random
// placement is pinned by seeding platform::Random before the outline is built. Bad or extreme
// spacings are checked through a LogCapture opened before the build, and the last test covers
// GetSize, which needs no outline.
class BlockOutlineTest : public TerrainFixture {
 protected:
  // The fields are written inside the setup callback, so a test gets a block that is already
  // configured. Margins are ordered left, right, top, bottom. Anything not passed here, such as
  // m_MinMaxSlope, keeps its default until the test sets it.
  Block& MakeBlock(glm::vec2 size, glm::vec4 margin, std::int32_t modifiers, float spacing = 1.0f) {
    return MakeGenerator<Block>({0.0f, 0.0f}, [&](Block& block) {
      block.m_Size = size;
      block.m_Margin = margin;
      block.m_Modifiers = modifiers;
      block.m_PointOffset = spacing;
    });
  }
};

TEST_F(BlockOutlineTest, WithoutModifiersTheOutlineIsItsFourCorners) {
  struct Case {
    glm::vec2 size;
    glm::vec4 margin;  // left, right, top, bottom
  };
  const Case cases[] = {
      {{4, 2}, {0, 0, 0, 0}},
      {{10, 3}, {1, 2, 0.5f, 1.5f}},
      {{6, 6}, {-1, -1, -2, 0}},  // a negative margin widens its band outwards
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size.x << "x" << c.size.y);
    Block& block = MakeBlock(c.size, c.margin, Block::None);
    const std::vector<glm::vec2> outline = block.BuildOutline();
    // Corners lie in the middle of their margin bands, half a margin in from the edge. For size
    // 10x3 with margins 1, 2, 0.5, 1.5, a is 5 and b is 1.5, so the top-left corner is (-4.5,
    // 1.25) and the bottom-right one (4, -0.75).
    const float a = c.size.x / 2, b = c.size.y / 2;
    const std::vector<glm::vec2> corners = {{-a + c.margin.x / 2, b - c.margin.z / 2},
                                            {a - c.margin.y / 2, b - c.margin.z / 2},
                                            {a - c.margin.y / 2, -b + c.margin.w / 2},
                                            {-a + c.margin.x / 2, -b + c.margin.w / 2}};
    // Exact comparison works because these sizes and margins give halves and quarters, which
    // floats hold without rounding. The order of the points is part of the check.
    EXPECT_EQ(outline, corners) << "top-left, top-right, bottom-right, bottom-left";
  }
}

TEST_F(BlockOutlineTest, ASideGetsOneNoisePointPerSpacingLessOne) {
  struct Case {
    float length;
    float spacing;
    int noisePoints;
  };
  // The count is floor(length / spacing) - 1. For 10 at spacing 3 that is floor(3.33) - 1 = 2, and
  // for 1.9 at spacing 1 it is 1 - 1 = 0.
  const Case cases[] = {
      {5.0f, 1.0f, 4},   // the design's example
      {1.9f, 1.0f, 0},   // shorter than twice the spacing: none
      {2.0f, 1.0f, 1},
      {10.0f, 2.5f, 3},
      {10.0f, 3.0f, 2},
  };
  for (const Case& c : cases) {
    // One side is switched on at a time, so any points beyond the four corners belong to it.
    for (const std::int32_t side : {Block::Top, Block::Right, Block::Bottom, Block::Left}) {
      SCOPED_TRACE(testing::Message() << "length " << c.length << " spacing " << c.spacing
                                      << " side " << side);
      // Margins zero along the side's run, so the side is exactly `length` long.
      const bool horizontal = side == Block::Top || side == Block::Bottom;
      // The length goes to the axis the side runs along. Margins on that axis would pull the
      // corners in and shorten the run, so they are zero, while the other two are 1 to give the
      // noise a band.
      const glm::vec2 size = horizontal ? glm::vec2(c.length, 3.0f) : glm::vec2(3.0f, c.length);
      const glm::vec4 margin = horizontal ? glm::vec4(0, 0, 1, 1) : glm::vec4(1, 1, 0, 0);
      Block& block = MakeBlock(size, margin, side, c.spacing);
      EXPECT_EQ(block.BuildOutline().size(), 4u + static_cast<std::size_t>(c.noisePoints));
    }
  }
}

TEST_F(BlockOutlineTest, NoisePointsStayInTheirSidesBandBetweenItsCorners) {
  const glm::vec2 size{12.0f, 7.0f};
  const glm::vec4 margin{1.0f, 1.5f, 2.0f, 0.5f};
  const float a = size.x / 2, b = size.y / 2;
  // These are the corner lines, half a margin in: left -5.5, right 5.25, top 2.5 and bottom -3.25.
  const float left = -a + margin.x / 2, right = a - margin.y / 2;
  const float top = b - margin.z / 2, bottom = -b + margin.w / 2;
  struct SideBand {
    const char* name;
    int along;  // 0: runs along x, 1: along y
    float from, to;
    float bandMin, bandMax;
    int count;
  };
  const float spacing = 0.7f;
  // Repeats the one-per-spacing-less-one rule. The runs are 10.75 and 5.75 long, giving
  // floor(15.36) - 1 = 14 and floor(8.21) - 1 = 7 points, far enough from whole steps that
  // rounding cannot change the count.
  const auto count = [&](float length) { return static_cast<int>(std::floor(length / spacing)) - 1; };
  // The entries must stay in the outline's order, because the loop below walks both together. A
  // band covers the full margin from the outer edge inwards, so the top one spans y 1.5 to 3.5
  // with its corners at 2.5.
  const SideBand sides[] = {
      {"top", 0, left, right, b - margin.z, b, count(right - left)},
      {"right", 1, top, bottom, a - margin.y, a, count(top - bottom)},
      {"bottom", 0, right, left, -b, -b + margin.w, count(right - left)},
      {"left", 1, bottom, top, -a, -a + margin.x, count(top - bottom)},
  };
  for (int seed = 1; seed <= 40; ++seed) {
    platform::Random::InitState(seed);
    Block& block = MakeBlock(size, margin, Block::Top | Block::Right | Block::Bottom | Block::Left,
                             spacing);
    // Set before BuildOutline so that the slope limits are in force when the noise is placed.
    block.m_MinMaxSlope = {0.2f, 0.9f};
    const std::vector<glm::vec2> outline = block.BuildOutline();
    std::size_t at = 0;
    for (const SideBand& side : sides) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << side.name);
      ++at;  // the side's corner
      for (int k = 0; k < side.count; ++k, ++at) {
        // Stops the test before an outline that is too short is read past its end.
        ASSERT_LT(at, outline.size());
        const glm::vec2 p = outline[at];
        // Index 0 of a vec2 is x and 1 is y, so 1 - along picks the other axis, the one the band
        // limits.
        const float run = p[side.along];
        const float cross = p[1 - side.along];
        EXPECT_GE(cross, side.bandMin - 1e-5f);
        EXPECT_LE(cross, side.bandMax + 1e-5f);
        // The run is compared strictly and without tolerance, so a noise point landing on a corner
        // fails. Right, bottom and left may run downwards or backwards, hence the min and max.
        EXPECT_GT(run, std::min(side.from, side.to));
        EXPECT_LT(run, std::max(side.from, side.to));
      }
    }
    // The walk ends at 4 corners + 14 + 7 + 14 + 7 = 46 points.
    EXPECT_EQ(at, outline.size()) << "nothing after the left side's noise";
  }
}

TEST_F(BlockOutlineTest, TheSameSeedGivesTheSameBlock) {
  // Seeding inside the lambda restarts the random sequence for every outline. Seeding once outside
  // would let the second outline continue where the first stopped.
  const auto outlineFor = [&](int seed) {
    platform::Random::InitState(seed);
    return MakeBlock({8, 4}, {1, 1, 1, 1}, Block::Top | Block::Left, 0.5f).BuildOutline();
  };
  EXPECT_EQ(outlineFor(7), outlineFor(7));
  // Guards against a block that ignores the random source, which would pass the line above.
  EXPECT_NE(outlineFor(7), outlineFor(8));
}

TEST_F(BlockOutlineTest, SpacingThatIsNotAboveZeroIsReportedAndGivesNoNoise) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN is listed because comparisons with it are false, so a test such as spacing <= 0 would let
  // it through.
  for (const float spacing : {0.0f, -1.0f, nan}) {
    SCOPED_TRACE(testing::Message() << "spacing " << spacing);
    platform::LogCapture log;
    Block& block = MakeBlock({6, 3}, {1, 1, 1, 1}, Block::Top | Block::Bottom, spacing);
    EXPECT_EQ(block.BuildOutline().size(), 4u) << "the corners only, and no endless walk";
    EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "m_PointOffset"));
  }
}

TEST_F(BlockOutlineTest, ATinySpacingIsHeldToAPointLimit) {
  platform::LogCapture log;
  // The top side is 10 long, so this spacing would ask for about ten million points.
  Block& block = MakeBlock({10, 3}, {0, 0, 1, 1}, Block::Top, 1e-6f);
  const std::size_t points = block.BuildOutline().size();
  EXPECT_LE(points, 4u + 2048u);
  // The limit must cut the noise down, not drop it.
  EXPECT_GT(points, 4u);
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "would get"));
}

TEST_F(BlockOutlineTest, SizeIsTheBaseSizeOrWiderForNegativeMargins) {
  struct Case {
    glm::vec2 size;
    glm::vec4 margin;
    glm::vec2 expected;
  };
  // Positive margins leave the size alone. Negative ones add their width: 4 + 1 + 0.5 = 5.5
  // across, and 2 + 0 + 2 = 4 in height.
  const Case cases[] = {
      {{4, 2}, {1, 1, 0.5f, 0.5f}, {4, 2}},
      {{4, 2}, {-1, -0.5f, 0, -2}, {5.5f, 4}},
  };
  for (const Case& c : cases) {
    Block& block = MakeBlock(c.size, c.margin, Block::None);
    EXPECT_EQ(block.GetSize(), c.expected);
  }
}

}  // namespace
}  // namespace terraintest
