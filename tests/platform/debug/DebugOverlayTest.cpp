/// @file The overlay in the frame loop without a window: toggled by injected input, laid out
/// window-less, and claiming only the pointers over its windows.
#include "platform/debug/DebugOverlay.h"
#include "support/InjectedInputStage.h"

#include "platform/debug/draw/DebugDraw.h"
#include "platform/debug/panel/DebugPanel.h"
#include "platform/input/InputSystem.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

namespace platform::testing {
namespace {

/// Counts the debug shapes when the frame renders, as a renderer drawing them would see them.
class ShapeProbe final : public FrameStage {
 public:
  // Counts at render time, so the result depends on the probe's place in the stage order: added
  // before the overlay, it still sees the one-frame shapes that the overlay's own render then
  // drops.
  void Render() override { shapesAtRender = DebugDraw::Shapes().size(); }
  std::size_t shapesAtRender = 0;
};

// Drives a real overlay through the engine's frame loop. Tests inject keys or pointers into
// m_Input, run a frame so that the stages pick them up, and then ask the overlay what it did. The
// input stage is added ahead of the overlay, so an injected event takes effect in the very next
// frame.
class DebugOverlayTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Shapes and panel entries are held statically, outside the fixture, so they are cleared both
    // here and in TearDown to keep one test's leftovers out of the next.
    DebugDraw::Reset();
    DebugPanel::Reset();
    m_Engine.AddStage(m_InputStage);
    m_Engine.AddStage(m_Overlay);
    m_Engine.SetRenderEnabled(true);
  }
  void TearDown() override {
    DebugDraw::Reset();
    DebugPanel::Reset();
    EngineFixture::TearDown();
  }

  // Down and up are both injected before a frame runs, so the overlay has to react to the press
  // itself and not to a key that is still held.
  void PressKey(std::int32_t key) {
    m_Input.InjectKey(key, true);
    m_Input.InjectKey(key, false);
  }
  // Pointer 9 is none of the finger ids 1 to 3, and it moves without a press, which makes it a
  // hover.
  void MoveMouse(ScreenPoint at) { m_Input.InjectPointer(9, PointerAction::MOVE, at); }

  // Declared first because members are built in declaration order and the two below are
  // constructed from it.
  InputSystem m_Input;
  platform::testing::InjectedInputStage m_InputStage{m_Input};
  DebugOverlay m_Overlay{m_Input};
  ShapeProbe m_Probe;
};

TEST_F(DebugOverlayTest, F1OpensAndClosesIt) {
  EXPECT_FALSE(m_Overlay.IsOpen());
  PressKey(SDLK_F1);
  RunFrames(1);
  EXPECT_TRUE(m_Overlay.IsOpen());
  RunFrames(3);
  EXPECT_TRUE(m_Overlay.IsOpen()) << "stays open without input";
  PressKey(SDLK_F1);
  RunFrames(1);
  EXPECT_FALSE(m_Overlay.IsOpen());
}

TEST_F(DebugOverlayTest, ThreeFingerTapOpensIt) {
  for (int id = 1; id <= 3; ++id) {
    m_Input.InjectPointer(id, PointerAction::PRESS, {100.0f * id, 500.0f});
  }
  RunFrames(1);
  EXPECT_TRUE(m_Overlay.IsOpen());
}

TEST_F(DebugOverlayTest, WantsOnlyPointersOverItsWindowWhileOpen) {
  const ScreenPoint overWindow{40.0f, 40.0f};
  const ScreenPoint overGame{500.0f, 900.0f};
  RunFrames(1);
  EXPECT_FALSE(m_Overlay.WantsPointer(overWindow)) << "closed: every pointer is the game's";

  PressKey(SDLK_F1);
  RunFrames(1);
  // The hit area comes from laying out an open overlay. Without a rectangle the pointer checks
  // below would mean nothing, so the test stops here.
  ASSERT_FALSE(m_Overlay.HitArea().Rects().empty()) << "the open overlay laid out its window";
  EXPECT_TRUE(m_Overlay.WantsPointer(overWindow));
  EXPECT_FALSE(m_Overlay.WantsPointer(overGame));

  // WantsPointer() without an argument answers for the current pointer, so each move needs a frame
  // before it is asked.
  MoveMouse(overWindow);
  RunFrames(1);
  EXPECT_TRUE(m_Overlay.WantsPointer()) << "the hovering mouse is over the window";
  MoveMouse(overGame);
  RunFrames(1);
  EXPECT_FALSE(m_Overlay.WantsPointer());

  PressKey(SDLK_BACKQUOTE);
  RunFrames(1);
  EXPECT_FALSE(m_Overlay.IsOpen());
  EXPECT_FALSE(m_Overlay.WantsPointer(overWindow)) << "closing gives every pointer back";
}

TEST_F(DebugOverlayTest, ShapeAddedBetweenFramesShowsInTheNextRenderedFrame) {
  DebugDraw::Line({0.0f, 0.0f}, {1.0f, 0.0f});
  // Stages run in the order they were added. Taking the overlay out and adding it again after the
  // probe puts the probe's render ahead of the one that expires shapes.
  m_Engine.RemoveStage(m_Overlay);
  m_Engine.AddStage(m_Probe);  // a world renderer draws before the overlay, which comes last
  m_Engine.AddStage(m_Overlay);
  RunFrames(1);
  EXPECT_EQ(m_Probe.shapesAtRender, 1u) << "a one-frame line is still there when the frame draws";
  EXPECT_TRUE(DebugDraw::Shapes().empty()) << "and gone after it";
}

TEST_F(DebugOverlayTest, DrawnByTheRenderStageItsOwnRenderOnlyExpiresShapes) {
  m_Overlay.SetDrawsInRender(false);
  m_Overlay.SetOpen(true);
  DebugDraw::Line({0.0f, 0.0f}, {1.0f, 0.0f});
  RunFrames(1);
  EXPECT_TRUE(m_Overlay.HitArea().Rects().empty()) << "nothing laid out: the render stage draws it";
  EXPECT_TRUE(DebugDraw::Shapes().empty()) << "the frame's shapes still expire";
  // Called directly, without another frame, so the rectangles that appear can only come from this
  // call.
  m_Overlay.Draw();
  EXPECT_FALSE(m_Overlay.HitArea().Rects().empty())
      << "Draw() called by the render stage lays it out";
}

TEST_F(DebugOverlayTest, ShapesExpireWithoutRendering) {
  m_Engine.SetRenderEnabled(false);
  DebugDraw::Circle({0.0f, 0.0f}, 1.0f, Color::Red(), 0.05f);
  // The shape outlives these two frames and is gone after the third: one step of 0.04 s is short
  // of its 0.05 s, two steps make 0.08 s and are past it.
  RunFrames(2, 0.04f);
  EXPECT_EQ(DebugDraw::Shapes().size(), 1u) << "0.05 s is not up after one 0.04 s frame";
  RunFrames(1, 0.04f);
  EXPECT_TRUE(DebugDraw::Shapes().empty()) << "0.05 s is up after two 0.04 s frames";
}

TEST_F(DebugOverlayTest, FrameTimesAreTheUnscaledDeltas) {
  Time::timeScale = 0.5f;
  // 1 / 0.025 s is 40 fps; deltas halved by the time scale would read as 80. The overlay is closed
  // throughout, so frames are recorded even when nothing is shown.
  RunFrames(4, 0.025f);
  EXPECT_EQ(m_Overlay.Frames().Count(), 4u);
  EXPECT_NEAR(m_Overlay.Frames().AverageFps(), 40.0f, 1e-3f) << "the time scale does not slow it";
}

}  // namespace
}  // namespace platform::testing
