/// @file SDL events to input events: synthetic duplicates dropped, coordinates in pixels.
#include "platform/input/SdlInputTranslator.h"

#include "SdlEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using namespace platform::testing;

// One event and whether the translator should return a value for it.
struct TranslationCase {
  std::string name;
  SDL_Event event;
  bool kept;
};

// SDL can report one contact twice, as a touch and as a mouse event made from it, or the other way
// round. If both came through, one press would become two pointers. The table pairs each real
// event with its synthetic twin, and the two differ in their source id.
TEST(SdlInputTranslatorTest, DropsSdlsSyntheticDuplicatesAndKeepsRealContacts) {
  const std::vector<TranslationCase> cases = {
      {"real mouse press", MouseButton(true, 10, 20), true},
      {"real mouse release", MouseButton(false, 10, 20), true},
      {"real mouse motion", MouseMotion(10, 20), true},
      {"real wheel", MouseWheel(1.0f), true},
      {"mouse press made from a touch",
       MouseButton(true, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), false},
      {"mouse release made from a touch",
       MouseButton(false, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), false},
      {"mouse motion made from a touch", MouseMotion(10, 20, SDL_TOUCH_MOUSEID), false},
      {"wheel made from a touch", MouseWheel(1.0f, SDL_TOUCH_MOUSEID), false},
      {"real finger down", Finger(SDL_FINGERDOWN, 0.5f, 0.5f), true},
      {"real finger motion", Finger(SDL_FINGERMOTION, 0.5f, 0.5f), true},
      {"real finger up", Finger(SDL_FINGERUP, 0.5f, 0.5f), true},
      {"finger down made from the mouse", Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 0, SDL_MOUSE_TOUCHID),
       false},
      {"finger motion made from the mouse",
       Finger(SDL_FINGERMOTION, 0.5f, 0.5f, 0, SDL_MOUSE_TOUCHID), false},
      {"finger up made from the mouse", Finger(SDL_FINGERUP, 0.5f, 0.5f, 0, SDL_MOUSE_TOUCHID),
       false},
      {"key press", Key(true, SDLK_F1), true},
      {"key repeat", Key(true, SDLK_F1, true), false},
      {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), true},
      {"window moved", WindowEvent(SDL_WINDOWEVENT_MOVED), false},
      {"quit is not input", OfType(SDL_QUIT), false},
  };
  // The default size is enough here, because the loop checks whether there is a result and not its
  // position.
  const ScreenMetrics metrics;
  for (const TranslationCase& c : cases) {
    EXPECT_EQ(TranslateSdlEvent(c.event, metrics).has_value(), c.kept)
        << c.name << ": expected it to be " << (c.kept ? "kept" : "dropped");
  }
}

TEST(SdlInputTranslatorTest, MouseAndFingersReportDrawablePixels) {
  // A high-DPI window: 270x480 window units, 540x960 pixels.
  const ScreenMetrics metrics{270, 480, 540, 960};

  // The window is scaled by 540 / 270 = 2 across and 960 / 480 = 2 down, so (100, 50) becomes
  // (200, 100).
  const auto mouse = TranslateSdlEvent(MouseButton(true, 100, 50), metrics);
  // The assertion ends the test before the empty optional would be dereferenced below.
  ASSERT_TRUE(mouse.has_value());
  EXPECT_EQ(mouse->position, (ScreenPoint{200.0f, 100.0f})) << "window units doubled";

  // A finger is already a fraction, so it is multiplied by the drawable size directly: 0.25 * 540
  // = 135 and 0.5 * 960 = 480. The window size plays no part; using it would give (67.5, 240).
  const auto finger = TranslateSdlEvent(Finger(SDL_FINGERDOWN, 0.25f, 0.5f), metrics);
  ASSERT_TRUE(finger.has_value());
  EXPECT_EQ(finger->position, (ScreenPoint{135.0f, 480.0f})) << "fractions of the drawable size";
  EXPECT_EQ(finger->source.kind, PointerSourceKind::TOUCH);
}

// SDL counts left 1, middle 2, right 3, while the result uses 1 for right and 2 for middle. The
// order is swapped, so subtracting one from SDL's number would not do.
TEST(SdlInputTranslatorTest, ButtonsBeyondTheLeftOneAreNumberedLikeGameCodeExpects) {
  const ScreenMetrics metrics;
  const auto right = TranslateSdlEvent(MouseButton(true, 0, 0, SDL_BUTTON_RIGHT), metrics);
  const auto middle = TranslateSdlEvent(MouseButton(true, 0, 0, SDL_BUTTON_MIDDLE), metrics);
  ASSERT_TRUE(right && middle);
  // A BUTTON event and not a pointer event, so these buttons never take a pointer slot.
  EXPECT_EQ(right->type, InputEvent::Type::BUTTON);
  EXPECT_EQ(right->code, 1) << "right button is button 1";
  EXPECT_EQ(middle->code, 2) << "middle button is button 2";
}

}  // namespace
}  // namespace platform
