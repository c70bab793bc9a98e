/// @file Debug shapes stay for their duration (at least one drawn frame) and then go.
#include "platform/debug/draw/DebugDraw.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

// Adds shapes to DebugDraw's static list and moves its clock by hand to see when they expire.
// Because list and clock belong to the whole program, the fixture resets them before and after
// each test. A frame means that the shapes are drawn first and time advances afterwards, which is
// why even a shape with no duration is seen once.
class DebugDrawTest : public ::testing::Test {
 protected:
  void SetUp() override { DebugDraw::Reset(); }
  void TearDown() override { DebugDraw::Reset(); }

  /// Frames of 0.125 s (exact in binary, so the durations below land on frame boundaries).
  static int FramesShown() {
    int frames = 0;
    // The limit of 100 frames keeps a shape that never expires from hanging the test; it fails
    // with a wrong count instead.
    while (!DebugDraw::Shapes().empty() && frames < 100) {
      ++frames;  // drawn this frame
      DebugDraw::Advance(0.125f);
    }
    return frames;
  }
};

struct DurationCase {
  float duration;
  int frames;
};

TEST_F(DebugDrawTest, ShapeShowsForItsDurationAndAtLeastOneFrame) {
  // The count is duration / 0.125 rounded up, and at least 1: 0.5 s gives 4 frames, while 0.51 s
  // needs a fifth. Negative, infinite and NaN durations fall back to one frame, so a bad value
  // cannot leave a shape on screen for good.
  const std::vector<DurationCase> cases = {
      {0.0f, 1},
      {0.1f, 1},
      {0.125f, 1},
      {0.5f, 4},
      {0.51f, 5},
      {-1.0f, 1},
      {std::numeric_limits<float>::infinity(), 1},
      {std::numeric_limits<float>::quiet_NaN(), 1},
  };
  for (const DurationCase& c : cases) {
    // Clears what an earlier case may have left, so that a failure does not spoil the counts after
    // it.
    DebugDraw::Reset();
    DebugDraw::Line({0.0f, 0.0f}, {1.0f, 1.0f}, Color::Red(), c.duration);
    EXPECT_EQ(FramesShown(), c.frames) << "a line lasting " << c.duration << " s";
  }
}

TEST_F(DebugDrawTest, EachShapeKeepsItsOwnExpiryAndOrder) {
  DebugDraw::Advance(10.0f);  // the clock's start does not matter
  DebugDraw::Circle({1.0f, 2.0f}, 0.5f, Color::Green(), 0.25f);
  // No duration is given, so the box lasts one frame although it was added between two
  // longer-lived shapes. Removing it must keep the others in order.
  DebugDraw::Box({0.0f, 0.0f}, {2.0f, 1.0f}, 30.0f, Color::Blue());
  DebugDraw::Text({3.0f, 4.0f}, "load 12 kN", Color::White(), 1.0f);
  ASSERT_EQ(DebugDraw::Shapes().size(), 3u);
  EXPECT_EQ(DebugDraw::Shapes()[0].kind, DebugShape::Kind::CIRCLE);
  EXPECT_EQ(DebugDraw::Shapes()[1].angle, 30.0f);
  EXPECT_EQ(DebugDraw::Shapes()[2].text, "load 12 kN");

  DebugDraw::Advance(0.125f);
  ASSERT_EQ(DebugDraw::Shapes().size(), 2u) << "the one-frame box went first";
  EXPECT_EQ(DebugDraw::Shapes()[0].kind, DebugShape::Kind::CIRCLE);
  // The clock has now moved 0.25 s since the circle was added, exactly its duration, so reaching
  // the expiry time is enough to remove it.
  DebugDraw::Advance(0.125f);
  ASSERT_EQ(DebugDraw::Shapes().size(), 1u);
  EXPECT_EQ(DebugDraw::Shapes()[0].kind, DebugShape::Kind::TEXT);
}

TEST_F(DebugDrawTest, BadElapsedTimeDoesNotMoveTheClock) {
  DebugDraw::Line({0.0f, 0.0f}, {1.0f, 0.0f}, Color::Red(), 1.0f);
  // Were infinity added to the clock, the line would expire at once and later expiry times would
  // mean nothing.
  DebugDraw::Advance(std::numeric_limits<float>::infinity());
  DebugDraw::Advance(-5.0f);
  EXPECT_EQ(DebugDraw::Shapes().size(), 1u) << "infinite or negative time must not expire it";
}

TEST_F(DebugDrawTest, ShapesBeyondTheCapAreDroppedWithOneWarning) {
  LogCapture log;
  // Goes ten past the cap: the extra shapes are dropped, and the ten drops share a single warning.
  for (std::size_t i = 0; i < DebugDraw::c_MaxShapes + 10; ++i) {
    DebugDraw::Line({0.0f, 0.0f}, {1.0f, 0.0f});
  }
  EXPECT_EQ(DebugDraw::Shapes().size(), DebugDraw::c_MaxShapes);
  EXPECT_EQ(log.Count(LogLevel::WARNING), 1);

  // The lines had no duration, so one step of any normal length empties the list.
  DebugDraw::Advance(0.1f);
  DebugDraw::Line({0.0f, 0.0f}, {1.0f, 0.0f});
  EXPECT_EQ(DebugDraw::Shapes().size(), 1u) << "room again once the old shapes expired";
}

}  // namespace
}  // namespace platform
