/// @file Lifecycle signals and event routing of the input frame stage.
#include "platform/input/InputStage.h"

#include "SdlEvents.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using namespace platform::testing;

// Counts the lifecycle signals while tests hand single SDL events to the stage.
class InputStageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Tokens.push_back(m_Stage.onQuit.Subscribe([this] { ++m_Quits; }));
    m_Tokens.push_back(m_Stage.onPause.Subscribe([this] { ++m_Pauses; }));
    m_Tokens.push_back(m_Stage.onResume.Subscribe([this] { ++m_Resumes; }));
  }

  InputSystem m_Input;
  // Declared after the input system it refers to, so it is built later and destroyed earlier. The
  // tokens in turn go before the stage.
  InputStage m_Stage{m_Input};
  std::vector<SignalToken> m_Tokens;
  int m_Quits = 0;
  int m_Pauses = 0;
  int m_Resumes = 0;
};

// Three events from two different causes add up to one quit signal.
TEST_F(InputStageTest, QuitIsRaisedOnceWhicheverWayItComes) {
  m_Stage.Dispatch(OfType(SDL_QUIT));
  m_Stage.Dispatch(OfType(SDL_QUIT));
  m_Stage.Dispatch(OfType(SDL_APP_TERMINATING));
  EXPECT_EQ(m_Quits, 1);
}

TEST_F(InputStageTest, BackgroundPausesOnceAndForegroundResumes) {
  // One trip to the background brings both a WILL and a DID event. The first pauses; the second
  // and the repeated third find the stage already paused.
  m_Stage.Dispatch(OfType(SDL_APP_WILLENTERBACKGROUND));
  m_Stage.Dispatch(OfType(SDL_APP_DIDENTERBACKGROUND));
  m_Stage.Dispatch(OfType(SDL_APP_WILLENTERBACKGROUND));
  EXPECT_EQ(m_Pauses, 1);
  EXPECT_TRUE(m_Stage.paused());
  EXPECT_EQ(m_Resumes, 0);

  m_Stage.Dispatch(OfType(SDL_APP_WILLENTERFOREGROUND));
  EXPECT_EQ(m_Resumes, 0) << "resume waits until the app is in the foreground";
  m_Stage.Dispatch(OfType(SDL_APP_DIDENTERFOREGROUND));
  // The repeated event finds the stage no longer paused, so the resume count stays at 1.
  m_Stage.Dispatch(OfType(SDL_APP_DIDENTERFOREGROUND));
  EXPECT_EQ(m_Resumes, 1);
  EXPECT_FALSE(m_Stage.paused());
}

TEST_F(InputStageTest, GoingToTheBackgroundCancelsHeldPointers) {
  m_Stage.Dispatch(Finger(SDL_FINGERDOWN, 0.5f, 0.5f));
  // Turns the queued finger into a live pointer; the cancel below needs one to act on.
  m_Input.BeginFrame();
  m_Stage.Dispatch(OfType(SDL_APP_WILLENTERBACKGROUND));
  // The cancel is queued like other input, so it shows after this second frame begins.
  m_Input.BeginFrame();
  EXPECT_EQ(m_Input.GetTouch(0).phase, TouchPhase::CANCELED);
}

// Sends one lifecycle event and one input event, since the two kinds are handled differently after
// the raw signal.
TEST_F(InputStageTest, EveryEventIsOfferedRawFirst) {
  std::vector<Uint32> seen;
  SignalToken token =
      m_Stage.onSdlEvent.Subscribe([&](const SDL_Event& e) { seen.push_back(e.type); });
  m_Stage.Dispatch(OfType(SDL_QUIT));
  m_Stage.Dispatch(Key(true, SDLK_F1));
  EXPECT_EQ(seen, (std::vector<Uint32>{SDL_QUIT, SDL_KEYDOWN}));
}

TEST_F(InputStageTest, InputEventsReachTheInputSystem) {
  m_Stage.Dispatch(MouseButton(true, 3, 4));
  m_Input.BeginFrame();
  EXPECT_TRUE(m_Input.GetMouseButtonDown(0));
  // The counters never go down, so a sum of 0 means that all three are 0.
  EXPECT_EQ(m_Quits + m_Pauses + m_Resumes, 0) << "input raises no lifecycle signal";
}

TEST_F(InputStageTest, PlatformEventsPollsSdlThenBeginsTheFrame) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  SDL_Event press = MouseButton(true, 8, 9);
  SDL_Event quit = OfType(SDL_QUIT);
  // Both events wait in SDL's own queue, so a single PlatformEvents call has to drain more than
  // one.
  SDL_PushEvent(&press);
  SDL_PushEvent(&quit);
  m_Stage.PlatformEvents();
  EXPECT_TRUE(m_Input.GetMouseButtonDown(0)) << "a polled press shows in the same frame";
  EXPECT_EQ(m_Quits, 1);
  // Nothing is queued now: the press edge fades after its one frame while the button stays held.
  m_Stage.PlatformEvents();
  EXPECT_FALSE(m_Input.GetMouseButtonDown(0));
  EXPECT_TRUE(m_Input.GetMouseButton(0));
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace platform
