/// @file Screens fading in unscaled time, their touch flags, and their events.
#include "core/support/CoreFixture.h"

#include "core/screens/views/MainMenuView.h"
#include "core/screens/ScreenLayout.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

namespace coretest {
namespace {

// These tests follow one MainMenuView as it fades, reading the opacity and touch flags from the
// CanvasGroup on the same panel. Show and Hide change touch blocking at once, while opacity moves
// frame by frame in unscaled time and the view becomes interactable only when the fade in is
// complete. SetUp creates the canvas, panel and view, then runs one frame.
class ViewTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    platform::SceneObject* canvas = ScreenLayout::CreateCanvas("Canvas", 0);
    platform::SceneObject* object = ScreenLayout::CreatePanel(*canvas, "MainMenuView");
    m_Group = object->GetComponent<platform::ui::CanvasGroup>();
    m_View = object->AddComponent<MainMenuView>();
    RunFrames(1);
  }

  platform::ui::CanvasGroup* m_Group = nullptr;
  MainMenuView* m_View = nullptr;
};

TEST_F(ViewTest, StartsHiddenAndUntouchable) {
  EXPECT_FALSE(m_View->IsVisible());
  EXPECT_EQ(m_Group->GetAlpha(), 0.0f);
  EXPECT_FALSE(m_Group->m_Interactable);
  EXPECT_FALSE(m_Group->m_BlocksRaycasts);
}

TEST_F(ViewTest, FadeProgressesWhileGameTimeIsStopped) {
  platform::Time::timeScale = 0.0f;
  const float gameTime = platform::Time::time;
  m_View->Show();
  EXPECT_TRUE(m_Group->m_BlocksRaycasts) << "a shown screen blocks touches at once";
  EXPECT_FALSE(m_Group->m_Interactable) << "not interactable while fading";

  struct Step {
    int frames;
    float alpha;
    bool interactable;
  };
  // 60 fps frames; the default fade is 0.3 s = 18 frames.
  for (const Step step : {Step{6, 1.0f / 3.0f, false}, Step{6, 2.0f / 3.0f, false}, Step{6, 1.0f, true}}) {
    // Frames add up across the steps: 6, 12 and 18 of 18 give one third, two thirds and full
    // opacity. Only the last step may turn interaction on.
    RunFrames(step.frames);
    EXPECT_NEAR(m_Group->GetAlpha(), step.alpha, 1e-3f) << "opacity follows unscaled time";
    EXPECT_EQ(m_Group->m_Interactable, step.interactable);
  }
  EXPECT_EQ(platform::Time::time, gameTime) << "game time did not move";

  // Touch blocking ends with the call itself, so a screen that is still fading out no longer stops
  // touches. Half of the 18 frames leaves an opacity of 0.5.
  m_View->Hide();
  EXPECT_FALSE(m_Group->m_BlocksRaycasts);
  RunFrames(9);
  EXPECT_NEAR(m_Group->GetAlpha(), 0.5f, 1e-3f) << "fading out halfway";
  RunFrames(9);
  // Compared exactly, since a finished fade must land on its end value without a rounding
  // remainder.
  EXPECT_EQ(m_Group->GetAlpha(), 0.0f);
  EXPECT_FALSE(m_Group->m_Interactable);
}

TEST_F(ViewTest, HideOfAHiddenScreenFiresItsEventButDoesNotFade) {
  int shown = 0;
  int hidden = 0;
  platform::SignalToken onShow = m_View->EventOnShow.Subscribe([&] { ++shown; });
  platform::SignalToken onHide = m_View->EventOnHide.Subscribe([&] { ++hidden; });
  // The view is still hidden from SetUp. The event reports the call, not a change of state, so
  // listeners must expect it without a fade.
  m_View->Hide();
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(m_View->InTransition()) << "nothing to fade out";
  m_View->Show();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(m_View->InTransition());
}

TEST_F(ViewTest, ZeroDurationEndsTheFadeOnTheNextFrame) {
  // Elapsed time divided by this duration would have no usable result, so zero must lead straight
  // to full opacity after a single frame.
  m_View->m_FadeInDuration = 0.0f;
  m_View->Show();
  RunFrames(1);
  EXPECT_EQ(m_Group->GetAlpha(), 1.0f);
  EXPECT_TRUE(m_Group->m_Interactable);
}

}  // namespace
}  // namespace coretest
