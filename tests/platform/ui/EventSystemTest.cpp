/// @file Pointer event delivery: enter/exit along the hierarchy, down/up/click, drags, cancels,
/// touches and a second pointer.
#include "UIFixture.h"

#include "platform/ui/draw/Image.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerHandlers.h"

namespace platform::ui::testing {
namespace {

using Lines = std::vector<std::string>;

// One list shared by all recording components, so the order of events across different objects is
// kept. It is static and outlives each test, which is why SetUp clears it.
Lines& Events() {
  static Lines events;
  return events;
}

/// Records every pointer event as "Object.Event".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  void OnPointerEnter(PointerEventData& e) override { Note("Enter", e); }
  void OnPointerExit(PointerEventData& e) override { Note("Exit", e); }
  void OnPointerDown(PointerEventData& e) override { Note("Down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("Up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("Click", e); }
  void OnInitializePotentialDrag(PointerEventData& e) override { Note("MayDrag", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("BeginDrag", e); }
  void OnDrag(PointerEventData& e) override { Note("Drag", e); }
  void OnEndDrag(PointerEventData& e) override { Note("EndDrag", e); }

 private:
  // Pointer 0 gets no suffix and others get their id, so a press by pointer 2 on Child would read
  // "Child.Down#2".
  void Note(const char* what, const PointerEventData& e) {
    Events().push_back(gameObject().GetName() + "." + what +
                       (e.pointerId != 0 ? fmt::format("#{}", e.pointerId) : ""));
  }
};

/// Takes clicks only.
class ClickOnly : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override {
    // No pointer id is added here, so clicks by any pointer give the same line.
    Events().push_back(gameObject().GetName() + ".Click");
  }
};

class EventSystemTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    Events().clear();
    Canvas* canvas = MakeCanvas("Canvas");
    // Parent (0..200 x 0..200) with Child (0..100 x 0..100) inside it.
    RectTransform* parent = MakeElement(*canvas, "Parent", {0, 0}, {0, 0}, {0, 0}, {200, 200});
    // The images give the raycast something to hit; the recorders then report what arrives.
    parent->gameObject().AddComponent<Image>();
    parent->gameObject().AddComponent<Recorder>();
    RectTransform* child = MakeElement(*parent, "Child", {0, 0}, {0, 0}, {0, 0}, {100, 100});
    child->gameObject().AddComponent<Image>();
    child->gameObject().AddComponent<Recorder>();
    // Covers 300..400 x 0..100, clear of Parent, so moving here leaves both Child and Parent.
    RectTransform* other = MakeElement(*canvas, "Other", {0, 0}, {0, 0}, {300, 0}, {100, 100});
    other->gameObject().AddComponent<Image>();
    other->gameObject().AddComponent<ClickOnly>();
  }

  // Returns what was recorded since the last call and leaves the list empty. Each expectation
  // therefore covers only the steps after the previous Take, and a bare Take() discards events a
  // test does not care about.
  static Lines Take() {
    Lines taken;
    taken.swap(Events());
    return taken;
  }

  /// The mouse hovering (no button) at a canvas point.
  void Hover(glm::vec2 point) { Pointer(PointerAction::MOVE, point); }
};

TEST_F(EventSystemTest, EnterAndExitFollowTheHierarchy) {
  // The point lies in both rectangles. Events go from the innermost object outwards, on entering
  // as on leaving.
  Hover({50, 50});
  EXPECT_EQ(Take(), (Lines{"Child.Enter", "Parent.Enter"}))
      << "entering the child enters its parent too";
  // Outside Child's 100 x 100 but inside Parent's 200 x 200, so only Child is left.
  Hover({150, 150});
  EXPECT_EQ(Take(), (Lines{"Child.Exit"})) << "still inside the parent";
  Hover({60, 60});
  EXPECT_EQ(Take(), (Lines{"Child.Enter"}));
  // Other is hit here too, but it handles clicks only, so entering it adds no line.
  Hover({350, 50});
  EXPECT_EQ(Take(), (Lines{"Child.Exit", "Parent.Exit"}));
  Hover({350, 60});
  EXPECT_EQ(Take(), Lines{}) << "moving within an object sends nothing";
}

TEST_F(EventSystemTest, ATapSendsDownUpClickToTheFirstHandlerUp) {
  Hover({50, 50});
  // Drops the enter events so that the next check starts with the press.
  Take();
  Pointer(PointerAction::PRESS, {50, 50});
  EXPECT_EQ(Take(), (Lines{"Child.Down", "Child.MayDrag"}));
  // Two pixels of travel stay within the drag threshold and do not cost the click.
  Pointer(PointerAction::RELEASE, {52, 50});
  EXPECT_EQ(Take(), (Lines{"Child.Up", "Child.Click"}));
  // The pointer first leaves the old objects, then clicks. Other has no down or up handler and so
  // reports the click alone.
  Tap({350, 50});
  EXPECT_EQ(Take(), (Lines{"Child.Exit", "Parent.Exit", "Other.Click"}))
      << "click handlers take presses too";
}

TEST_F(EventSystemTest, ATravellingPressBecomesADragAndNeverClicks) {
  Pointer(PointerAction::PRESS, {50, 50});
  Take();
  Pointer(PointerAction::MOVE, {55, 50});
  EXPECT_EQ(Take(), Lines{}) << "within the threshold";
  // Now 30 pixels from the press. The object gets its Up before the drag begins, and the move that
  // starts the drag also sends the first Drag.
  Pointer(PointerAction::MOVE, {80, 50});
  EXPECT_EQ(Take(), (Lines{"Child.Up", "Child.BeginDrag", "Child.Drag"}));
  Pointer(PointerAction::MOVE, {90, 50});
  // Repeats the position of the move before, so the two moves together should give a single Drag.
  Pointer(PointerAction::MOVE, {90, 50});
  EXPECT_EQ(Take(), (Lines{"Child.Drag"})) << "a still pointer sends no drag";
  // Up was already sent when the drag began, so the release adds only EndDrag.
  Pointer(PointerAction::RELEASE, {90, 50});
  EXPECT_EQ(Take(), (Lines{"Child.EndDrag"}));
}

TEST_F(EventSystemTest, ReleasingElsewhereDoesNotClick) {
  Pointer(PointerAction::PRESS, {50, 50});
  Take();
  // The move below covers about 141 pixels and would otherwise become a drag, which would hide the
  // rule under test.
  EventSystem::Main().SetDragThreshold(1000.0f);  // not a drag: only where it ends counts
  Pointer(PointerAction::MOVE, {150, 150});
  Pointer(PointerAction::RELEASE, {150, 150});
  // Parent was entered together with Child at the press, so moving onto it sends no new Enter.
  EXPECT_EQ(Take(), (Lines{"Child.Exit", "Child.Up"})) << "released over the parent, not the child";
}

TEST_F(EventSystemTest, CanceledPressesNeverClick) {
  Pointer(PointerAction::PRESS, {50, 50});
  Take();
  m_Input.CancelAll();
  // The cancellation reaches the event system when the next frame runs. Child still gets its Up,
  // so a handler that reacted to Down can undo it.
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"Child.Up"}));
}

TEST_F(EventSystemTest, TouchesEnterOnPressAndExitOnRelease) {
  // With hovering off, pointer 0 behaves like a finger: it is over something only while pressed.
  EventSystem::Main().SetHoverWithMouse(false);
  Hover({50, 50});
  EXPECT_EQ(Take(), Lines{}) << "no hovering for touches";
  Tap({50, 50});
  // Entering comes before Down, and leaving comes after Click, so the handlers run while the
  // pointer still counts as inside.
  EXPECT_EQ(Take(), (Lines{"Child.Enter", "Parent.Enter", "Child.Down", "Child.MayDrag", "Child.Up",
                           "Child.Click", "Child.Exit", "Parent.Exit"}));
}

TEST_F(EventSystemTest, ASecondFingerIsItsOwnPointer) {
  EventSystem::Main().SetHoverWithMouse(false);
  Pointer(PointerAction::PRESS, {50, 50});
  Take();
  // InjectPointer takes screen points with y running down, unlike the Pointer helper: 960 - 50 =
  // 910 is canvas y 50, inside Other.
  m_Input.InjectPointer(2, PointerAction::PRESS, {350, 960 - 50});
  RunFrames(1);
  m_Input.InjectPointer(2, PointerAction::RELEASE, {350, 960 - 50});
  RunFrames(1);
  // The first finger gets no event from the second one's tap, although it is held the whole time.
  EXPECT_EQ(Take(), (Lines{"Other.Click"}));
  EXPECT_TRUE(EventSystem::IsPointerOverUI(0)) << "the first finger is still down on the child";
  Pointer(PointerAction::RELEASE, {50, 50});
  // The first press kept its own state and still ends in a click of its own.
  EXPECT_EQ(Take(), (Lines{"Child.Up", "Child.Click", "Child.Exit", "Parent.Exit"}));
}

}  // namespace
}  // namespace platform::ui::testing
