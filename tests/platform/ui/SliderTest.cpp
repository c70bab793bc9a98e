/// @file Sliders: value to fill and handle anchors in every direction; bad ranges show empty.
#include "UIFixture.h"

#include "platform/ui/controls/Slider.h"
#include "platform/ui/layout/UILayout.h"

#include <cmath>

namespace platform::ui::testing {
namespace {

using SliderTest = UIFixture;

// Drives one slider through a table of directions, ranges and values and compares the anchors that
// a layout pass gives its fill and handle. Each row holds the inputs together with the expected
// anchors as fractions of the bar. The rounding test needs no layout, because it goes through the
// setters and reads the value straight back.
struct SliderCase {
  Slider::Direction direction;
  float min, max, value;
  glm::vec2 fillMin, fillMax;
  glm::vec2 handle;
};

TEST_F(SliderTest, TheFillRunsFromTheStartEdgeToTheValue) {
  using D = Slider::Direction;
  // The fraction is (value - min) / (max - min): TOP_TO_BOTTOM with 5 in -10..10 gives 15 / 20 =
  // 0.75, so the fill starts at 1 - 0.75 = 0.25. Values outside the range stop at its ends; a
  // range of no length and a NaN both count as 0.
  const std::vector<SliderCase> cases = {
      {D::LEFT_TO_RIGHT, 0, 1, 0.25f, {0, 0}, {0.25f, 1}, {0.25f, 0}},
      {D::RIGHT_TO_LEFT, 0, 1, 0.25f, {0.75f, 0}, {1, 1}, {0.75f, 0}},
      {D::BOTTOM_TO_TOP, 0, 10, 5, {0, 0}, {1, 0.5f}, {0, 0.5f}},
      {D::TOP_TO_BOTTOM, -10, 10, 5, {0, 0.25f}, {1, 1}, {0, 0.25f}},
      {D::LEFT_TO_RIGHT, 0, 1, 3.0f, {0, 0}, {1, 1}, {1, 0}},
      {D::LEFT_TO_RIGHT, 0, 1, -3.0f, {0, 0}, {0, 1}, {0, 0}},
      {D::LEFT_TO_RIGHT, 2, 2, 2, {0, 0}, {0, 1}, {0, 0}},
      {D::LEFT_TO_RIGHT, 0, 1, std::nanf(""), {0, 0}, {0, 1}, {0, 0}},
  };
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* bar = MakeElement(*canvas, "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 20});
  Slider* slider = bar->gameObject().AddComponent<Slider>();
  slider->m_FillRect = MakeFill(*bar, "Fill");
  slider->m_HandleRect = MakeElement(*bar, "Handle", {0, 0}, {0.5f, 0.5f}, {0, 0}, {20, 20});
  // The slider is reused, so each row must write all four inputs or it would inherit them from the
  // row before.
  for (const SliderCase& c : cases) {
    slider->m_Direction = c.direction;
    slider->m_MinValue = c.min;
    slider->m_MaxValue = c.max;
    slider->m_Value = c.value;
    UILayout::Run();
    const std::string name = fmt::format("direction {} range {}..{} value {}",
                                         static_cast<int>(c.direction), c.min, c.max, c.value);
    EXPECT_EQ(slider->m_FillRect->m_AnchorMin, c.fillMin) << name;
    EXPECT_EQ(slider->m_FillRect->m_AnchorMax, c.fillMax) << name;
    EXPECT_EQ(slider->m_HandleRect->m_AnchorMin, c.handle) << name;
  }
}

TEST_F(SliderTest, WholeNumbersRound) {
  Canvas* canvas = MakeCanvas("Canvas");
  Slider* slider = MakeFill(*canvas, "Bar")->gameObject().AddComponent<Slider>();
  slider->m_MaxValue = 4;
  slider->m_WholeNumbers = true;
  // 2.6 rounds to 3, and 3 / 4 gives 0.75.
  slider->SetValue(2.6f);
  EXPECT_EQ(slider->value(), 3.0f);
  EXPECT_EQ(slider->normalizedValue(), 0.75f);
  slider->SetNormalizedValue(0.5f);
  EXPECT_EQ(slider->value(), 2.0f);
}

}  // namespace
}  // namespace platform::ui::testing
