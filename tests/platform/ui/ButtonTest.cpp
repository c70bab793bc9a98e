/// @file Buttons: taps click, drags and releases elsewhere do not; states, tints and the press
/// scale.
#include "UIFixture.h"

#include "platform/scene/Destroy.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/tree/CanvasGroup.h"

namespace platform::ui::testing {
namespace {

class ButtonTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    m_Canvas = MakeCanvas("Canvas");
    // The 200 x 80 rectangle is centred on its position by the 0.5 pivot: 270 - 100 = 170 is the
    // left edge and 200 - 40 = 160 the bottom one.
    RectTransform* rect =
        MakeElement(*m_Canvas, "Play", {0, 0}, {0.5f, 0.5f}, {270, 200}, {200, 80});
    m_Image = rect->gameObject().AddComponent<Image>();
    m_Button = rect->gameObject().AddComponent<Button>();
    // A label over the button must not take the press.
    MakeFill(*rect, "Caption")->gameObject().AddComponent<Label>()->m_Text = "Play";
    // The token goes into a member, not a local of SetUp, so that it lasts as long as the fixture
    // that the handler captures.
    m_Token = m_Button->onClick.Subscribe([this] { ++m_Clicks; });
  }

  Canvas* m_Canvas = nullptr;
  Image* m_Image = nullptr;
  Button* m_Button = nullptr;
  // Counts onClick calls. Tests that try several gestures set it back to 0 or expect the running
  // total.
  int m_Clicks = 0;
  SignalToken m_Token;
};

// The button covers canvas (170..370, 160..240); the default drag threshold is 10 pixels.
struct GestureCase {
  const char* name;
  // Both ends are canvas points with y pointing up, the same space as the button's rectangle
  // above.
  glm::vec2 from;
  glm::vec2 to;
  int clicks;
};

TEST_F(ButtonTest, TapsClickAndTravelledPressesDoNot) {
  // The wobble moves by (6, 4), about 7.2 pixels, and stays under the threshold of 10. The
  // 30-pixel drag ends at x = 300, still on the button, so it is the distance that costs it the
  // click. The last two cases stay clickless because press and release must both land on the
  // button.
  const std::vector<GestureCase> cases = {
      {"tap in the middle", {270, 200}, {270, 200}, 1},
      {"tap on the caption", {200, 230}, {200, 230}, 1},
      {"small wobble", {270, 200}, {276, 204}, 1},
      {"drag past the threshold, back over it", {270, 200}, {300, 200}, 0},
      {"released off the button", {270, 200}, {270, 400}, 0},
      {"pressed off, released on", {270, 400}, {270, 200}, 0},
  };
  for (const GestureCase& c : cases) {
    // All cases share one button and one counter, so each has to start from 0.
    m_Clicks = 0;
    Drag(c.from, c.to, 3);
    EXPECT_EQ(m_Clicks, c.clicks) << c.name;
  }
}

TEST_F(ButtonTest, ADragThatReturnsStillDoesNotClick) {
  Pointer(PointerAction::PRESS, {270, 200});
  // Sixty pixels turn the press into a drag. The pointer then returns to its exact starting point,
  // so comparing only press and release positions would wrongly see a tap.
  Pointer(PointerAction::MOVE, {330, 200});
  Pointer(PointerAction::MOVE, {270, 200});
  Pointer(PointerAction::RELEASE, {270, 200});
  EXPECT_EQ(m_Clicks, 0) << "once a press became a drag it never clicks";
}

TEST_F(ButtonTest, NonInteractableButtonsIgnoreTapsButStillCatchThem) {
  m_Button->m_Interactable = false;
  Tap({270, 200});
  EXPECT_EQ(m_Clicks, 0);
  EXPECT_TRUE(EventSystem::IsPointerOverUI(0)) << "the disabled button still covers the game";

  // The button's own flag is on again, which leaves the group on the canvas as the only thing that
  // can block the next tap.
  m_Button->m_Interactable = true;
  CanvasGroup* group = m_Canvas->gameObject().AddComponent<CanvasGroup>();
  group->m_Interactable = false;
  Tap({270, 200});
  EXPECT_EQ(m_Clicks, 0) << "a non-interactable group above switches it off";
  // The state takes the groups above into account, not just the button's own flag.
  EXPECT_EQ(m_Button->state(), Button::State::DISABLED);
  group->m_Interactable = true;
  Tap({270, 200});
  EXPECT_EQ(m_Clicks, 1);
}

TEST_F(ButtonTest, PressedStateTintsAndShrinksForDrawingOnly) {
  RectTransform* rect = m_Button->GetComponent<RectTransform>();
  Pointer(PointerAction::PRESS, {270, 200});
  // Both tint and scale are compared with their final values, so the fade has to be over before
  // the checks.
  RunFrames(10);  // the fade is 0.1 s
  EXPECT_EQ(m_Button->state(), Button::State::PRESSED);
  EXPECT_FLOAT_EQ(rect->feedbackScale(), 0.95f);
  EXPECT_FLOAT_EQ(m_Image->tint().r, 0.78f);
  EXPECT_EQ(m_Image->m_Color, Color::White()) << "the authored colour is left alone";
  // The 0.95 scale does not reach canvasRect. If it did, a press near the edge could lose the
  // button from under a pointer that never moved.
  EXPECT_EQ(rect->canvasRect(), (UIRect{{170, 160}, {200, 80}})) << "the hit area keeps its size";

  // The pointer is still held here: the pressed look depends on being over the button as well as
  // on the press itself.
  Pointer(PointerAction::MOVE, {270, 500});  // off the button: it looks released while away
  RunFrames(10);
  EXPECT_EQ(m_Button->state(), Button::State::NORMAL);
  EXPECT_FLOAT_EQ(rect->feedbackScale(), 1.0f);
  Pointer(PointerAction::RELEASE, {270, 500});
}

TEST_F(ButtonTest, FeedbackRunsInRealTimeWhileThePauseHoldsTheGame) {
  // With scaled time stopped, the feedback can reach 0.95 only if its fade counts real time.
  Time::timeScale = 0.0f;
  Pointer(PointerAction::PRESS, {270, 200});
  RunFrames(10);
  EXPECT_FLOAT_EQ(m_Button->GetComponent<RectTransform>()->feedbackScale(), 0.95f);
  Pointer(PointerAction::RELEASE, {270, 200});
  EXPECT_EQ(m_Clicks, 1) << "clicks at time scale 0";
}

TEST_F(ButtonTest, PointerOverUITracksHitsAndPressesThatBeganOnTheUI) {
  Pointer(PointerAction::PRESS, {270, 200});
  EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
  // Nothing lies under this point, so the true result below comes from where the press began and
  // not from a hit.
  Pointer(PointerAction::MOVE, {270, 600});
  EXPECT_TRUE(EventSystem::IsPointerOverUI(0)) << "a press begun on the UI stays the UI's";
  Pointer(PointerAction::RELEASE, {270, 600});
  EXPECT_FALSE(EventSystem::IsPointerOverUI(0)) << "released over the world";
  Pointer(PointerAction::PRESS, {270, 600});
  EXPECT_FALSE(EventSystem::IsPointerOverUI(0)) << "a press on the world is the game's";
  // This is the opposite case: the press began on the world, and the current hit alone makes the
  // result true. It still earns the button no click on release.
  Pointer(PointerAction::MOVE, {270, 200});
  EXPECT_TRUE(EventSystem::IsPointerOverUI(0)) << "over the button now";
  Pointer(PointerAction::RELEASE, {270, 200});
  EXPECT_EQ(m_Clicks, 0) << "the press did not start on the button";
  EXPECT_FALSE(EventSystem::IsPointerOverUI(7)) << "unused pointers are never over the UI";
  EXPECT_FALSE(EventSystem::IsPointerOverUI(-1));
}

TEST_F(ButtonTest, ClickHandlersMayDestroyTheButton) {
  // This handler joins the counting one from SetUp, so the button is destroyed while its own click
  // signal is being sent.
  const SignalToken destroy =
      m_Button->onClick.Subscribe([this] { Destroy(m_Button->gameObject()); });
  Tap({270, 200});
  EXPECT_EQ(m_Clicks, 1);
  // Lets the destruction take effect before the second tap. From here on the test reads only
  // m_Clicks, because m_Button refers to a destroyed object.
  RunFrames(2);
  Tap({270, 200});
  EXPECT_EQ(m_Clicks, 1) << "the destroyed button is gone";
}

TEST_F(ButtonTest, SimulatedClicksGoThroughTheSameHandlers) {
  EXPECT_TRUE(EventSystem::Main().SimulateClick(m_Button->gameObject()));
  EXPECT_EQ(m_Clicks, 1);
  // Child 0 is the caption from SetUp. It has no click handler, so the search goes on to its
  // parent.
  EXPECT_TRUE(EventSystem::Main().SimulateClick(m_Button->transform().GetChild(0)->gameObject()))
      << "a click on the caption bubbles up to the button";
  EXPECT_EQ(m_Clicks, 2);
  EXPECT_FALSE(EventSystem::Main().SimulateClick(m_Canvas->gameObject()))
      << "nothing on the canvas clicks";
  const auto centre = EventSystem::ScreenPointOf(m_Button->gameObject());
  ASSERT_TRUE(centre.has_value());
  // Screen y runs down from the top while canvas y runs up: 960 - 200 = 760.
  EXPECT_EQ(*centre, (ScreenPoint{270, 760}));
}

}  // namespace
}  // namespace platform::ui::testing
