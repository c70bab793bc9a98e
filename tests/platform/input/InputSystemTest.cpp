/// @file The per-frame pointer, mouse and key state built from queued events.
#include "platform/input/InputSystem.h"

#include "SdlEvents.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using namespace platform::testing;

// The three answers for one pointer in one frame. They are independent: a tap inside a frame gives
// down and up together with held false. The defaulted comparison lets a test check them as one
// value.
struct Flags {
  bool down;
  bool held;
  bool up;
  friend bool operator==(const Flags&, const Flags&) = default;
};

// Spells the flags out for failure messages, for example "down=1 held=0 up=1" for a tap.
std::string Describe(const Flags& flags) {
  return std::string("down=") + (flags.down ? "1" : "0") + " held=" + (flags.held ? "1" : "0") +
         " up=" + (flags.up ? "1" : "0");
}

// One scripted sequence. Both lists are indexed by frame and must have the same length, which the
// test asserts before it reads them.
struct FrameSequenceCase {
  std::string name;
  /// Per frame, the scripted actions queued before it begins.
  std::vector<std::vector<PointerAction>> frames;
  /// Pointer 0 as read after each frame began.
  std::vector<Flags> expected;
};

class InputSystemTest : public ::testing::Test {
 protected:
  Flags Primary() const {
    return {m_Input.GetPointerDown(0), m_Input.GetPointer(0), m_Input.GetPointerUp(0)};
  }
  // Queues the events and then begins one frame, so their effect can be read on return. An empty
  // list just lets a frame pass, which is how tests check that edges and deltas fade.
  void Frame(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& event : events) m_Input.HandleEvent(event);
    m_Input.BeginFrame();
  }

  InputSystem m_Input;
};

TEST_F(InputSystemTest, PrimaryPointerFlagsFollowPressesAndReleasesFrameByFrame) {
  using A = PointerAction;
  // A frame takes at most one press and one release per pointer, in that order; what does not fit
  // waits. In the double tap, four actions are queued before frame 0. It shows the first pair
  // (down and up), frame 1 shows the second pair although nothing new was queued, and frame 2 is
  // idle. With a release followed by a press, the release shows first and the press one frame
  // later.
  const std::vector<FrameSequenceCase> cases = {
      {"press, hold, release",
       {{A::PRESS}, {}, {A::RELEASE}, {}},
       {{true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}}},
      {"a quick tap inside one frame registers both edges",
       {{A::PRESS, A::RELEASE}, {}},
       {{true, false, true}, {false, false, false}}},
      {"a double tap inside one frame is spread over two frames",
       {{A::PRESS, A::RELEASE, A::PRESS, A::RELEASE}, {}, {}},
       {{true, false, true}, {true, false, true}, {false, false, false}}},
      {"release then press in one frame: the new press waits a frame",
       {{A::PRESS}, {A::RELEASE, A::PRESS}, {}},
       {{true, true, false}, {false, false, true}, {true, true, false}}},
      {"a repeated press changes nothing",
       {{A::PRESS}, {A::PRESS}},
       {{true, true, false}, {false, true, false}}},
      {"moves and releases without a press do nothing",
       {{A::MOVE, A::RELEASE}},
       {{false, false, false}}},
      {"cancel ends the pointer like a release",
       {{A::PRESS}, {A::CANCEL}},
       {{true, true, false}, {false, false, true}}},
  };
  for (const FrameSequenceCase& c : cases) {
    // Some cases end with the pointer still down, such as the repeated press. Without a reset the
    // next case would start from that state.
    m_Input.Reset();
    // Stops the test on a table mistake before the loop indexes past the end of the expected
    // flags.
    ASSERT_EQ(c.frames.size(), c.expected.size()) << c.name;
    for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
      // The position never changes, so the flags depend on the actions alone.
      for (PointerAction action : c.frames[frame]) m_Input.InjectPointer(0, action, {5.0f, 5.0f});
      m_Input.BeginFrame();
      EXPECT_EQ(Primary(), c.expected[frame])
          << c.name << ", frame " << frame << ": expected " << Describe(c.expected[frame])
          << ", got " << Describe(Primary());
    }
  }
}

// HandleEvent just queues; BeginFrame applies. Game code therefore sees one stable state for the
// whole frame.
TEST_F(InputSystemTest, QueuedEventsShowOnlyOnceTheFrameBegins) {
  m_Input.HandleEvent(MouseButton(true, 10, 10));
  EXPECT_FALSE(m_Input.GetMouseButtonDown(0)) << "a press counts from the next frame on";
  m_Input.BeginFrame();
  EXPECT_TRUE(m_Input.GetMouseButtonDown(0));
}

TEST_F(InputSystemTest, AQuickTapIsReportedAsATouchThatEndedThisFrame) {
  Frame({Finger(SDL_FINGERDOWN, 0.5f, 0.5f), Finger(SDL_FINGERUP, 0.5f, 0.5f)});
  ASSERT_EQ(m_Input.touchCount(), 1) << "a touch released this frame still counts this frame";
  EXPECT_EQ(m_Input.GetTouch(0).phase, TouchPhase::ENDED);
  // The ended touch is reported for exactly one frame and then leaves the count.
  Frame({});
  EXPECT_EQ(m_Input.touchCount(), 0);
}

// Pointer numbers are slots, not SDL finger ids. Fingers 1 and 2 take slots 0 and 1, and a slot is
// free again once the frame that reported its release is over.
TEST_F(InputSystemTest, ASecondFingerIsPointerOneAndKeepsItsSlot) {
  Frame({Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 1)});
  Frame({Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2)});
  EXPECT_TRUE(m_Input.GetPointer(0));
  EXPECT_TRUE(m_Input.GetPointerDown(1)) << "second finger goes down as pointer 1";
  EXPECT_FALSE(m_Input.GetMouseButtonDown(0)) << "the primary pointer did not go down again";
  EXPECT_EQ(m_Input.touchCount(), 2);

  Frame({Finger(SDL_FINGERUP, 0.1f, 0.1f, 1)});
  EXPECT_TRUE(m_Input.GetPointerUp(0));
  EXPECT_TRUE(m_Input.GetPointer(1)) << "pointer 1 keeps its slot when pointer 0 lifts";

  Frame({Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 3)});
  EXPECT_TRUE(m_Input.GetPointerDown(0)) << "a new finger takes the freed primary slot";
  // This finger has the SDL id 2 but reads back as 1: fingerId gives the slot. It has not moved
  // since its press, hence STATIONARY below.
  EXPECT_EQ(m_Input.GetTouch(1).fingerId, 1);
  EXPECT_EQ(m_Input.GetTouch(1).phase, TouchPhase::STATIONARY);
}

// All three presses come in one frame and take slots 0 to 2; pressing different fingers together
// does not spread them over frames.
TEST_F(InputSystemTest, ThreeFingersDownCountThree) {
  Frame({Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 1), Finger(SDL_FINGERDOWN, 0.2f, 0.1f, 2),
         Finger(SDL_FINGERDOWN, 0.3f, 0.1f, 3)});
  EXPECT_EQ(m_Input.touchCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(m_Input.GetTouch(i).phase, TouchPhase::BEGAN) << i;
}

TEST_F(InputSystemTest, DeltaSumsTheFramesMovesAndIsZeroInThePressFrame) {
  // The mouse goes down at x = 10 and moves to 14 before the frame begins. The position is the
  // latest one, 14, while the delta stays zero.
  Frame({MouseButton(true, 10, 10), MouseMotion(14, 10)});
  EXPECT_EQ(m_Input.PointerDelta(0), (ScreenPoint{})) << "the press frame reports no movement";
  EXPECT_EQ(m_Input.mousePosition(), (ScreenPoint{14.0f, 10.0f}));

  Frame({MouseMotion(20, 12), MouseMotion(25, 13)});
  // Measured from the last position of the frame before: from (14, 10) through (20, 12) to (25,
  // 13), so 6 + 5 = 11 across and 2 + 1 = 3 down.
  EXPECT_EQ(m_Input.PointerDelta(0), (ScreenPoint{11.0f, 3.0f}));
  EXPECT_EQ(m_Input.GetTouch(0).phase, TouchPhase::MOVED);

  Frame({});
  EXPECT_EQ(m_Input.PointerDelta(0), (ScreenPoint{})) << "no moves, no delta";
  EXPECT_EQ(m_Input.GetTouch(0).phase, TouchPhase::STATIONARY);

  // A release carries its own position. The step from x = 25 to 30 gives a delta of 5 without any
  // motion event.
  Frame({MouseButton(false, 30, 13)});
  EXPECT_EQ(m_Input.PointerDelta(0), (ScreenPoint{5.0f, 0.0f})) << "release position counts";
  EXPECT_EQ(m_Input.PointerPosition(0), (ScreenPoint{30.0f, 13.0f}));
}

// A mouse without a pressed button moves the cursor position but takes no pointer slot, so it does
// not count as a touch.
TEST_F(InputSystemTest, HoveringMovesTheMousePositionWithoutAPointer) {
  Frame({MouseMotion(40, 50)});
  EXPECT_EQ(m_Input.mousePosition(), (ScreenPoint{40.0f, 50.0f}));
  EXPECT_EQ(m_Input.touchCount(), 0);
  EXPECT_FALSE(m_Input.GetMouseButton(0));
}

TEST_F(InputSystemTest, ScriptedPointersDriveTheSameStreamAsTheMouse) {
  // A scripted pointer takes slot 0, which the mouse-style calls also read. Code written for the
  // mouse therefore reacts to it.
  m_Input.InjectPointer(0, PointerAction::PRESS, {100.0f, 200.0f});
  m_Input.BeginFrame();
  EXPECT_TRUE(m_Input.GetMouseButtonDown(0));
  EXPECT_EQ(m_Input.mousePosition(), (ScreenPoint{100.0f, 200.0f}));

  // Slot 0 is taken, so the real left button goes to slot 1 although it is the mouse.
  m_Input.HandleEvent(MouseButton(true, 1, 1));
  m_Input.InjectPointer(0, PointerAction::MOVE, {110.0f, 190.0f});
  m_Input.BeginFrame();
  EXPECT_TRUE(m_Input.GetPointerDown(1)) << "the real mouse joins as the second pointer";
  EXPECT_EQ(m_Input.PointerDelta(0), (ScreenPoint{10.0f, -10.0f}));

  m_Input.InjectPointer(0, PointerAction::RELEASE, {110.0f, 190.0f});
  m_Input.BeginFrame();
  // Button 0 follows slot 0, so it reports the scripted release while the real mouse is still held
  // in slot 1.
  EXPECT_TRUE(m_Input.GetMouseButtonUp(0));
  EXPECT_TRUE(m_Input.GetPointer(1));
}

TEST_F(InputSystemTest, KeysReportDownHeldAndUpAndIgnoreRepeats) {
  Frame({Key(true, SDLK_F1)});
  EXPECT_TRUE(m_Input.GetKeyDown(SDLK_F1));
  EXPECT_TRUE(m_Input.GetKey(SDLK_F1));

  // The repeat adds no new edge, and the key still reads as held from its first press.
  Frame({Key(true, SDLK_F1, true)});
  EXPECT_FALSE(m_Input.GetKeyDown(SDLK_F1)) << "key repeat is not a new press";
  EXPECT_TRUE(m_Input.GetKey(SDLK_F1));

  Frame({Key(false, SDLK_F1)});
  EXPECT_TRUE(m_Input.GetKeyUp(SDLK_F1));
  EXPECT_FALSE(m_Input.GetKey(SDLK_F1));

  // Down and up arrive in one frame. Both edges must survive, or a fast tap would be lost on a
  // slow frame.
  Frame({Key(true, SDLK_BACKQUOTE), Key(false, SDLK_BACKQUOTE)});
  EXPECT_TRUE(m_Input.GetKeyDown(SDLK_BACKQUOTE) && m_Input.GetKeyUp(SDLK_BACKQUOTE))
      << "a key tapped inside one frame shows both edges";
  EXPECT_FALSE(m_Input.GetKey(SDLK_F2)) << "a key never pressed";
}

// The right button has down and held state under index 1 but takes no pointer slot, so the touch
// count stays 0.
TEST_F(InputSystemTest, OtherMouseButtonsAreButtonsNotPointers) {
  Frame({MouseButton(true, 5, 5, SDL_BUTTON_RIGHT)});
  EXPECT_TRUE(m_Input.GetMouseButtonDown(1));
  EXPECT_FALSE(m_Input.GetMouseButton(0));
  EXPECT_EQ(m_Input.touchCount(), 0);
  EXPECT_FALSE(m_Input.GetMouseButton(7)) << "unknown buttons read as up";
  EXPECT_FALSE(m_Input.GetMouseButton(-1));
}

TEST_F(InputSystemTest, LosingFocusCancelsPointersAndReleasesKeys) {
  Frame({Finger(SDL_FINGERDOWN, 0.5f, 0.5f), Key(true, SDLK_F1),
         MouseButton(true, 0, 0, SDL_BUTTON_RIGHT)});
  // This one event ends a finger, a key and a mouse button. No release event follows for them
  // here, so without it they would stay held.
  Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
  EXPECT_TRUE(m_Input.GetPointerUp(0)) << "a canceled pointer ends, so drags never stick";
  EXPECT_EQ(m_Input.GetTouch(0).phase, TouchPhase::CANCELED);
  EXPECT_TRUE(m_Input.GetKeyUp(SDLK_F1));
  EXPECT_TRUE(m_Input.GetMouseButtonUp(1));
}

TEST_F(InputSystemTest, WheelMovementIsSummedPerFrame) {
  Frame({MouseWheel(1.0f), MouseWheel(2.0f)});
  EXPECT_EQ(m_Input.mouseScrollDelta(), (ScreenPoint{0.0f, 3.0f}));
  // The sum belongs to one frame; with no wheel event in the next it is back to zero.
  Frame({});
  EXPECT_EQ(m_Input.mouseScrollDelta(), (ScreenPoint{}));
}

TEST_F(InputSystemTest, BadRequestsAreReportedAndAnsweredSafely) {
  LogCapture log;
  // No finger has gone down, so even index 0 is out of range. The call logs an error and still
  // returns a value the caller can read.
  const Touch missing = m_Input.GetTouch(0);
  EXPECT_EQ(missing.fingerId, -1) << "a touch that does not exist reads as an empty touch";
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "GetTouch(0)"));

  // A size of zero cannot be used to scale positions. It is refused with a warning, and the width
  // of 540 in force before the call remains.
  m_Input.SetScreenMetrics({0, 0, 0, 0});
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "not usable"));
  EXPECT_EQ(m_Input.screenMetrics().windowWidth, 540) << "the last usable size is kept";

  // The loop includes the limit itself, so it presses one pointer more than there are slots. The
  // last one is dropped with a warning and the count stays at the maximum.
  for (int i = 0; i <= InputSystem::c_MaxPointers; ++i) {
    m_Input.InjectPointer(i, PointerAction::PRESS, {});
  }
  m_Input.BeginFrame();
  EXPECT_EQ(m_Input.touchCount(), InputSystem::c_MaxPointers);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "pointers at once"));
}

}  // namespace
}  // namespace platform
