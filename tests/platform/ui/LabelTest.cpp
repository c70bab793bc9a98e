/// @file Label layout with fixed-width faces: alignment, wrapping, auto-size, truncation, links.
#include "UIFixture.h"

#include "platform/log/Log.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/text/Label.h"

namespace platform::ui::testing {
namespace {

// The stand-in faces: at size 20 a glyph is 10 wide and 20 tall, a line 25 tall.
class LabelTest : public UIFixture {
 protected:
  Label* MakeLabel(const std::string& text, glm::vec2 box,
                   TextAnchor alignment = TextAnchor::UPPER_LEFT) {
    // The canvas is made on first use and shared from then on, so a table test that builds one
    // label per case puts all of them on the same canvas.
    if (m_Canvas == nullptr) m_Canvas = MakeCanvas("Canvas");
    RectTransform* rect = MakeElement(*m_Canvas, "Label", {0, 0}, {0, 0}, {100, 200}, box);
    Label* label = rect->gameObject().AddComponent<Label>();
    label->m_Text = text;
    label->m_FontSize = 20.0f;
    label->m_Alignment = alignment;
    return label;
  }

  Canvas* m_Canvas = nullptr;
};

// One wrapping case at font size 20: the expected line count and the measured block, which is the
// widest line by the summed line heights rather than the box.
struct LabelLayoutCase {
  const char* text;
  glm::vec2 box;
  bool wrap;
  int lines;
  glm::vec2 size;
};

TEST_F(LabelTest, WrapsAtSpacesInsideWordsAndAtNewlines) {
  // At 10 per glyph, "aaa bbb" takes 70 of the 75 and "ccc" moves down. A word too long for the
  // box is cut: 45 holds 4 glyphs, so ten letters give 4 + 4 + 2. Spaces at a break add no width:
  // "spaces", "at the" and "break" measure 60 at most. An empty string, a blank line and the end
  // after a last newline each still count as a 25 tall line. Bold glyphs are 12 wide, a tab is as
  // wide as one glyph here, and a carriage return adds nothing.
  const std::vector<LabelLayoutCase> cases = {
      {"hello", {200, 50}, true, 1, {50, 25}},
      {"aaa bbb ccc", {75, 100}, true, 2, {70, 50}},
      {"aaa bbb ccc", {75, 100}, false, 1, {110, 25}},
      {"abcdefghij", {45, 100}, true, 3, {40, 75}},
      {"a\n\nb", {200, 100}, true, 3, {10, 75}},
      {"ends with newline\n", {500, 100}, true, 2, {170, 50}},
      {"spaces   at the break", {80, 100}, true, 3, {60, 75}},
      {"", {100, 100}, true, 1, {0, 25}},
      {"a<size=200%>b</size>", {200, 100}, true, 1, {30, 50}},
      {"<b>bold</b>", {200, 100}, true, 1, {48, 25}},
      {"tab\there\r\nnext", {500, 100}, true, 2, {80, 50}},
  };
  for (const LabelLayoutCase& c : cases) {
    Label* label = MakeLabel(c.text, c.box);
    label->m_Wrap = c.wrap;
    const RichTextLayout& layout = label->Layout();
    EXPECT_EQ(layout.lines, c.lines) << '"' << c.text << '"';
    EXPECT_EQ(layout.size, c.size)
        << '"' << c.text << "\" measures " << layout.size.x << " x " << layout.size.y;
  }
}

struct LabelAlignCase {
  TextAnchor alignment;
  glm::vec2 firstGlyphMin;  // relative to the box's bottom-left
};

// Glyph positions count from the box's bottom-left with y up. At the top the baseline is 50 - 20 =
// 30; at the bottom the 25 tall line leaves 25 - 20 = 5 below it. Centred, the block's top is at
// 37.5, which would put the baseline at 17.5, and the layout gives the whole number 17.
// Horizontally the spare 150 goes after the text, before it, or is split into 75 and 75.
TEST_F(LabelTest, AlignmentPlacesTheBlockInTheBox) {
  // "hello" is 50 x 25 in a 200 x 50 box; the glyph picture is 20 tall below a 20 ascent.
  const std::vector<LabelAlignCase> cases = {
      {TextAnchor::UPPER_LEFT, {0, 30}},     {TextAnchor::UPPER_RIGHT, {150, 30}},
      {TextAnchor::MIDDLE_CENTER, {75, 17}}, {TextAnchor::LOWER_LEFT, {0, 5}},
      {TextAnchor::LOWER_RIGHT, {150, 5}},
  };
  for (const LabelAlignCase& c : cases) {
    Label* label = MakeLabel("hello", {200, 50}, c.alignment);
    const RichTextLayout& layout = label->Layout();
    // Stops the test before glyphs[0] is read from an empty layout.
    ASSERT_EQ(layout.glyphs.size(), 5u);
    EXPECT_EQ(layout.glyphs[0].min, c.firstGlyphMin)
        << "alignment " << static_cast<int>(c.alignment) << ": " << layout.glyphs[0].min.x << ", "
        << layout.glyphs[0].min.y;
  }
}

// With auto-size on, the size comes from the box and the range, not from the 20 that MakeLabel
// sets. A size s needs 5s of width for the ten glyphs and 1.25s of height for the line. Wrapping
// is off because ten letters broken over several lines could fit at a larger size.
TEST_F(LabelTest, AutoSizePicksTheLargestWholeSizeThatFits) {
  Label* label = MakeLabel("abcdefghij", {100, 100});
  label->m_Wrap = false;
  label->m_AutoSize = true;
  label->m_MinSize = 8.0f;
  label->m_MaxSize = 64.0f;
  EXPECT_EQ(label->resolvedFontSize(), 20.0f) << "ten glyphs of half the size fill 100 at size 20";
  // Only the rectangle changes here, so a size remembered from the earlier call would be wrong: 10
  // / 1.25 = 8 is now the limit, although the width would still allow 20.
  label->rectTransform()->m_SizeDelta = {100, 10};
  EXPECT_EQ(label->resolvedFontSize(), 8.0f) << "the height allows 8; the minimum is kept";
  label->rectTransform()->m_SizeDelta = {1000, 1000};
  EXPECT_EQ(label->resolvedFontSize(), 64.0f) << "never above the maximum";
}

// At 50 wide each word gets its own line, and three lines need 75 of the 60 available. Truncating
// keeps the two that fit in 50; lines then counts just the kept ones, and droppedLines the rest.
TEST_F(LabelTest, TruncateDropsLinesThatDoNotFit) {
  Label* label = MakeLabel("one two three", {50, 60});
  EXPECT_EQ(label->Layout().lines, 3) << "overflow keeps every line";
  label->m_Overflow = Label::Overflow::TRUNCATE;
  EXPECT_EQ(label->Layout().lines, 2);
  EXPECT_EQ(label->Layout().droppedLines, 1);
}

// The two axes answer different questions. The width is what the text would take on one line, 11 x
// 10 = 110, while the height is that of the text wrapped at the present width of 75, 2 x 25 = 50.
// The box's own height of 10 plays no part.
TEST_F(LabelTest, PreferredSizeIsTheUnwrappedWidthAndTheWrappedHeight) {
  Label* label = MakeLabel("aaa bbb ccc", {75, 10});
  EXPECT_EQ(label->GetPreferredSize(), glm::vec2(110, 50));
  label->m_Wrap = false;
  EXPECT_EQ(label->GetPreferredSize(), glm::vec2(110, 25));
}

// Tags take no room, so "go " moves the first link to x 100 + 30 = 130, and four glyphs make it 40
// wide. The text hangs from the top of the 50 tall box, which puts its line at y 225..250. Both
// LinkBoxes and LinkAt work in canvas coordinates.
TEST_F(LabelTest, LinksHaveHitBoxesPerLine) {
  // The label's box starts at (100, 200) on the canvas.
  Label* label = MakeLabel("go <link=shop>shop</link> now <link=help>get help</link>", {400, 50});
  const auto boxes = label->LinkBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].first, "shop");
  EXPECT_EQ(boxes[0].second, (UIRect{{130, 225}, {40, 25}})) << Describe(boxes[0].second);
  EXPECT_EQ(boxes[1].first, "help");
  EXPECT_EQ(label->LinkAt({150, 240}), "shop");
  EXPECT_EQ(label->LinkAt({110, 240}), "") << "'go' is not a link";
  EXPECT_EQ(label->LinkAt({150, 215}), "") << "below the line";

  label->rectTransform()->m_SizeDelta = {100, 100};  // "get help" wraps onto two lines
  int helpBoxes = 0;
  // Ten glyphs fit in 100, so the lines become "go shop", "now get" and "help". The list also
  // holds the box for "shop", so boxes are counted by id.
  for (const auto& [id, box] : label->LinkBoxes()) helpBoxes += id == "help" ? 1 : 0;
  EXPECT_EQ(helpBoxes, 2) << "a wrapped link gets one box per line";
}

TEST_F(LabelTest, ClickingALinkRaisesItsId) {
  Label* label = MakeLabel("go <link=shop>shop</link>", {400, 50});
  std::vector<std::string> clicked;
  // The handler writes to clicked by reference. Since clicked is declared first, it is destroyed
  // after the token.
  const SignalToken token =
      label->onLinkClicked.Subscribe([&](const std::string& id) { clicked.push_back(id); });
  // Each press and release is put into this input as a frame of its own and processed before the
  // next one, so the event system sees a full click at x 150 and then another at x 110, over "go".
  InputSystem input;
  // The link spans canvas x 130..170, y 225..250; the screen is 960 tall, y down.
  PointerFrame(input, PointerAction::PRESS, {150, 960 - 240});
  EventSystem::Main().Process(input);
  PointerFrame(input, PointerAction::RELEASE, {150, 960 - 240});
  EventSystem::Main().Process(input);
  PointerFrame(input, PointerAction::PRESS, {110, 960 - 240});
  EventSystem::Main().Process(input);
  PointerFrame(input, PointerAction::RELEASE, {110, 960 - 240});
  EventSystem::Main().Process(input);
  EXPECT_EQ(clicked, std::vector<std::string>{"shop"}) << "one click on the link, none beside it";
}

// A rejected tag stays in the text and takes up width: 11 + 4 + 8 characters at 10 each. The bad
// colour is one problem, and the closing tag left without a partner is the second.
TEST_F(LabelTest, MalformedTextIsShownAndReportedOnce) {
  LogCapture capture;
  Label* label = MakeLabel("<color=red>warn</color>", {400, 50});
  label->m_Wrap = false;
  EXPECT_EQ(label->Layout().size.x, 230.0f) << "all 23 characters are shown";
  // These two calls measure the same text again; if each measurement reported its problems, the
  // count below would pass 2.
  label->Layout();
  label->GetPreferredSize();
  EXPECT_EQ(capture.Count(LogLevel::WARNING), 2) << "one warning per problem, once per text";
  EXPECT_TRUE(capture.Contains(LogLevel::WARNING, "Label 'Label': text '<color=red>' at 0"));
}

}  // namespace
}  // namespace platform::ui::testing
