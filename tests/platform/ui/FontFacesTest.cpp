/// @file Labels with the real typeface: glyphs from the font atlas, bold wider, the atlas drawn.
#include "UIFixture.h"

#include "platform/render/text/FontFiles.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/ui/text/FontFaces.h"
#include "platform/ui/text/Label.h"

namespace platform::ui::testing {
namespace {

class FontFacesTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    // Both styles are needed, since one test compares bold with regular. The skip leaves SetUp
    // before anything is created, and TearDown copes because resetting an empty unique_ptr does
    // nothing.
    if (FindFontFile(FontStyle::REGULAR).empty() || FindFontFile(FontStyle::BOLD).empty()) {
      GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    m_Fonts = std::make_unique<FontLibrary>(m_Device);
    // Built on the font library by reference, so the library must exist first and go last.
    m_Faces = std::make_unique<FontFaces>(*m_Fonts);
    // Only a raw pointer is handed over; the fixture stays the owner.
    UIResources::SetFaces(m_Faces.get());
    Canvas* canvas = MakeCanvas("Canvas");
    m_Label = MakeElement(*canvas, "Label", {0, 0}, {0, 0}, {20, 20}, {500, 100})
                  ->gameObject()
                  .AddComponent<Label>();
    m_Label->m_FontSize = 32;
    // Without wrapping, the measured size is that of the text itself and not a result of the
    // 500-unit box.
    m_Label->m_Wrap = false;
  }
  void TearDown() override {
    // Unregisters the faces before they are destroyed, so no pointer to them is left behind. The
    // faces then go before the library they refer to.
    UIResources::Reset();
    m_Faces.reset();
    m_Fonts.reset();
    UIFixture::TearDown();
  }

  std::unique_ptr<FontLibrary> m_Fonts;
  std::unique_ptr<FontFaces> m_Faces;
  Label* m_Label = nullptr;
};

TEST_F(FontFacesTest, LabelsDrawGlyphsFromTheAtlas) {
  m_Label->m_Text = "Height 12 m";
  const RichTextLayout& layout = m_Label->Layout();
  // "Height" has 6 characters, "12" has 2 and "m" has 1, which makes 9.
  EXPECT_EQ(layout.glyphs.size(), 9u) << "one picture per inked character, none for spaces";
  EXPECT_GT(layout.size.x, 100.0f);
  EXPECT_LT(layout.size.x, 250.0f);
  EXPECT_NEAR(layout.size.y, m_Fonts->Get(FontStyle::REGULAR, 32)->LineHeight(), 0.01f);

  const DrawList& list = m_Stage->BuildDrawList();
  ASSERT_EQ(list.calls.size(), 1u);
  EXPECT_TRUE(list.calls[0].state.texture) << "drawn with the font's atlas";
  // Each glyph is a quad of two triangles, or 6 indices.
  EXPECT_EQ(list.calls[0].indexCount, 9u * 6u);
}

TEST_F(FontFacesTest, BoldRunsAreWiderAndLargerRunsTaller) {
  m_Label->m_Text = "1234";
  // Taken as a copy, because the text is about to change and the old size is still needed.
  const glm::vec2 plain = m_Label->Layout().size;
  m_Label->m_Text = "<b>1234</b>";
  EXPECT_GT(m_Label->Layout().size.x, plain.x);
  m_Label->m_Text = "12<size=200%>34</size>";
  // At 200% the line should be about twice as tall; 1.8 leaves some room for rounding in the
  // font's metrics.
  EXPECT_GT(m_Label->Layout().size.y, plain.y * 1.8f);
  EXPECT_EQ(m_Stage->BuildDrawList().calls.size(), 2u) << "two sizes, two atlases";
}

TEST_F(FontFacesTest, AScaledCanvasRasterisesAtScreenPixels) {
  m_Label->m_Text = "Play";
  const float width = m_Label->Layout().size.x;
  // The device and the UI each hold a screen size, and both have to change together.
  m_Device.SetScreenSize({1080, 1920});
  UIScreen::SetPixelSize({1080, 1920});
  // The label's parent is the canvas. The scaler now draws it at twice the size, so a 32-unit font
  // needs a 64-pixel face to stay sharp.
  m_Label->gameObject().GetParent()->AddComponent<CanvasScaler>();
  // Advances at 64 pixels need not be exactly twice those at 32, hence the 8% tolerance.
  EXPECT_NEAR(m_Label->Layout().size.x, width, width * 0.08f) << "the same size in canvas units";
  ASSERT_FALSE(m_Label->Layout().glyphs.empty());
  EXPECT_EQ(m_Label->Layout().glyphs[0].face, m_Faces->Get(false, 64)) << "from the 64-pixel face";
}

}  // namespace
}  // namespace platform::ui::testing
