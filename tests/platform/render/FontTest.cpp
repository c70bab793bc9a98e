/// @file Font metrics, the glyph atlas, measuring and line layout with DejaVu Sans.
#include "platform/render/text/Font.h"

#include "platform/log/Log.h"
#include "platform/render/device/NullDevice.h"
#include "platform/render/text/FontFiles.h"
#include "platform/render/text/FontLibrary.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace platform {
namespace {

// Checks a regular font at 32 pixels, opened again for each test: its metrics, kerning, wrapping,
// alignment and the atlas that holds its glyph pictures. SetUp leaves the font in m_Font, and
// because pictures are made on first use, several tests depend on the order in which they measure,
// look up and lay out. Lines turns a layout back into text per line, so wrapping can be compared
// with plain strings. Two tests outside the fixture cover a font file that cannot be opened and
// the library that caches fonts and their atlas textures.
class FontTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string path = FindFontFile(FontStyle::REGULAR);
    // A skip or a fatal failure in SetUp keeps the test body from running, which is why the tests
    // use m_Font without a null check.
    if (path.empty()) GTEST_SKIP() << "DejaVu Sans is not installed here";
    m_Font = Font::Open(path, 32);
    ASSERT_NE(m_Font, nullptr);
  }

  /// The printed characters of each line (spaces have no quads), read back from a layout.
  static std::vector<std::u32string> Lines(const TextLayout& layout, float lineHeight) {
    // Ordered by line index, so the lines come out top to bottom. A line without quads gets no
    // entry and is missing from the result.
    std::map<int, std::u32string> byLine;
    for (const GlyphQuad& quad : layout.quads) {
      byLine[static_cast<int>((quad.position.y + quad.size.y * 0.5f) / lineHeight)] +=
          quad.codepoint;
    }
    std::vector<std::u32string> lines;
    for (const auto& [line, text] : byLine) lines.push_back(text);
    return lines;
  }

  std::unique_ptr<Font> m_Font;
};

TEST_F(FontTest, MetricsFitThePixelSize) {
  EXPECT_EQ(m_Font->PixelSize(), 32);
  EXPECT_GE(m_Font->LineHeight(), 32.0f);
  EXPECT_GT(m_Font->Ascent(), 20.0f);
  EXPECT_GT(m_Font->Descent(), 0.0f);
  EXPECT_GE(m_Font->LineHeight(), m_Font->Ascent() + m_Font->Descent() - 1.0f);
}

TEST_F(FontTest, MeasureAddsAdvancesAndKerning) {
  const float a = m_Font->Measure("A").x;
  const float v = m_Font->Measure("V").x;
  EXPECT_GT(a, 10.0f);
  EXPECT_LT(m_Font->Measure("AV").x, a + v) << "A and V kern closer together";
  EXPECT_EQ(m_Font->Measure("AV").x, a + v + m_Font->Kerning(U'A', U'V'));
  const glm::vec2 two = m_Font->Measure("ab\nabc");
  EXPECT_EQ(two.x, m_Font->Measure("abc").x) << "the widest line";
  EXPECT_EQ(two.y, 2.0f * m_Font->LineHeight());
  EXPECT_EQ(m_Font->Measure("").y, m_Font->LineHeight()) << "an empty text is one empty line";
}

TEST_F(FontTest, GlyphsSitOnTheBaseline) {
  const TextLayout layout = m_Font->Layout("Hg");
  ASSERT_EQ(layout.quads.size(), 2u);
  const GlyphQuad& h = layout.quads[0];
  const GlyphQuad& g = layout.quads[1];
  // Layout y grows downwards from the top of the first line, so the baseline lies at y = Ascent
  // and a quad's bottom edge is position.y + size.y.
  EXPECT_NEAR(h.position.y + h.size.y, m_Font->Ascent(), 1.0f) << "H stands on the baseline";
  EXPECT_GT(g.position.y + g.size.y, m_Font->Ascent() + 3.0f) << "g descends below it";
  EXPECT_GE(h.position.x, 0.0f);
  EXPECT_LE(g.position.x + g.size.x, layout.size.x + 1.0f) << "ink stays inside the measured width";
  EXPECT_EQ(g.index, 1u);
}

TEST_F(FontTest, WrapsAtSpacesAndInsideOverlongWords) {
  const float oneTwo = m_Font->Measure("one two").x;
  struct Case {
    std::string text;
    float maxWidth;
    std::vector<std::u32string> lines;
  };
  // The widths come from the font itself, so the cases hold whatever its advances are: "one two"
  // just fits at oneTwo and no longer fits one pixel below it. The last case has room for three
  // m's and half a pixel, so seven of them break into 3, 3 and 1.
  const std::vector<Case> cases = {
      {"one two three", 0.0f, {U"onetwothree"}},
      {"one two three", oneTwo, {U"onetwo", U"three"}},
      {"one two three", oneTwo - 1.0f, {U"one", U"two", U"three"}},
      {"one\ntwo three", 10000.0f, {U"one", U"twothree"}},
      {"mmmmmmm", m_Font->Measure("mmm").x + 0.5f, {U"mmm", U"mmm", U"m"}},
  };
  for (const Case& c : cases) {
    const TextLayout layout = m_Font->Layout(c.text, {c.maxWidth, TextAlign::LEFT});
    EXPECT_EQ(Lines(layout, m_Font->LineHeight()), c.lines) << c.text << " within " << c.maxWidth;
    EXPECT_EQ(layout.lines, static_cast<int>(c.lines.size())) << c.text;
    // A maxWidth of 0 means no limit, so there is no width to hold the first case to.
    if (c.maxWidth > 0.0f) {
      EXPECT_LE(layout.size.x, c.maxWidth) << c.text << ": no line passes the width";
    }
  }
}

TEST_F(FontTest, AlignmentShiftsEachLine) {
  const float width = m_Font->Measure("ab").x;
  // Leaves 40 pixels spare: centring moves the line by half of them, 20, and right alignment by
  // all 40. Comparing with the left-aligned position cancels the glyph's own offset.
  const float box = width + 40.0f;
  const float left = m_Font->Layout("ab", {box, TextAlign::LEFT}).quads[0].position.x;
  const float centre = m_Font->Layout("ab", {box, TextAlign::CENTER}).quads[0].position.x;
  const float right = m_Font->Layout("ab", {box, TextAlign::RIGHT}).quads[0].position.x;
  EXPECT_EQ(centre - left, 20.0f);
  EXPECT_EQ(right - left, 40.0f);
}

TEST_F(FontTest, NewGlyphsGoIntoTheAtlasOnFirstUse) {
  const uint32_t before = m_Font->AtlasVersion();
  const Glyph& e = m_Font->GetGlyph(U'\u00E9');
  EXPECT_GT(m_Font->AtlasVersion(), before) << "a new glyph changes the atlas";
  ASSERT_FALSE(e.atlasRect.Empty());
  bool inked = false;
  for (int y = 0; y < e.atlasRect.height; ++y) {
    for (int x = 0; x < e.atlasRect.width; ++x) {
      const Rgba8 p = m_Font->Atlas().At(e.atlasRect.x + x, e.atlasRect.y + y);
      // White times coverage, with the coverage as alpha, gives four equal channels: a
      // half-covered pixel is 128, 128, 128, 128.
      EXPECT_TRUE(p[0] == p[3] && p[1] == p[3] && p[2] == p[3]) << "premultiplied white";
      inked = inked || p[3] == 255;
    }
  }
  EXPECT_TRUE(inked);
  const uint32_t after = m_Font->AtlasVersion();
  m_Font->GetGlyph(U'\u00E9');
  EXPECT_EQ(m_Font->AtlasVersion(), after) << "the second use changes nothing";
  EXPECT_TRUE(m_Font->GetGlyph(U' ').atlasRect.Empty()) << "a space has no pixels";
  EXPECT_GT(m_Font->GetGlyph(U' ').advance, 0.0f);
}

// Fitting a label tries many sizes: measuring one must not make its picture.
TEST_F(FontTest, MeasuringMakesNoPicturesAndDrawingMakesOnlyWhatItNeeds) {
  // Has to come before any GetGlyph or Layout, because the atlas must still be empty once Measure,
  // LineWidth and Advance have all run.
  const float width = m_Font->Measure("Measure me, wrap me").x;
  EXPECT_EQ(m_Font->LineWidth(U"AV"), m_Font->Advance(U'A') + m_Font->Advance(U'V') + m_Font->Kerning(U'A', U'V'));
  EXPECT_TRUE(m_Font->Atlas().Empty()) << "no glyph drawn, no atlas";
  EXPECT_EQ(m_Font->Advance(U'M'), m_Font->GetGlyph(U'M').advance) << "the same advance either way";
  EXPECT_FALSE(m_Font->Atlas().Empty());
  EXPECT_LE(m_Font->Atlas().Width(), 256) << "a small first atlas";
  EXPECT_EQ(m_Font->Measure("Measure me, wrap me").x, width);
}

// The atlas doubles when full: every glyph keeps its pixels and its place, only the texture
// coordinates change, and a layout made across a growth has none stale.
TEST_F(FontTest, AGrowingAtlasKeepsEveryGlyph) {
  // A copy, not a reference: the comparison at the end needs the rectangle as it was before the
  // atlas grew.
  const Glyph first = m_Font->GetGlyph(U'Q');
  std::vector<Rgba8> ink;
  for (int y = 0; y < first.atlasRect.height; ++y) {
    for (int x = 0; x < first.atlasRect.width; ++x) ink.push_back(m_Font->Atlas().At(first.atlasRect.x + x, first.atlasRect.y + y));
  }
  const int side = m_Font->Atlas().Width();
  const unsigned generation = Font::AtlasGeneration();
  std::string text;
  for (char32_t c = U'!'; c <= U'~'; ++c) text += static_cast<char>(c);
  text += "\u00C0\u00C1\u00C2\u00C3\u00C4\u00C5\u00C6\u00C7\u00C8\u00C9\u00CA\u00CB\u00CC\u00CD\u00CE\u00CF"
          "\u00D0\u00D1\u00D2\u00D3\u00D4\u00D5\u00D6\u00D8\u00D9\u00DA\u00DB\u00DC\u00DD\u00DE\u00DF";
  const TextLayout layout = m_Font->Layout(text);
  EXPECT_GT(m_Font->Atlas().Width(), side) << "126 glyphs at 32 px do not fit the first atlas";
  EXPECT_GT(Font::AtlasGeneration(), generation);
  const Glyph& again = m_Font->GetGlyph(U'Q');
  EXPECT_EQ(again.atlasRect, first.atlasRect);
  size_t i = 0;
  for (int y = 0; y < again.atlasRect.height; ++y) {
    for (int x = 0; x < again.atlasRect.width; ++x) {
      EXPECT_EQ(m_Font->Atlas().At(again.atlasRect.x + x, again.atlasRect.y + y), ink[i++]);
    }
  }
  // Quads placed before the growth must also hold coordinates for the final size. A glyph at x =
  // 64 has u = 0.25 in an atlas 256 wide but 0.125 once it is 512 wide.
  for (const GlyphQuad& quad : layout.quads) {
    EXPECT_EQ(quad.uv, m_Font->GlyphUv(m_Font->GetGlyph(quad.codepoint))) << static_cast<char>(quad.codepoint);
  }
}

TEST_F(FontTest, MissingGlyphDrawsTheReplacementCharacter) {
  const Glyph& missing = m_Font->GetGlyph(U'\u4E00');  // not in DejaVu Sans
  // The first reference is still read after this lookup, so adding a glyph must not move those
  // already stored.
  const Glyph& replacement = m_Font->GetGlyph(U'\uFFFD');
  EXPECT_EQ(missing.atlasRect, replacement.atlasRect);
  EXPECT_EQ(missing.codepoint, U'\u4E00');
}

TEST(FontFileTest, MissingFileIsLoggedAndAnswersNull) {
  LogCapture log;
  EXPECT_EQ(Font::Open("no-such-font.ttf", 20), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "Font 'no-such-font.ttf' cannot be opened"));
}

TEST(FontLibraryTest, CachesFontsAndReuploadsTheAtlasOnlyWhenItChanged) {
  if (FindFontFile(FontStyle::BOLD).empty())
    GTEST_SKIP() << "DejaVu Sans Bold is not installed here";
  NullDevice device;
  // Declared after the device it works on, so it is destroyed first.
  FontLibrary fonts(device);
  Font* bold = fonts.Get(FontStyle::BOLD, 24);
  ASSERT_NE(bold, nullptr);
  EXPECT_EQ(fonts.Get(FontStyle::BOLD, 24), bold) << "one font per style and size";
  EXPECT_NE(fonts.Get(FontStyle::REGULAR, 24), bold);
  EXPECT_FALSE(fonts.AtlasTexture(*bold)) << "nothing drawn yet, no texture";
  bold->GetGlyph(U'A');
  const TextureHandle atlas = fonts.AtlasTexture(*bold);
  EXPECT_TRUE(atlas);
  // Taken after the first upload, so the checks below count only what later calls add.
  const int uploads = device.Stats().textureUploads;
  EXPECT_EQ(fonts.AtlasTexture(*bold), atlas);
  EXPECT_EQ(device.Stats().textureUploads, uploads) << "unchanged atlas, no upload";
  bold->GetGlyph(U'\u00C4');
  // The changed atlas is uploaded behind the same handle, so a draw state that already holds it
  // need not be updated.
  EXPECT_EQ(fonts.AtlasTexture(*bold), atlas);
  EXPECT_EQ(device.Stats().textureUploads, uploads + 1) << "a new glyph, one upload";
}

}  // namespace
}  // namespace platform
