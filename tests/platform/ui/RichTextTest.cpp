/// @file Rich-text parsing: tags to styled spans, and malformed input kept as text.
#include "platform/ui/text/RichText.h"

#include "platform/render/text/Utf8.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace platform::ui {
namespace {

/// A span written compactly: text, then b (bold), c=#RRGGBBAA, s=scale, l=link index.
std::string Show(const RichText& text) {
  std::string out;
  for (const TextSpan& span : text.spans) {
    std::string utf8;
    // Each code point outside ASCII becomes one '?', so the expected strings stay readable and
    // still show how many characters the decoder produced.
    for (char32_t c : span.text) utf8.push_back(static_cast<char>(c < 0x80 ? c : '?'));
    out += "[" + utf8;
    // Only what differs from the default style is written, in a fixed order, so unstyled text is
    // just "[text]" and each styled span has a single spelling to compare with.
    if (span.style.bold) out += "|b";
    // Alpha is always written out, so a colour given as #RRGGBB shows up with FF at the end.
    if (span.style.color) out += "|c=" + span.style.color->ToHex(true);
    if (span.style.sizeScale != 1.0f) out += fmt::format("|s={}", span.style.sizeScale);
    // The number is an index into the parsed text's list of links; a negative value means that the
    // span is not a link.
    if (span.style.link >= 0) out += fmt::format("|l={}", span.style.link);
    out += "]";
  }
  return out;
}

// An input with its spans in the notation of Show, the link ids in order of appearance, and the
// number of problems reported.
struct ParseCase {
  const char* input;
  const char* spans;
  std::vector<std::string> links;
  int problems;
};

TEST(RichTextTest, TagsBecomeStyledSpans) {
  // Tag names ignore case and values may be quoted. Nested sizes multiply: 0.5 x 0.5 = 0.25. A
  // closing tag ends its own style even when tags overlap, so in the <b><color> case "y" loses the
  // bold but keeps the colour. A tag that is never closed still applies to the end of the text and
  // counts as one problem.
  const std::vector<ParseCase> cases = {
      {"plain", "[plain]", {}, 0},
      {"", "", {}, 0},
      {"a <b>bold</b> word", "[a ][bold|b][ word]", {}, 0},
      {"<color=#FF0000>red</color>", "[red|c=#FF0000FF]", {}, 0},
      {"<color=#00ff0080>half</color>", "[half|c=#00FF0080]", {}, 0},
      {"<COLOR=\"#0000FF\">quoted</Color>", "[quoted|c=#0000FFFF]", {}, 0},
      {"<size=150%>big</size>", "[big|s=1.5]", {}, 0},
      {"<size=50%>a<size=50%>b</size></size>", "[a|s=0.5][b|s=0.25]", {}, 0},
      {"<link=shop>Shop</link> now", "[Shop|l=0][ now]", {"shop"}, 0},
      {"<link=a>x</link><link='b'>y</link>", "[x|l=0][y|l=1]", {"a", "b"}, 0},
      {"<b><color=#FF0000>x</b>y</color>", "[x|b|c=#FF0000FF][y|c=#FF0000FF]", {}, 0},
      {"<b>runs to the end", "[runs to the end|b]", {}, 1},
  };
  for (const ParseCase& c : cases) {
    const RichText parsed = ParseRichText(c.input);
    EXPECT_EQ(Show(parsed), c.spans) << "input: " << c.input;
    EXPECT_EQ(parsed.links, c.links) << "input: " << c.input;
    EXPECT_EQ(static_cast<int>(parsed.problems.size()), c.problems) << "input: " << c.input;
  }
}

TEST(RichTextTest, MalformedTagsStayAsTextAndAreReported) {
  // A refused opening tag leaves its closing tag without a partner, so such a pair counts as two
  // problems, and both stay in the same span as the text around them. A '<' with no '>' after it
  // is plain text and no problem, as in "1 < 2", but "a < b and c > d" has both and is read as an
  // unknown tag. In "<<b>x" the first '<' stays as text, <b> works, and the one problem is that it
  // is not closed. Two bytes that are not valid UTF-8 become two characters without being
  // reported.
  const std::vector<ParseCase> cases = {
      {"<color=red>x</color>", "[<color=red>x</color>]", {}, 2},
      {"<color=#F00>short</color>", "[<color=#F00>short</color>]", {}, 2},
      {"<color=#GGGGGG>x", "[<color=#GGGGGG>x]", {}, 1},
      {"<size=0%>x</size>", "[<size=0%>x</size>]", {}, 2},
      {"<size=150>x", "[<size=150>x]", {}, 1},
      {"<size=2000%>x", "[<size=2000%>x]", {}, 1},
      {"<size=-5%>x", "[<size=-5%>x]", {}, 1},
      {"<link=>x</link>", "[<link=>x</link>]", {}, 2},
      {"</b>x", "[</b>x]", {}, 1},
      {"<i>x</i>", "[<i>x</i>]", {}, 2},
      {"<b=1>x", "[<b=1>x]", {}, 1},
      {"a < b and c > d", "[a < b and c > d]", {}, 1},
      {"1 < 2", "[1 < 2]", {}, 0},
      {"<<b>x", "[<][x|b]", {}, 1},
      {"<b", "[<b]", {}, 0},
      {"<>", "[<>]", {}, 1},
      {"<b>\xff\xfe</b>", "[??|b]", {}, 0},
      {"<\xc3\xa9>", "[<?>]", {}, 1},
  };
  for (const ParseCase& c : cases) {
    const RichText parsed = ParseRichText(c.input);
    EXPECT_EQ(Show(parsed), c.spans) << "input: " << c.input;
    EXPECT_EQ(static_cast<int>(parsed.problems.size()), c.problems) << "input: " << c.input;
  }
}

// The position counts from 0 in the source text: "ok " takes up 0 to 2, so the tag is at 3. The
// message quotes the whole tag, which lets a reader find it in a long text.
TEST(RichTextTest, ProblemsNameTheTagAndWhere) {
  const RichText parsed = ParseRichText("ok <color=red>x");
  ASSERT_EQ(parsed.problems.size(), 1u);
  EXPECT_EQ(parsed.problems[0],
            "'<color=red>' at 3: needs a colour as #RRGGBB or #RRGGBBAA; shown as text");
}

// PlainText skips the parser and keeps the markup as characters, while Plain joins the text of the
// spans after parsing and so drops the accepted tags. Both are compared as decoded code points.
TEST(RichTextTest, PlainTextKeepsTagsVerbatim) {
  EXPECT_EQ(PlainText("<b>x</b>").Plain(), DecodeUtf8("<b>x</b>"));
  EXPECT_EQ(ParseRichText("<b>x</b> y").Plain(), DecodeUtf8("x y"));
}

}  // namespace
}  // namespace platform::ui
