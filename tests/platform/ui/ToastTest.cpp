/// @file Toasts: fade in, hold, fade out in real time; showing again while visible.
#include "UIFixture.h"

#include "platform/ui/controls/Toast.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/events/UIRaycaster.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/tree/CanvasGroup.h"

namespace platform::ui::testing {
namespace {

// Plays a toast over simulated frames and reads its phase, its text and the alpha of its canvas
// group. The durations set here (0.2 s in, 1.0 s hold, 0.4 s out) fix the timeline that the tests
// count along: holding from 0.2 s, fading from 1.2 s, gone at 1.6 s. A change to one of them moves
// the checkpoints in the tests.
class ToastTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeElement(*canvas, "Toast", {0.5f, 0}, {0.5f, 0}, {0, 100}, {400, 60});
    panel->gameObject().AddComponent<Image>();
    m_Label = MakeFill(*panel, "Text")->gameObject().AddComponent<Label>();
    m_Toast = panel->gameObject().AddComponent<Toast>();
    m_Toast->m_FadeInDuration = 0.2f;
    m_Toast->m_HoldDuration = 1.0f;
    m_Toast->m_FadeOutDuration = 0.4f;
    // Fetched only after the Toast is added, since no group is added here by hand.
    m_Group = panel->GetComponent<CanvasGroup>();
  }

  float Alpha() const { return m_Group->GetAlpha(); }

  Toast* m_Toast = nullptr;
  Label* m_Label = nullptr;
  CanvasGroup* m_Group = nullptr;
};

TEST_F(ToastTest, FadesInHoldsAndFadesOutInRealTime) {
  ASSERT_NE(m_Group, nullptr) << "the toast brings its canvas group";
  EXPECT_EQ(Alpha(), 0.0f);
  Time::timeScale = 0.0f;  // paused: toasts still play
  m_Toast->Show("Saved");
  EXPECT_EQ(m_Label->text(), "Saved");
  RunFrames(5, 0.02f);  // 0.1 s
  EXPECT_NEAR(Alpha(), 0.5f, 1e-3f) << "halfway in";
  RunFrames(6, 0.02f);  // 0.22 s
  EXPECT_EQ(m_Toast->phase(), Toast::Phase::HOLDING);
  // 56 frames so far, still short of the 1.2 s at which the hold ends.
  RunFrames(45, 0.02f);  // 1.12 s
  EXPECT_EQ(Alpha(), 1.0f) << "holding";
  RunFrames(14, 0.02f);  // 1.4 s: 0.2 s into a 0.4 s fade
  EXPECT_EQ(m_Toast->phase(), Toast::Phase::FADING_OUT);
  EXPECT_NEAR(Alpha(), 0.5f, 1e-3f) << "halfway out";
  RunFrames(15, 0.02f);  // 1.7 s
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_FALSE(m_Toast->IsShowing());
}

TEST_F(ToastTest, ShowingAgainReplacesTheTextWithoutFlicker) {
  m_Toast->Show("First");
  // 0.2 + 1.0 leaves 0.1 s of the 1.3 s for the fade-out, so time left over from one phase has to
  // carry into the next.
  RunFrames(1, 1.3f);  // in, held, into the fade-out in one long frame
  ASSERT_EQ(m_Toast->phase(), Toast::Phase::FADING_OUT);
  const float fading = Alpha();
  m_Toast->Show("Second");
  EXPECT_EQ(m_Label->text(), "Second");
  EXPECT_EQ(Alpha(), fading) << "picks up from the alpha shown";
  // 0.2 s is the whole fade-in, enough to reach the hold from whatever alpha it resumed at.
  RunFrames(1, 0.2f);
  EXPECT_EQ(m_Toast->phase(), Toast::Phase::HOLDING);
  m_Toast->Show("Third", 3.0f);
  // 2.5 s outlasts the default 1.0 s hold but not the 3.0 s passed to Show.
  RunFrames(1, 2.5f);
  EXPECT_EQ(m_Toast->phase(), Toast::Phase::HOLDING) << "a new hold starts from the new message";
}

TEST_F(ToastTest, NeverBlocksTouches) {
  m_Toast->Show("Hello");
  // Half a second at the default frame time, so the toast is holding when the ray is cast.
  RunFrames(30);
  // The panel covers x 70..470 and y 100..160, so canvas point (270, 130) is its centre.
  EXPECT_FALSE(UIRaycaster::Raycast({270, 960 - 130}).object);
}

}  // namespace
}  // namespace platform::ui::testing
