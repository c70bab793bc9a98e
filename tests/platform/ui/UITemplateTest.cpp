/// @file UI screens as template files: components by name, fields by name, Refs remapped on
/// cloning.
#include "UIFixture.h"

#include "platform/log/Log.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/TemplateJson.h"
#include "platform/ui/UIComponents.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/layout/UILayout.h"
#include "platform/ui/text/Label.h"

namespace platform::ui::testing {
namespace {

using UITemplateTest = UIFixture;

// A screen that exercises the template loader: components and enum values given by name, a colour
// as hex text, and references given as numeric ids. An id can sit on a component (11, the Image
// that the Button targets) or on an object (20, whose RectTransform the Slider fills). The first
// test loads and clones this text, while the others check a round trip through JSON and the
// handling of bad values.
const char* const c_Screen = R"({
  "name": "Screen",
  "components": [
    {"type": "RectTransform", "fields": {"m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [0, 0]}},
    {"type": "CanvasGroup", "fields": {"m_Alpha": 0.5}}
  ],
  "children": [
    {"name": "Play", "id": 10, "components": [
      {"type": "RectTransform", "fields": {"m_AnchorMin": [0.5, 0], "m_AnchorMax": [0.5, 0],
                                           "m_AnchoredPosition": [0, 120], "m_SizeDelta": [240, 88]}},
      {"type": "Image", "id": 11, "fields": {"m_Sprite": "rounded-box", "m_Type": "SLICED", "m_Color": "#3A7BFFFF"}},
      {"type": "Button", "fields": {"m_TargetGraphic": 11, "m_PressedScale": 0.9}}
    ], "children": [
      {"name": "Caption", "components": [
        {"type": "RectTransform", "fields": {"m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [0, 0]}},
        {"type": "Label", "fields": {"m_Text": "<b>Play</b>", "m_FontSize": 40, "m_Alignment": "MIDDLE_CENTER"}}
      ]}
    ]},
    {"name": "Progress", "components": [
      {"type": "RectTransform"},
      {"type": "Slider", "fields": {"m_Value": 0.25, "m_FillRect": 20, "m_Direction": "BOTTOM_TO_TOP"}}
    ], "children": [{"name": "Fill", "id": 20, "components": [{"type": "RectTransform"}]}]}
  ]
})";

TEST_F(UITemplateTest, AScreenLoadsFromJsonAndClonesWithItsReferences) {
  // Comes before the parsing, since the JSON refers to the UI components only by their type names.
  RegisterUIComponents();
  const auto screen = TemplateJson::FromJson(nlohmann::json::parse(c_Screen), "screen.json");
  ASSERT_NE(screen, nullptr);
  Canvas* canvas = MakeCanvas("Canvas");
  // The loaded template stays alive beside the copy, so a reference left pointing into the
  // template would differ from the copy's own component.
  SceneObject* copy = Instantiate(*screen, &canvas->transform());
  ASSERT_NE(copy, nullptr);

  const Transform* play = copy->transform().Find("Play");
  ASSERT_NE(play, nullptr);
  const Button* button = play->GetComponent<Button>();
  const Image* image = play->GetComponent<Image>();
  ASSERT_NE(button, nullptr);
  ASSERT_NE(image, nullptr);
  // `image` was looked up on the copy, so this compares identity and not just equal contents.
  EXPECT_EQ(button->m_TargetGraphic.Get(), image) << "the Ref points at the copy's own image";
  EXPECT_EQ(image->m_Type, Image::Type::SLICED);
  EXPECT_EQ(image->m_Color.ToHex(), "#3A7BFFFF");
  EXPECT_FLOAT_EQ(button->m_PressedScale, 0.9f);
  // On the 540-wide screen the anchor is at x 270, and half of 240 to the left gives 150.
  // Vertically, 120 less half of 88 gives 76.
  EXPECT_EQ(play->GetComponent<RectTransform>()->canvasRect(), (UIRect{{150, 76}, {240, 88}}));
  EXPECT_EQ(copy->transform().Find("Play/Caption")->GetComponent<Label>()->m_Text, "<b>Play</b>");

  const Slider* slider = copy->transform().Find("Progress")->GetComponent<Slider>();
  // The slider writes the fill's anchors during layout, so they are checked only after this pass.
  UILayout::Run();
  const RectTransform* fill =
      copy->transform().Find("Progress/Fill")->GetComponent<RectTransform>();
  EXPECT_EQ(slider->m_FillRect.Get(), fill);
  EXPECT_EQ(fill->m_AnchorMax, glm::vec2(1.0f, 0.25f)) << "a quarter full, from the bottom";
}

TEST_F(UITemplateTest, WritingAndReadingBackKeepsTheFields) {
  RegisterUIComponents();
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* viewport = MakeElement(*canvas, "List", {0, 0}, {0, 0}, {10, 20}, {300, 400});
  ScrollView* scroll = viewport->gameObject().AddComponent<ScrollView>();
  // The reference points to a child inside the tree being written, so reading it back can find its
  // target.
  scroll->m_Content = MakeFill(*viewport, "Content");
  scroll->m_MovementType = ScrollView::MovementType::CLAMPED;
  scroll->m_DecelerationRate = 0.5f;
  const nlohmann::json json = TemplateJson::ToJson(viewport->gameObject());

  const auto back = TemplateJson::FromJson(json, "list.json");
  ASSERT_NE(back, nullptr);
  const ScrollView* loaded = back->GetComponent<ScrollView>();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->m_MovementType, ScrollView::MovementType::CLAMPED);
  EXPECT_FLOAT_EQ(loaded->m_DecelerationRate, 0.5f);
  // Must be the Content of the loaded tree; the original, which still exists in the scene, would
  // be a different pointer.
  EXPECT_EQ(loaded->m_Content.Get(),
            back->transform().Find("Content")->GetComponent<RectTransform>());
  EXPECT_EQ(back->GetComponent<RectTransform>()->m_SizeDelta, glm::vec2(300, 400));
}

TEST_F(UITemplateTest, BadFieldValuesAreReportedAndDefaultsKept) {
  RegisterUIComponents();
  // Starts capturing before the template is parsed, because the warnings come from loading it.
  LogCapture capture;
  // "blue" is not hex text and "ROUND" names no image type, while m_FillAmount is valid. Mixing
  // them shows that a bad field is skipped by itself and does not reject the component.
  const auto object = TemplateJson::FromJson(nlohmann::json::parse(R"({
    "name": "Bad", "components": [
      {"type": "Image", "fields": {"m_Color": "blue", "m_Type": "ROUND", "m_FillAmount": 0.5}}
    ]})"),
                                             "bad.json");
  ASSERT_NE(object, nullptr);
  const Image* image = object->GetComponent<Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->m_Color, Color::White());
  EXPECT_EQ(image->m_Type, Image::Type::SIMPLE);
  EXPECT_FLOAT_EQ(image->m_FillAmount, 0.5f) << "good fields still load";
  // Each warning must name its field, so that whoever wrote the template can find the mistake.
  EXPECT_TRUE(capture.Contains(LogLevel::WARNING, "m_Color"));
  EXPECT_TRUE(capture.Contains(LogLevel::WARNING, "m_Type"));
}

}  // namespace
}  // namespace platform::ui::testing
