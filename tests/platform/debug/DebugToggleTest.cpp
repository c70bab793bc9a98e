/// @file The overlay's open and close gesture from injected keys and pointers.
#include "platform/debug/DebugToggle.h"

#include "platform/input/InputSystem.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

// Tests the gesture without an engine or an overlay. Injected events wait in m_Input until Frame
// applies them, so everything injected between two calls of Frame counts as happening in one
// frame. The toggle lives as long as the test and carries its memory of held fingers from frame to
// frame.
class DebugToggleTest : public ::testing::Test {
 protected:
  /// Applies what was injected as one frame and asks the toggle.
  bool Frame(bool typing = false) {
    // Must come before Update, which looks at the input state that this call brings up to date.
    m_Input.BeginFrame();
    return m_Toggle.Update(m_Input, typing);
  }
  void Key(std::int32_t key) {
    m_Input.InjectKey(key, true);
    m_Input.InjectKey(key, false);
  }
  void Finger(int id, PointerAction action) {
    // Spreads the fingers out: ids 1 to 4 land at x = 150, 200, 250 and 300.
    m_Input.InjectPointer(id, action, {100.0f + 50.0f * static_cast<float>(id), 300.0f});
  }

  InputSystem m_Input;
  DebugToggle m_Toggle;
};

struct KeyCase {
  std::int32_t key;
  bool typing;
  bool toggles;
};

TEST_F(DebugToggleTest, F1AlwaysAndBackquoteUnlessTyping) {
  const std::vector<KeyCase> cases = {
      {SDLK_F1, false, true},        {SDLK_F1, true, true},   {SDLK_BACKQUOTE, false, true},
      {SDLK_BACKQUOTE, true, false}, {SDLK_F2, false, false}, {SDLK_a, false, false},
  };
  for (const KeyCase& c : cases) {
    Key(c.key);
    EXPECT_EQ(Frame(c.typing), c.toggles) << "key " << c.key << (c.typing ? " while typing" : "");
    // The empty frame also separates the cases, so no key carries over into the next one.
    EXPECT_FALSE(Frame()) << "a key press toggles in one frame only";
  }
}

TEST_F(DebugToggleTest, ThirdFingerTogglesOnceWhileTheHandIsDown) {
  Finger(1, PointerAction::PRESS);
  EXPECT_FALSE(Frame());
  Finger(2, PointerAction::PRESS);
  EXPECT_FALSE(Frame()) << "two fingers are a pinch, not the gesture";
  Finger(3, PointerAction::PRESS);
  EXPECT_TRUE(Frame());
  EXPECT_FALSE(Frame()) << "holding three fingers does not flip it again";
  Finger(4, PointerAction::PRESS);
  EXPECT_FALSE(Frame()) << "nor does a fourth finger";

  // The gesture is armed again by lifting the hand. Without this release frame the presses below
  // would count as the same touch.
  for (int id = 1; id <= 4; ++id) Finger(id, PointerAction::RELEASE);
  EXPECT_FALSE(Frame());
  for (int id = 1; id <= 3; ++id) Finger(id, PointerAction::PRESS);
  EXPECT_TRUE(Frame()) << "a new three-finger touch toggles again";
}

TEST_F(DebugToggleTest, QuickThreeFingerTapWithinOneFrameCounts) {
  // The three presses are queued ahead of the first release, so three fingers are down together
  // for a moment, although none is left when the frame's events are through.
  for (int id = 1; id <= 3; ++id) Finger(id, PointerAction::PRESS);
  for (int id = 1; id <= 3; ++id) Finger(id, PointerAction::RELEASE);
  EXPECT_TRUE(Frame());
  EXPECT_FALSE(Frame());
}

TEST_F(DebugToggleTest, ThreeFingersOneAfterAnotherWithGapsDoNotCount) {
  // Each finger is lifted before the next one lands, so at most one is down at a time and the
  // touches must not add up to three.
  for (int id = 1; id <= 3; ++id) {
    Finger(id, PointerAction::PRESS);
    EXPECT_FALSE(Frame());
    Finger(id, PointerAction::RELEASE);
    EXPECT_FALSE(Frame());
  }
}

}  // namespace
}  // namespace platform
