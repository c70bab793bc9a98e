/// @file Rect layout: anchors, pivot and offsets to rectangles, stretching, the canvas scaler.
#include "UIFixture.h"

#include "platform/log/Log.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/RectTransformTweens.h"

namespace platform::ui::testing {
namespace {

using RectTransformTest = UIFixture;

// One set of layout inputs with the rectangle they should give. Anchors and pivot are fractions,
// of the parent and of the element itself; anchoredPosition and sizeDelta are in canvas units.
struct RectLayoutCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  UIRect expected;  // inside a 200 x 100 parent at (100, 50)
};

// The size is the distance between the anchors plus sizeDelta. The pivot point is the anchor plus
// anchoredPosition, and the bottom-left lies pivot x size before it. In the last case the anchors
// span (120, 70) to (280, 130), so the size is 160 + 4 by 60 + 6; the middle (200, 100) moves to
// (203, 98), and taking off half the size gives (121, 65). Where the anchors are apart, these
// cases use a pivot of 0.5 along that axis, so the midpoint is the anchor that counts.
TEST_F(RectTransformTest, AnchorsPivotAndOffsetsGiveTheRectangle) {
  const std::vector<RectLayoutCase> cases = {
      {"centred point",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {40, 20},
       {{180, 90}, {40, 20}}},
      {"bottom-left pivot at top-right anchor",
       {1, 1},
       {1, 1},
       {0, 0},
       {-10, -5},
       {40, 20},
       {{290, 145}, {40, 20}}},
      {"top-right pivot moved", {0, 0}, {0, 0}, {1, 1}, {50, 30}, {40, 20}, {{110, 60}, {40, 20}}},
      {"stretch both axes, no offsets",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {0, 0},
       {{100, 50}, {200, 100}}},
      {"stretch with 10 inset each side",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -20},
       {{110, 60}, {180, 80}}},
      {"stretch x only, pinned to top",
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {0, -5},
       {0, 30},
       {{100, 115}, {200, 30}}},
      {"stretch y only at quarter width",
       {0.25f, 0},
       {0.25f, 1},
       {0, 0.5f},
       {5, 0},
       {20, 0},
       {{155, 50}, {20, 100}}},
      {"anchors apart with uneven offsets",
       {0.1f, 0.2f},
       {0.9f, 0.8f},
       {0.5f, 0.5f},
       {3, -2},
       {4, 6},
       {{121, 65}, {164, 66}}},
  };
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* parent = MakeElement(*canvas, "Parent", {0, 0}, {0, 0}, {100, 50}, {200, 100});
  for (const RectLayoutCase& c : cases) {
    // Each case gets a new child of the same parent. Siblings do not affect each other, as the
    // parent has no layout group.
    SceneObject* object = parent->gameObject().CreateChild(c.name);
    RectTransform* rect = object->AddComponent<RectTransform>();
    rect->m_AnchorMin = c.anchorMin;
    rect->m_AnchorMax = c.anchorMax;
    rect->m_Pivot = c.pivot;
    rect->m_AnchoredPosition = c.anchoredPosition;
    rect->m_SizeDelta = c.sizeDelta;
    // No layout pass runs between setting the fields and reading the rectangle, so canvasRect has
    // to work from the values just assigned.
    EXPECT_EQ(rect->canvasRect(), c.expected) << c.name << ": expected " << Describe(c.expected)
                                              << ", got " << Describe(rect->canvasRect());
  }
}

// Moving one corner has to change both the size and the anchored position. A change of size alone
// grows the box about its pivot, which would move the opposite corner too. The two axes get
// different values and opposite signs, so a swapped axis or a wrong sign shows.
TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* rect =
      MakeElement(*canvas, "Box", {0.5f, 0.5f}, {0.25f, 0.75f}, {10, 20}, {80, 40});
  const UIRect before = rect->canvasRect();
  rect->SetOffsetMin(rect->offsetMin() + glm::vec2(-5, 8));
  EXPECT_EQ(rect->canvasRect(), UIRect::FromMinMax(before.min() + glm::vec2(-5, 8), before.max()))
      << Describe(rect->canvasRect());
  // The second half starts from the rectangle the first half left, 85 x 32, and so also checks
  // that the two setters work one after the other.
  const UIRect middle = rect->canvasRect();
  rect->SetOffsetMax(rect->offsetMax() + glm::vec2(12, -3));
  EXPECT_EQ(rect->canvasRect(), UIRect::FromMinMax(middle.min(), middle.max() + glm::vec2(12, -3)))
      << Describe(rect->canvasRect());
}

// Corner hangs on the panel's top-right, so its bottom-left is that point minus 50 on each axis.
// The panel first fills 540 x 960, giving (490, 910). Insets of 40 and 60 at its top-right bring
// that point to (500, 900) and Corner to (450, 850).
TEST_F(RectTransformTest, ChildrenFollowWhenTheParentOrTheScreenChanges) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* panel = MakeFill(*canvas, "Panel");
  RectTransform* corner = MakeElement(*panel, "Corner", {1, 1}, {1, 1}, {0, 0}, {50, 50});
  EXPECT_EQ(corner->canvasRect(), (UIRect{{490, 910}, {50, 50}})) << Describe(corner->canvasRect());

  panel->Stretch({0, 0}, {40, 60});
  EXPECT_EQ(corner->canvasRect(), (UIRect{{450, 850}, {50, 50}}))
      << "the parent shrank: " << Describe(corner->canvasRect());

  // This canvas has one unit per pixel, so it grows with the screen. The insets stay the same, and
  // the panel's top-right becomes (1040, 1860).
  UIScreen::SetPixelSize({1080, 1920});
  EXPECT_EQ(corner->canvasRect(), (UIRect{{990, 1810}, {50, 50}}))
      << "the screen grew: " << Describe(corner->canvasRect());
}

TEST_F(RectTransformTest, ReparentingLaysOutInTheNewParent) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* left = MakeElement(*canvas, "Left", {0, 0}, {0, 0}, {0, 0}, {100, 100});
  RectTransform* right = MakeElement(*canvas, "Right", {0, 0}, {0, 0}, {300, 0}, {100, 100});
  RectTransform* dot = MakeElement(*left, "Dot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
  EXPECT_EQ(dot->canvasRect().center(), glm::vec2(50, 50));
  // With false, the element keeps its anchors and offsets instead of its place on the canvas. It
  // therefore moves to the middle of Right, x 300 + 50; keeping its place would have left it at
  // 50.
  dot->transform().SetParent(&right->transform(), false);
  EXPECT_EQ(dot->canvasRect().center(), glm::vec2(350, 50)) << "after moving under Right";
}

// One screen and match value, with the scale and the canvas size they give. A match of 0 follows
// the width, 1 the height.
struct ScalerCase {
  glm::ivec2 screen;
  float match;
  float scale;
  glm::vec2 canvasSize;
};

// On the 1080 x 1080 screen the width ratio is 2 and the height ratio 1.125. A match of 0.5 gives
// their geometric mean, the square root of 2.25 = 1.5; a plain average would be 1.5625. The canvas
// size is the screen divided by the scale, 1080 / 1.5 = 720, so the axis that is not matched can
// differ from the reference.
TEST_F(RectTransformTest, CanvasScalerMatchesWidthOrHeight) {
  // Reference 540 x 960; a 1080 x 1920 phone doubles everything, a wide 1080 x 1080 tablet
  // depends on what is matched.
  const std::vector<ScalerCase> cases = {
      {{540, 960}, 0.0f, 1.0f, {540, 960}},     {{1080, 1920}, 0.0f, 2.0f, {540, 960}},
      {{1080, 1920}, 1.0f, 2.0f, {540, 960}},   {{1080, 1080}, 0.0f, 2.0f, {540, 540}},
      {{1080, 1080}, 1.0f, 1.125f, {960, 960}}, {{1080, 1080}, 0.5f, 1.5f, {720, 720}},
  };
  for (const ScalerCase& c : cases) {
    // The screen size is set before the canvas is made and its scale read, so each row is computed
    // for its own screen.
    UIScreen::SetPixelSize(c.screen);
    Canvas* canvas = MakeCanvas("Canvas", 0, {540, 960}, c.match);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
    EXPECT_NEAR(canvas->size().x, c.canvasSize.x, 1e-3f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
    EXPECT_NEAR(canvas->size().y, c.canvasSize.y, 1e-3f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

TEST_F(RectTransformTest, ScaledCanvasMapsElementsToScreenPixels) {
  // The same button in reference units lands on proportionally the same pixels at two sizes.
  for (const glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
    // Each pass starts from a reset scene, so the button is built anew for its screen size.
    SceneManager::Reset();
    UIScreen::SetPixelSize(screen);
    Canvas* canvas = MakeCanvas("Canvas", 0, {540, 960});
    RectTransform* button =
        MakeElement(*canvas, "Button", {0.5f, 0}, {0.5f, 0}, {0, 60}, {200, 80});
    EXPECT_EQ(button->canvasRect(), (UIRect{{170, 60}, {200, 80}}))
        << "canvas units do not depend on the screen";
    // The factor is 1 for the first screen and 2 for the second, where the button's corner (170,
    // 60) lands on (340, 120).
    const float k = static_cast<float>(screen.x) / 540.0f;
    const glm::vec2 low = button->CanvasToScreen().Apply(button->canvasRect().min());
    EXPECT_EQ(low, glm::vec2(170, 60) * k) << "screen " << screen.x;
    // The two conversions are not exact inverses in y. CanvasToScreen gives values that run up
    // from the bottom, as the check above shows, while ScreenToCanvas takes a pointer position
    // that runs down from the top. At factor 2, canvas (270, 100) is therefore passed as (540,
    // 1920 - 200).
    const glm::vec2 back =
        button->ScreenToCanvas({270 * k, static_cast<float>(screen.y) - 100 * k});
    EXPECT_NEAR(back.x, 270.0f, 1e-3f);
    EXPECT_NEAR(back.y, 100.0f, 1e-3f) << "screen y runs down, canvas y up";
  }
}

// Scale is part of the mapping to the screen and not of the layout. The far corner is (100, 50)
// from the pivot, so doubling puts it (200, 100) away, at (300, 200). Code that needs the drawn or
// touched area has to go through the map; canvasRect alone gives the unscaled box.
TEST_F(RectTransformTest, TransformScaleActsAboutThePivot) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* box = MakeElement(*canvas, "Box", {0, 0}, {0, 0}, {100, 100}, {100, 50});
  box->transform().SetLocalScale({2, 2, 1});
  const Affine2 map = box->CanvasToScreen();
  EXPECT_EQ(map.Apply({100, 100}), glm::vec2(100, 100)) << "the pivot (bottom-left) stays";
  EXPECT_EQ(map.Apply({200, 150}), glm::vec2(300, 200)) << "the far corner moves out";
  EXPECT_EQ(box->canvasRect(), (UIRect{{100, 100}, {100, 50}})) << "layout ignores the scale";
}

TEST_F(RectTransformTest, UnusableScreensAndScalersAreReportedAndIgnored) {
  LogCapture capture;
  // A zero width is refused as a whole: the previous size stays, including the height, and one
  // warning is logged.
  UIScreen::SetPixelSize({0, 960});
  EXPECT_EQ(UIScreen::PixelSize(), glm::ivec2(540, 960));
  Canvas* canvas = MakeCanvas("Canvas");
  // A reference width of 0 cannot give a ratio, so the scaler falls back to a scale of 1.
  canvas->gameObject().AddComponent<CanvasScaler>()->m_ReferenceResolution = {0, 960};
  EXPECT_EQ(canvas->scaleFactor(), 1.0f);
  // Asking again with the same bad reference must not log again; otherwise the count below would
  // be 3.
  canvas->scaleFactor();
  EXPECT_EQ(capture.Count(LogLevel::WARNING), 2)
      << "one line for the screen, one (not one per frame) for the scaler";
  EXPECT_TRUE(
      capture.Contains(LogLevel::WARNING, "CanvasScaler on 'Canvas': reference resolution 0x960"));
}

// With timeScale at 0, only a tween marked as unscaled can advance. Fifteen frames are 0.25 s,
// half of the 0.5 s, so a linear ease is halfway from -540 to 0.
TEST_F(RectTransformTest, AnchoredPositionTweensRunInRealTime) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* panel =
      MakeElement(*canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {-540, 0}, {540, 960});
  Time::timeScale = 0.0f;
  Tweens::DOAnchorPos(*panel, {0, 0}, 0.5f).SetEase(Ease::LINEAR).SetUnscaled();
  RunFrames(15, 1.0f / 60.0f);
  EXPECT_NEAR(panel->m_AnchoredPosition.x, -270.0f, 0.01f);
  // This makes 35 frames, about 0.58 s, which is past the end. The exact comparison below checks
  // that the tween lands on its target and does not run beyond it.
  RunFrames(20, 1.0f / 60.0f);
  EXPECT_EQ(panel->canvasRect().position, glm::vec2(0, 0)) << "slid all the way in";
}

}  // namespace
}  // namespace platform::ui::testing
