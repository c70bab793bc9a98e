/// @file How a level's height is shared out among its checkpoints, and content that gives none.
#include "level/lifecycle/CheckpointLayout.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

namespace {

// One row: the height, authored spacing and snapping given to Compute, then the layout expected
// back. `marks` are fractions of the height and leave out the goal, so there is one fewer than
// `count` unless `count` is 0.
struct LayoutCase {
  const char* name;
  int height;
  int authoredSpacing;
  int snapping;
  int spacing;
  int count;
  std::vector<float> marks;
  bool contentError;
};

// GoogleTest finds this by argument lookup and prints the row's name in place of its raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class CheckpointLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CheckpointLayoutTest, SharesTheHeightOutOrLogsWhyThereIsNoCheckpoint) {
  const LayoutCase& c = GetParam();
  // Must exist before Compute runs, or the warning would not be captured.
  platform::LogCapture log;
  const CheckpointLayout layout = CheckpointLayout::Compute(c.height, c.authoredSpacing, c.snapping, 7);
  EXPECT_EQ(layout.m_Spacing, c.spacing);
  EXPECT_EQ(layout.m_Count, c.count);
  // An assertion, since the loop below indexes both lists by the expected size.
  ASSERT_EQ(layout.m_Marks.size(), c.marks.size());
  for (std::size_t i = 0; i < c.marks.size(); ++i) EXPECT_FLOAT_EQ(layout.m_Marks[i], c.marks[i]) << i;
  EXPECT_EQ(log.Count(platform::LogLevel::WARNING), c.contentError ? 1 : 0);
  if (c.contentError) {
    EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "Level 7")) << "the level is named";
  }
}

// Bad spacing or snapping falls back to one stretch over the whole height, with count 1 and no
// marks; a height of 0 or less gives 0 and 0. A spacing of 4 with step 5 counts as bad because it
// snaps down to 0. The row names become test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckpointLayoutTest,
    ::testing::Values(
        // 100 / 30 = 3 stretches of 30: marks at 0.3 and 0.6, the third checkpoint is the goal.
        LayoutCase{"ThreeStretches", 100, 30, 5, 30, 3, {0.3f, 0.6f}, false},
        // 100 / 40 = 2 stretches, each snap(50) = 50: one mark halfway.
        LayoutCase{"TwoStretchesSnappedAgain", 100, 40, 5, 50, 2, {0.5f}, false},
        LayoutCase{"SpacingSnappedDown", 100, 34, 5, 30, 3, {0.3f, 0.6f}, false},
        // The first level: 25 high, 30 - 20 = 10 apart, two stretches of snap(12.5) = 10.
        LayoutCase{"FirstLevel", 25, 10, 5, 10, 2, {0.4f}, false},
        LayoutCase{"ExactlyOneStretch", 30, 30, 5, 30, 1, {}, false},
        LayoutCase{"LowerThanItsSpacing", 20, 30, 5, 20, 1, {}, true},
        LayoutCase{"ZeroSpacing", 100, 0, 5, 100, 1, {}, true},
        LayoutCase{"SpacingBelowTheStep", 100, 4, 5, 100, 1, {}, true},
        LayoutCase{"NegativeSpacing", 100, -30, 5, 100, 1, {}, true},
        LayoutCase{"ZeroSnapping", 100, 30, 0, 100, 1, {}, true},
        LayoutCase{"NegativeSnapping", 100, 30, -5, 100, 1, {}, true},
        LayoutCase{"NoHeight", 0, 30, 5, 0, 0, {}, true},
        LayoutCase{"NegativeHeight", -10, 30, 5, 0, 0, {}, true}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// The quotient is floored and multiplied back: 12.5 / 5 = 2.5 gives 2 and so 10, while -0.5 / 5 =
// -0.1 gives -1 and so -5. NaN and values beyond int need their own answers, because converting
// them to int is undefined in C++.
TEST(CheckpointSnapTest, RoundsDownToTheStepAndHoldsTheIntRange) {
  EXPECT_EQ(CheckpointLayout::Snap(12.5f, 5), 10);
  EXPECT_EQ(CheckpointLayout::Snap(50.0f, 5), 50);
  EXPECT_EQ(CheckpointLayout::Snap(-0.5f, 5), -5) << "down, not towards zero";
  EXPECT_EQ(CheckpointLayout::Snap(7.9f, 0), 7) << "a step below 1 snaps to whole units";
  EXPECT_EQ(CheckpointLayout::Snap(std::nanf(""), 5), 0);
  EXPECT_EQ(CheckpointLayout::Snap(std::numeric_limits<float>::infinity(), 5), std::numeric_limits<int>::max());
  EXPECT_EQ(CheckpointLayout::Snap(-1e30f, 5), std::numeric_limits<int>::min());
}

}  // namespace
