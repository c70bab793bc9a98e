/// @file The UI draw list: painting order, batching by texture, scissor clipping and culling.
#include "UIFixture.h"

#include "platform/log/Log.h"
#include "platform/render/texture/TextureLibrary.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/text/FixedWidthFaces.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/tree/RectMask.h"

namespace platform::ui::testing {
namespace {

// Builds the UI draw list directly from the stage and inspects its calls, indices and vertices,
// without running a frame. Setup hands the built-in textures and a fixed-width face to the global
// UI resources, which the stage draws from. Expected textures are then compared by handle with the
// library's entries or with the shared glyph texture.
class UIRendererTest : public UIFixture {
 protected:
  void SetUp() override {
    // Must come first: the base setup resets the UI resources and would drop textures or faces set
    // before it.
    UIFixture::SetUp();
    m_Textures.CreateBuiltIns();
    UIResources::SetTextures(&m_Textures);
    // One texture serves every glyph, which lets captions from different labels share a draw call.
    m_Glyphs = m_Device.CreateTexture(platform::Image(4, 4, {255, 255, 255, 255}), {});
    m_Faces = std::make_unique<FixedWidthFaces>(m_Glyphs);
    UIResources::SetFaces(m_Faces.get());
    m_Canvas = MakeCanvas("Canvas");
  }
  void TearDown() override {
    // The resources were given pointers to members of this class, so they are cleared while those
    // members still exist.
    UIResources::Reset();
    UIFixture::TearDown();
  }

  Image* AddImage(SceneObject& parent, const std::string& name, const std::string& sprite,
                  glm::vec2 position, glm::vec2 size) {
    RectTransform* rect = MakeElement(parent, name, {0, 0}, {0, 0}, position, size);
    Image* image = rect->gameObject().AddComponent<Image>();
    image->m_Sprite = sprite;
    return image;
  }

  /// A rounded-box button with a caption.
  void AddButton(const std::string& name, glm::vec2 position) {
    Image* box = AddImage(m_Canvas->gameObject(), name, "rounded-box", position, {200, 60});
    box->m_Type = Image::Type::SLICED;
    // A child of the box, so the caption is painted after it and lies on top.
    RectTransform* caption = MakeFill(box->gameObject(), name + "Caption");
    caption->gameObject().AddComponent<Label>()->m_Text = name;
  }

  TextureLibrary m_Textures{m_Device};
  TextureHandle m_Glyphs;
  std::unique_ptr<FixedWidthFaces> m_Faces;
  Canvas* m_Canvas = nullptr;
};

TEST_F(UIRendererTest, ListsOfButtonsCostTwoDrawCalls) {
  // Buttons are 60 tall and start 80 apart, leaving gaps of 20. Since no two overlap, painting all
  // boxes before all captions changes nothing on screen.
  for (int i = 0; i < 10; ++i) {
    AddButton(fmt::format("Button{}", i), {100, 20.0f + 80.0f * static_cast<float>(i)});
  }
  const DrawList& list = m_Stage->BuildDrawList();
  ASSERT_EQ(list.calls.size(), 2u) << "every box in one call, every caption in another";
  EXPECT_EQ(list.calls[0].state.texture, m_Textures.Get("rounded-box").handle)
      << "boxes first: captions go over them";
  EXPECT_EQ(list.calls[1].state.texture, m_Glyphs);
  // Ten boxes and ten captions: this counts the drawings before they are merged into calls.
  EXPECT_EQ(m_Stage->LastDrawingCount(), 20u);
}

TEST_F(UIRendererTest, OverlappingDrawingsKeepTheirOrder) {
  // disc, star over it, disc over the star: three calls, whatever the textures.
  AddImage(m_Canvas->gameObject(), "Low", "disc", {100, 100}, {100, 100});
  // Covers 150..250 and so overlaps both Low (100..200) and High (200..300). High therefore cannot
  // join Low's call, although they use the same texture: it would end up beneath the star.
  AddImage(m_Canvas->gameObject(), "Middle", "star", {150, 150}, {100, 100});
  AddImage(m_Canvas->gameObject(), "High", "disc", {200, 200}, {100, 100});
  AddImage(m_Canvas->gameObject(), "Apart", "disc", {400, 800}, {50, 50});  // joins the first disc
  const DrawList& list = m_Stage->BuildDrawList();
  ASSERT_EQ(list.calls.size(), 3u);
  EXPECT_EQ(list.calls[0].state.texture, m_Textures.Get("disc").handle);
  // Two quads of 6 indices each.
  EXPECT_EQ(list.calls[0].indexCount, 12u) << "Low and Apart share the first call";
  EXPECT_EQ(list.calls[1].state.texture, m_Textures.Get("star").handle);
  EXPECT_EQ(list.calls[2].state.texture, m_Textures.Get("disc").handle);
}

TEST_F(UIRendererTest, HigherCanvasesPaintLater) {
  Canvas* top = MakeCanvas("Top", 5);
  AddImage(top->gameObject(), "Over", "star", {0, 0}, {100, 100});
  // Added after Over, so painting in the order the images were made would put the star first.
  AddImage(m_Canvas->gameObject(), "Under", "disc", {0, 0}, {100, 100});
  const DrawList& list = m_Stage->BuildDrawList();
  ASSERT_EQ(list.calls.size(), 2u);
  EXPECT_EQ(list.calls[0].state.texture, m_Textures.Get("disc").handle)
      << "the order-0 canvas first";
  EXPECT_EQ(list.calls[1].state.texture, m_Textures.Get("star").handle);
}

TEST_F(UIRendererTest, MasksBecomeScissorRectanglesAndCullWhatIsOutside) {
  m_Device.SetScreenSize({1080, 1920});
  // Clears the canvas made in setup, so m_Canvas has to be replaced before it is used again.
  SceneManager::Reset();
  m_Canvas = MakeCanvas("Canvas", 0, {540, 960});  // 2 pixels per canvas unit
  Image* viewport = AddImage(m_Canvas->gameObject(), "Viewport", "", {100, 100}, {200, 300});
  viewport->gameObject().AddComponent<RectMask>();
  AddImage(viewport->gameObject(), "Inside", "disc", {10, 10}, {50, 50});
  // Covers canvas y 600..650, well above the mask's top edge at 400.
  AddImage(viewport->gameObject(), "Outside", "disc", {10, 500}, {50, 50});
  const DrawList& list = m_Stage->BuildDrawList();
  ASSERT_EQ(list.calls.size(), 2u) << "the viewport's own picture, then the clipped item";
  const Scissor& scissor = list.calls[1].state.scissor;
  EXPECT_TRUE(scissor.enabled);
  // Canvas (100, 100)..(300, 400) is pixels (200, 200)..(600, 800); top-left origin: y 1120.
  EXPECT_EQ(scissor.rect, (IntRect{200, 1120, 400, 600}));
  // 6 indices are one quad, which leaves room for Inside only.
  EXPECT_EQ(list.calls[1].indexCount, 6u) << "the item outside the mask is not drawn at all";
}

TEST_F(UIRendererTest, VerticesArePixelsUnderAnOrthographicScreenProjection) {
  AddImage(m_Canvas->gameObject(), "Box", "", {10, 20}, {30, 40});
  const DrawList& list = m_Stage->BuildDrawList();
  ASSERT_EQ(list.vertices.size(), 4u);
  // Vertex 0 is the bottom-left corner and vertex 2 the one opposite: (10 + 30, 20 + 40) = (40,
  // 60).
  EXPECT_EQ(glm::vec2(list.vertices[0].position), glm::vec2(10, 20));
  EXPECT_EQ(glm::vec2(list.vertices[2].position), glm::vec2(40, 60));
  // The top-right corner of the 540 x 960 screen must land on (1, 1), the top-right of clip space.
  const glm::vec4 corner = list.viewProjection * glm::vec4(540, 960, 0, 1);
  EXPECT_NEAR(corner.x, 1.0f, 1e-6f);
  EXPECT_NEAR(corner.y, 1.0f, 1e-6f);
}

TEST_F(UIRendererTest, FeedbackScaleShrinksTheDrawingAboutThePivot) {
  Image* box = AddImage(m_Canvas->gameObject(), "Box", "", {100, 100}, {200, 100});
  RectTransform* rect = box->rectTransform();
  // Moving the pivot to the centre and the position to (200, 150) keeps the rectangle at x
  // 100..300 and y 100..200. At half scale it is 100 x 50 about that centre, hence (150, 125) to
  // (250, 175).
  rect->m_Pivot = {0.5f, 0.5f};
  rect->m_AnchoredPosition = {200, 150};
  rect->SetFeedbackScale(0.5f);
  const DrawList& list = m_Stage->BuildDrawList();
  ASSERT_EQ(list.vertices.size(), 4u);
  EXPECT_EQ(glm::vec2(list.vertices[0].position), glm::vec2(150, 125));
  EXPECT_EQ(glm::vec2(list.vertices[2].position), glm::vec2(250, 175));
}

TEST_F(UIRendererTest, UnknownPicturesDrawWhiteAndAreReportedOnce) {
  LogCapture capture;
  AddImage(m_Canvas->gameObject(), "Box", "no-such-picture", {10, 10}, {10, 10});
  // The list is built twice on purpose: a warning given on every build would be counted twice
  // below.
  m_Stage->BuildDrawList();
  const DrawList& list = m_Stage->BuildDrawList();
  ASSERT_EQ(list.calls.size(), 1u);
  EXPECT_FALSE(list.calls[0].state.texture) << "the zero texture draws white";
  EXPECT_EQ(capture.Count(LogLevel::WARNING), 1);
}

}  // namespace
}  // namespace platform::ui::testing
