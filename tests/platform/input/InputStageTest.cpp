/// @file Lifecycle signals and event routing of the input frame stage.
#include "platform/input/InputStage.h"

#include "SdlEvents.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace platform::testing;

class InputStageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Tokens.push_back(m_Stage.onQuit.Subscribe([this] { ++m_Quits; }));
    m_Tokens.push_back(m_Stage.onPause.Subscribe([this] { ++m_Pauses; }));
    m_Tokens.push_back(m_Stage.onResume.Subscribe([this] { ++m_Resumes; }));
  }

  InputSystem m_Input;
  InputStage m_Stage{m_Input};
  std::vector<SignalToken> m_Tokens;
  int m_Quits = 0;
  int m_Pauses = 0;
  int m_Resumes = 0;
};

TEST_F(InputStageTest, QuitIsRaisedOnceWhicheverWayItComes) {
  m_Stage.Dispatch(OfType(SDL_QUIT));
  m_Stage.Dispatch(OfType(SDL_QUIT));
  m_Stage.Dispatch(OfType(SDL_APP_TERMINATING));
  EXPECT_EQ(m_Quits, 1);
}

TEST_F(InputStageTest, BackgroundPausesOnceAndForegroundResumes) {
  m_Stage.Dispatch(OfType(SDL_APP_WILLENTERBACKGROUND));
  m_Stage.Dispatch(OfType(SDL_APP_DIDENTERBACKGROUND));
  m_Stage.Dispatch(OfType(SDL_APP_WILLENTERBACKGROUND));
  EXPECT_EQ(m_Pauses, 1);
  EXPECT_TRUE(m_Stage.paused());
  EXPECT_EQ(m_Resumes, 0);

  m_Stage.Dispatch(OfType(SDL_APP_WILLENTERFOREGROUND));
  EXPECT_EQ(m_Resumes, 0) << "resume waits until the app is in the foreground";
  m_Stage.Dispatch(OfType(SDL_APP_DIDENTERFOREGROUND));
  m_Stage.Dispatch(OfType(SDL_APP_DIDENTERFOREGROUND));
  EXPECT_EQ(m_Resumes, 1);
  EXPECT_FALSE(m_Stage.paused());
}

TEST_F(InputStageTest, GoingToTheBackgroundCancelsHeldPointers) {
  m_Stage.Dispatch(Finger(SDL_FINGERDOWN, 0.5f, 0.5f));
  m_Input.BeginFrame();
  m_Stage.Dispatch(OfType(SDL_APP_WILLENTERBACKGROUND));
  m_Input.BeginFrame();
  EXPECT_EQ(m_Input.GetTouch(0).phase, TouchPhase::CANCELED);
}

TEST_F(InputStageTest, InputEventsReachTheInputSystem) {
  m_Stage.Dispatch(MouseButton(true, 3, 4));
  m_Input.BeginFrame();
  EXPECT_TRUE(m_Input.GetMouseButtonDown(0));
  EXPECT_EQ(m_Quits + m_Pauses + m_Resumes, 0) << "input raises no lifecycle signal";
}

}  // namespace
}  // namespace platform
