/// @file Safe area: device insets and the debug notch, at canvas scales 1 and 2.
#include "UIFixture.h"

#include "platform/ui/layout/SafeArea.h"
#include "platform/ui/layout/UILayout.h"

namespace platform::ui::testing {
namespace {

using SafeAreaTest = UIFixture;

// One screen setup with the safe rectangle it should give. Insets and notch are in pixels, so
// expected values are smaller by the canvas scale.
struct NotchCase {
  const char* name;
  glm::ivec2 screen;
  ScreenInsets device;
  glm::vec2 notch;  // top, bottom pixels
  UIRect expected;  // canvas units; the reference is 540 x 960
};

// The device insets are listed left, bottom, right, top: {10, 20, 30, 44} leaves 540 - 40 by 960 -
// 64, starting at (10, 20). On the 2x screen, 120 and 80 pixels become 60 and 40 units. Where both
// sources are set, the larger wins for each edge separately: 60 from the notch at the top, 20 from
// the device at the bottom, leaving 880.
TEST_F(SafeAreaTest, CoversTheScreenLessTheInsets) {
  const std::vector<NotchCase> cases = {
      {"desktop", {540, 960}, {}, {0, 0}, {{0, 0}, {540, 960}}},
      {"fake notch", {540, 960}, {}, {60, 40}, {{0, 40}, {540, 860}}},
      {"fake notch on a 2x screen", {1080, 1920}, {}, {120, 80}, {{0, 40}, {540, 860}}},
      {"device insets", {540, 960}, {10, 20, 30, 44}, {0, 0}, {{10, 20}, {500, 896}}},
      {"the larger of device and notch",
       {540, 960},
       {0, 20, 0, 44},
       {60, 10},
       {{0, 20}, {540, 880}}},
  };
  for (const NotchCase& c : cases) {
    SceneManager::Reset();
    // Insets and notch belong to the screen rather than to the scene, so they are reset separately
    // before this case sets its own.
    UIScreen::Reset();
    UIScreen::SetPixelSize(c.screen);
    UIScreen::SetDeviceInsets(c.device);
    UIScreen::SetDebugNotch(c.notch.x, c.notch.y);
    Canvas* canvas = MakeCanvas("Canvas", 0, {540, 960});
    // The element starts as a 10 x 10 box in the middle, so the expected rectangle can come only
    // from SafeArea replacing that placement during the layout run.
    RectTransform* safe =
        MakeElement(*canvas, "Safe", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    safe->gameObject().AddComponent<SafeArea>();
    RectTransform* topBar = MakeElement(*safe, "TopBar", {0, 1}, {0, 1}, {0, 0}, {100, 50});
    UILayout::Run();
    EXPECT_EQ(safe->canvasRect(), c.expected) << c.name << ": " << Describe(safe->canvasRect());
    EXPECT_EQ(topBar->canvasRect().max().y, c.expected.max().y)
        << c.name << ": the top bar sits under the notch";
  }
}

// Here the layout happens as part of ordinary frames, with no direct call, so the component has to
// notice the change of notch by itself.
TEST_F(SafeAreaTest, FollowsANotchTurnedOnWhileRunning) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* safe = MakeFill(*canvas, "Safe");
  safe->gameObject().AddComponent<SafeArea>();
  RunFrames(1);
  EXPECT_EQ(safe->canvasRect(), (UIRect{{0, 0}, {540, 960}}));
  UIScreen::SetDebugNotch(50, 30);
  RunFrames(1);
  EXPECT_EQ(safe->canvasRect(), (UIRect{{0, 30}, {540, 880}})) << Describe(safe->canvasRect());
  // Both edges are set together, so the 0 also clears the earlier bottom notch of 30 and the full
  // screen is back.
  UIScreen::SetDebugNotch(-5, 0);
  RunFrames(1);
  EXPECT_EQ(safe->canvasRect(), (UIRect{{0, 0}, {540, 960}})) << "negative notches count as none";
}

}  // namespace
}  // namespace platform::ui::testing
