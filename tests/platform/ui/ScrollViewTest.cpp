/// @file Scroll views: dragging, inertia that stops, elastic ends that settle, clamping, wheel,
/// and buttons inside that click only when tapped.
#include "UIFixture.h"

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/tree/RectMask.h"

#include <cmath>

namespace platform::ui::testing {
namespace {

// Drives a scroll view with injected pointer input and watches how far its content has moved. The
// content is 1000 tall in a 400 tall viewport, which leaves 600 units of travel, and Top reads the
// present position from the content's anchored y. Pointer, Drag and Tap send the input, and
// RunFrames lets glides and springs play out afterwards. A button at the top of the content counts
// clicks in m_Clicks, which tells a tap from a scroll.
class ScrollViewTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    Canvas* canvas = MakeCanvas("Canvas");
    // A 300 x 400 viewport at (100, 100)..(400, 500) over 1000-tall content pinned to its top.
    RectTransform* viewport =
        MakeElement(*canvas, "Viewport", {0, 0}, {0, 0}, {100, 100}, {300, 400});
    viewport->gameObject().AddComponent<Image>();
    // The mask is what cuts the item off once it has scrolled out of the viewport; the tap above
    // the viewport in the click test depends on it.
    viewport->gameObject().AddComponent<RectMask>();
    m_Scroll = viewport->gameObject().AddComponent<ScrollView>();
    m_Content = MakeElement(*viewport, "Content", {0, 1}, {0, 1}, {0, 0}, {300, 1000});
    m_Scroll->m_Content = m_Content;
    RectTransform* item =
        MakeElement(*m_Content, "Item", {0, 1}, {0, 1}, {0, 0}, {300, 100});  // y 400..500
    item->gameObject().AddComponent<Image>();
    m_Button = item->gameObject().AddComponent<Button>();
    // The handler uses this, and the token is kept in a member so that the subscription's handle
    // lasts as long as the test object.
    m_Token = m_Button->onClick.Subscribe([this] { ++m_Clicks; });
  }

  float Top() const {
    return m_Content->m_AnchoredPosition.y;
  }  // 0 at rest at the top; 600 at the bottom

  ScrollView* m_Scroll = nullptr;
  RectTransform* m_Content = nullptr;
  Button* m_Button = nullptr;
  int m_Clicks = 0;
  // Declared after m_Clicks, so it is destroyed before the counter that the handler writes to.
  SignalToken m_Token;
};

// The pointer goes up from 200 to 300 in two moves, and the content ends up 100 higher, so the
// distance covered before the drag was recognised is not lost.
TEST_F(ScrollViewTest, DraggingMovesTheContentWithThePointer) {
  Pointer(PointerAction::PRESS, {250, 200});
  Pointer(PointerAction::MOVE, {250, 260});
  Pointer(PointerAction::MOVE, {250, 300});
  EXPECT_TRUE(m_Scroll->isDragging());
  EXPECT_EQ(Top(), 100.0f) << "the content follows the pointer up by 100";
  EXPECT_EQ(m_Content->m_AnchoredPosition.x, 0.0f) << "horizontal movement is off";
  Pointer(PointerAction::RELEASE, {250, 300});
  EXPECT_FALSE(m_Scroll->isDragging());
}

// The glide may reach an end and be pulled back, so the final position is checked against the
// range and not against one value. The velocity has to reach exactly 0: a tiny remainder would
// keep the content creeping, and the comparison after ten more frames would fail.
TEST_F(ScrollViewTest, InertiaCarriesOnAndStops) {
  Drag({250, 150}, {250, 350}, 4);  // 50 units a frame: 3000 units per second
  const float released = Top();
  EXPECT_GT(m_Scroll->velocity().y, 1000.0f) << "it keeps the drag's speed";
  RunFrames(30);
  EXPECT_GT(Top(), released + 50.0f) << "and glides on";
  RunFrames(600);
  EXPECT_EQ(m_Scroll->velocity(), glm::vec2(0.0f)) << "until it stops";
  const float stopped = Top();
  RunFrames(10);
  EXPECT_EQ(Top(), stopped) << "and stays";
  EXPECT_GE(Top(), 0.0f);
  EXPECT_LE(Top(), 600.0f + 0.01f) << "a spring brings it back within the ends";
}

// The content is already at its start, so the whole drag of 200 goes past the end. The elastic
// resistance lets only part of it through, which is why Top lies strictly between -200 and 0.
TEST_F(ScrollViewTest, ElasticEndsStretchThenSettleAtTheEnd) {
  Drag({250, 450}, {250, 250}, 4);  // pull the top down by 200: past the start
  const float pulled = Top();
  EXPECT_LT(pulled, 0.0f) << "it stretches past the end";
  EXPECT_GT(pulled, -200.0f) << "but less than the pointer moved";
  RunFrames(120);
  EXPECT_NEAR(Top(), 0.0f, 0.01f) << "and springs back to the start";
  EXPECT_EQ(m_Scroll->velocity().y, 0.0f);
}

// Three drags of 300 ask for 900 where 600 is available. The position is checked after each frame
// because an overshoot that sprang back would not be seen at the end.
TEST_F(ScrollViewTest, ClampedNeverPassesTheEnds) {
  m_Scroll->m_MovementType = ScrollView::MovementType::CLAMPED;
  Drag({250, 150}, {250, 450}, 2);
  Drag({250, 150}, {250, 450}, 2);
  Drag({250, 150}, {250, 450}, 2);
  for (int i = 0; i < 120; ++i) {
    RunFrames(1);
    ASSERT_LE(Top(), 600.0f) << "frame " << i;
  }
  EXPECT_EQ(Top(), 600.0f) << "it ends at the bottom";
}

TEST_F(ScrollViewTest, TapsClickItemsAndScrollsDoNot) {
  Tap({250, 450});
  EXPECT_EQ(m_Clicks, 1) << "the item at the top clicks";
  Drag({250, 420}, {250, 520}, 3);
  EXPECT_EQ(m_Clicks, 1) << "scrolling from the item does not click it";
  EXPECT_GT(Top(), 50.0f) << "it scrolled";
  // Lets the glide from the drag die down first; otherwise it would carry on from the position set
  // by hand and move the item away from the tap.
  RunFrames(300);
  m_Content->m_AnchoredPosition.y = 100.0f;  // the item now sits at y 500..600, above the viewport
  Tap({250, 550});
  EXPECT_EQ(m_Clicks, 1) << "content outside the viewport is clipped away";
}

TEST_F(ScrollViewTest, PressingStopsAGlide) {
  Drag({250, 150}, {250, 350}, 4);
  RunFrames(5);
  // Makes sure that the glide is still running. If it had already stopped, the zero velocity after
  // the press would prove nothing.
  ASSERT_NE(m_Scroll->velocity().y, 0.0f);
  Pointer(PointerAction::PRESS, {250, 300});
  EXPECT_EQ(m_Scroll->velocity().y, 0.0f);
  Pointer(PointerAction::RELEASE, {250, 300});
}

// The value is 1 at the top and 0 at the bottom, the reverse of Top, which equals (1 - value) x
// 600.
TEST_F(ScrollViewTest, NormalizedPositionRunsFromBottomToTop) {
  EXPECT_EQ(m_Scroll->verticalNormalizedPosition(), 1.0f) << "at rest at the top";
  m_Scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_EQ(Top(), 600.0f);
  m_Scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_EQ(Top(), 300.0f);
  EXPECT_EQ(m_Scroll->verticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollViewTest, TheWheelScrollsInRealTime) {
  Time::timeScale = 0.0f;
  // The wheel event carries only an amount, in its position field, so the pointer has to be over
  // the view before the event arrives. The pointer's y is turned over because screen y runs down.
  m_Input.InjectPointer(2, PointerAction::MOVE, {250, 960 - 300});  // hover over the view
  InputEvent wheel;
  wheel.type = InputEvent::Type::SCROLL;
  wheel.position = {0, -2};  // two notches towards the player: further down the list
  m_Input.Queue(wheel);
  RunFrames(1);
  EXPECT_EQ(Top(), 2 * m_Scroll->m_ScrollSensitivity);
  // Waiting shows that a wheel step leaves no glide behind, even though frames keep running while
  // timeScale is 0.
  RunFrames(60);
  EXPECT_EQ(Top(), 2 * m_Scroll->m_ScrollSensitivity) << "within the ends it stays";
}

// The content can move from x 0 to 300 - 900 = -600. The first drag also goes down by 50, which
// must be ignored. The later two ask for another 250 each, more than is left, so the view stops at
// its end. Unlike the vertical value, the horizontal one grows along the content and is 1 at the
// far end.
TEST_F(ScrollViewTest, HorizontalViewsMoveSidewaysAndStopAtTheirEnds) {
  m_Scroll->m_Horizontal = true;
  m_Scroll->m_Vertical = false;
  m_Scroll->m_MovementType = ScrollView::MovementType::CLAMPED;
  m_Content->m_SizeDelta = {900, 400};  // 600 hidden to the right
  m_Content->m_AnchorMin = m_Content->m_AnchorMax = {0, 1};
  Drag({350, 300}, {150, 250}, 4);
  EXPECT_EQ(m_Content->m_AnchoredPosition.y, 0.0f) << "vertical movement is off";
  EXPECT_LT(m_Content->m_AnchoredPosition.x, -150.0f);
  Drag({350, 300}, {100, 300}, 2);
  Drag({350, 300}, {100, 300}, 2);
  RunFrames(120);
  EXPECT_EQ(m_Content->m_AnchoredPosition.x, -600.0f) << "stopped at the right end";
  EXPECT_EQ(m_Scroll->horizontalNormalizedPosition(), 1.0f);
}

}  // namespace
}  // namespace platform::ui::testing
