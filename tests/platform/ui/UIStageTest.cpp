/// @file The UI frame stage: the screen size from the device, drawing over the world, overlays.
#include "UIFixture.h"

#include "platform/ui/draw/Image.h"

namespace platform::ui::testing {
namespace {

// Runs whole frames with rendering switched back on, since the base fixture turns it off, and
// reads the null device's counters to see what the UI stage submitted. The counters are reset just
// before the frames under test, so that they cover those alone.
class UIStageTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    m_Engine.SetRenderEnabled(true);
  }
};

TEST_F(UIStageTest, DrawsEveryFrameIntoTheWindowWithoutClearing) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeFill(*canvas, "Panel")->gameObject().AddComponent<Image>();
  m_Device.ResetStats();
  RunFrames(2);
  EXPECT_EQ(m_Device.Stats().passes, 2);
  EXPECT_EQ(m_Device.Stats().drawCalls, 2);
  // One quad, although two frames ran: the list holds a single frame's vertices.
  EXPECT_EQ(m_Device.LastDrawList().vertices.size(), 4u);
}

TEST_F(UIStageTest, NothingToDrawMeansNoPass) {
  m_Device.ResetStats();
  RunFrames(1);
  EXPECT_EQ(m_Device.Stats().passes, 0);
}

TEST_F(UIStageTest, AsAnOverlayItDrawsOnlyWhenAsked) {
  MakeFill(*MakeCanvas("Canvas"), "Panel")->gameObject().AddComponent<Image>();
  m_Stage->SetDrawsInRender(false);
  m_Device.ResetStats();
  RunFrames(1);
  EXPECT_EQ(m_Device.Stats().drawCalls, 0);
  // Called outside a frame; the counters still stand at zero, so the one call comes from here.
  m_Stage->Draw();
  EXPECT_EQ(m_Device.Stats().drawCalls, 1);
}

TEST_F(UIStageTest, TheScreenFollowsTheDevice) {
  Canvas* canvas = MakeCanvas("Canvas", 0, {540, 960});
  // Set after the canvas was made, so the frame has to bring the new size to it: 1080 / 540 = 2.
  m_Device.SetScreenSize({1080, 1920});
  RunFrames(1);
  EXPECT_EQ(UIScreen::PixelSize(), glm::ivec2(1080, 1920));
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
}

}  // namespace
}  // namespace platform::ui::testing
