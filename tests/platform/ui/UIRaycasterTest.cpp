/// @file Hit-test order across canvases and inside one, raycast targets, masks and transforms.
#include "UIFixture.h"

#include "platform/ui/draw/Image.h"
#include "platform/ui/events/UIRaycaster.h"
#include "platform/ui/tree/CanvasGroup.h"
#include "platform/ui/tree/RectMask.h"

namespace platform::ui::testing {
namespace {

// Screen 540 x 960; points are given in canvas units (y up) and turned into screen pixels.
ScreenPoint At(float x, float y) {
  // The fixed 960 holds only while the screen keeps the fixture's size; the test that enlarges the
  // screen flips its points itself.
  return {x, 960.0f - y};
}

std::string HitName(float x, float y) {
  const RaycastResult hit = UIRaycaster::Raycast(At(x, y));
  // A miss becomes a name too, so one table can list hits and misses alike.
  return hit ? hit.object->GetName() : "none";
}

// Places images by their bottom-left corner, with anchor and pivot both at (0, 0), so position and
// size read directly as a rectangle inside the parent. The tests then cast rays at canvas points
// and compare the name of the object hit.
class UIRaycasterTest : public UIFixture {
 protected:
  static Image* MakeImage(SceneObject& parent, const std::string& name, glm::vec2 position,
                          glm::vec2 size) {
    RectTransform* rect = MakeElement(parent, name, {0, 0}, {0, 0}, position, size);
    return rect->gameObject().AddComponent<Image>();
  }
  template <class C>
  static Image* MakeImage(C& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    return MakeImage(parent.gameObject(), name, position, size);
  }
};

struct HitCase {
  glm::vec2 point;
  const char* expected;
};

TEST_F(UIRaycasterTest, TopCanvasFirstThenLastDrawnFirst) {
  // Made first but sorted above: "Popup" (order 10) covers "Hud" (order 0) where they overlap.
  Canvas* popup = MakeCanvas("PopupCanvas", 10);
  Canvas* hud = MakeCanvas("HudCanvas", 0);
  Image* panel = MakeImage(*hud, "Panel", {0, 0}, {300, 300});
  MakeImage(*panel, "Child", {50, 50}, {100, 100});
  // Covers 100..200 on both axes while Child covers 50..150, so (120, 120) lies in both and shows
  // which one wins.
  MakeImage(*hud, "Sibling", {100, 100}, {100, 100});  // after Panel: over Panel and its child
  MakeImage(*popup, "Popup", {250, 250}, {100, 100});
  // The only image around (450, 50), so a miss there proves that the flag is respected.
  MakeImage(*hud, "Behind", {400, 0}, {100, 100})->m_RaycastTarget = false;

  // The pair at x 299 and 300 pins the right edge: a rectangle 300 wide from 0 contains 299 but
  // not 300. (260, 260) lies in both Panel and Popup, (320, 320) in Popup alone.
  const std::vector<HitCase> cases = {
      {{10, 10}, "Panel"},     {{60, 60}, "Child"},   {{120, 120}, "Sibling"},
      {{160, 160}, "Sibling"}, {{260, 260}, "Popup"}, {{320, 320}, "Popup"},
      {{299, 10}, "Panel"},    {{300, 10}, "none"},   {{450, 50}, "none"},
      {{500, 900}, "none"},
  };
  for (const HitCase& c : cases) {
    EXPECT_EQ(HitName(c.point.x, c.point.y), c.expected)
        << "at canvas (" << c.point.x << ", " << c.point.y << ")";
  }
}

TEST_F(UIRaycasterTest, EqualSortOrdersPutTheLaterCanvasOnTop) {
  Canvas* first = MakeCanvas("First", 0);
  Canvas* second = MakeCanvas("Second", 0);
  MakeImage(*first, "A", {0, 0}, {100, 100});
  MakeImage(*second, "B", {0, 0}, {100, 100});
  EXPECT_EQ(HitName(50, 50), "B");
  // No frame runs between this change and the next ray, so the sort order must be read when the
  // ray is cast.
  second->m_SortOrder = -1;
  EXPECT_EQ(HitName(50, 50), "A") << "after lowering the second canvas";
}

TEST_F(UIRaycasterTest, AllHitsComeTopFirst) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* back = MakeImage(*canvas, "Back", {0, 0}, {200, 200});
  MakeImage(*back, "Front", {0, 0}, {100, 100});
  std::vector<std::string> names;
  for (const RaycastResult& hit : UIRaycaster::RaycastAll(At(50, 50))) {
    names.push_back(hit.object->GetName());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Front", "Back"}));
}

TEST_F(UIRaycasterTest, InactiveDisabledAndNonBlockingElementsLetThePointerThrough) {
  Canvas* canvas = MakeCanvas("Canvas");
  // Made first and larger than the rest, so a pointer let through by an element above reports
  // "Floor" instead of "none".
  MakeImage(*canvas, "Floor", {0, 0}, {500, 500});
  Image* hidden = MakeImage(*canvas, "Hidden", {0, 0}, {100, 100});
  hidden->gameObject().SetActive(false);
  Image* disabled = MakeImage(*canvas, "Disabled", {100, 0}, {100, 100});
  disabled->SetEnabled(false);
  Image* glass = MakeImage(*canvas, "Glass", {200, 0}, {100, 100});
  glass->gameObject().AddComponent<CanvasGroup>()->m_BlocksRaycasts = false;
  // Covers x 200..250 and y 0..50, so the ray at (210, 10) meets both the child and its parent.
  // The child has no group of its own and must take the setting from Glass.
  MakeImage(*glass, "GlassChild", {0, 0}, {50, 50});
  Image* locked = MakeImage(*canvas, "Locked", {300, 0}, {100, 100});
  locked->gameObject().AddComponent<CanvasGroup>()->m_Interactable = false;

  EXPECT_EQ(HitName(50, 50), "Floor") << "inactive objects are not hit";
  EXPECT_EQ(HitName(150, 50), "Floor") << "disabled graphics are not hit";
  EXPECT_EQ(HitName(210, 10), "Floor") << "a non-blocking group lets its whole subtree through";
  EXPECT_EQ(HitName(350, 50), "Locked") << "a non-interactable group still catches the pointer";
}

TEST_F(UIRaycasterTest, MasksClipHitsToTheirRectangle) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* viewport = MakeImage(*canvas, "Viewport", {100, 100}, {100, 100});
  // Keeps the viewport itself from answering, so a hit inside it can only be the item.
  viewport->m_RaycastTarget = false;
  viewport->gameObject().AddComponent<RectMask>();
  // The item spans 50..250 on both axes and the mask 100..200, so (80, 80) is inside the item but
  // clipped away.
  MakeImage(*viewport, "Item", {-50, -50}, {200, 200});  // larger than the viewport
  EXPECT_EQ(HitName(150, 150), "Item");
  EXPECT_EQ(HitName(80, 80), "none") << "outside the mask the item is not there";
}

TEST_F(UIRaycasterTest, ScaleAndRotationMoveTheHitArea) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* box = MakeImage(*canvas, "Box", {100, 100}, {100, 20});  // pivot at its bottom-left
  EXPECT_EQ(HitName(150, 110), "Box");
  // The 100 x 20 box now covers x 80..100 and y 100..200, which takes in (90, 150) and leaves out
  // (150, 110).
  box->transform().SetLocalRotationZ(90.0f);  // now stands up from (100, 100) towards -x
  EXPECT_EQ(HitName(150, 110), "none");
  EXPECT_EQ(HitName(90, 150), "Box");
  box->transform().SetLocalRotationZ(0.0f);
  box->transform().SetLocalScale({2, 2, 1});
  // Doubled, the box covers x 100..300 and y 100..140; at its first size it ended at (200, 120),
  // short of this point.
  EXPECT_EQ(HitName(250, 130), "Box") << "twice as big about the pivot";
}

TEST_F(UIRaycasterTest, CanvasScaleMapsPointerPixels) {
  // Twice the reference resolution on both axes, so one canvas unit is 2 pixels and the box covers
  // pixels 200..300. If the scale were ignored both expectations would flip: pixel 125 would fall
  // inside 100..150 and pixel 250 outside it.
  UIScreen::SetPixelSize({1080, 1920});
  Canvas* canvas = MakeCanvas("Canvas", 0, {540, 960});
  MakeImage(*canvas, "Box", {100, 100}, {50, 50});
  EXPECT_TRUE(UIRaycaster::Raycast({250, 1920 - 250}).object)
      << "pixel (250, 250) is canvas (125, 125)";
  EXPECT_FALSE(UIRaycaster::Raycast({125, 1920 - 125}).object)
      << "pixel (125, 125) is canvas (62.5, 62.5)";
}

}  // namespace
}  // namespace platform::ui::testing
