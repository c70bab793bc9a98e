/// @file Rich-text line breaking and glyph placement.
#include "platform/ui/text/RichTextLayout.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

// Breaks styled spans into lines and places their glyphs in a box with its origin at the bottom
// left and y up. A Layouter serves one call, and its steps must run in order because each reads
// what the earlier ones left: characters with faces and advances, line ranges, line sizes, the
// lines kept, then positions. Faces report pixels while results are in canvas units, so metrics
// are multiplied by m_Unit. Measuring takes the same path but stops before glyphs and link boxes
// are produced.
constexpr std::size_t c_None = static_cast<std::size_t>(-1);

struct Char {
  char32_t c = 0;
  std::size_t span = 0;
  TextFace* face = nullptr;
  float advance = 0.0f;
};

// A half-open range [begin, end) of m_Chars. Spaces skipped at a soft break and the '\n' of a hard
// one belong to no line.
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0.0f;
  float ascent = 0.0f;
  float height = 0.0f;
};

// Rounds to the nearest whole pixel size, at least 1: 13 units at scale 1.25 are 16.25 pixels, so
// 16. Non-finite values give 1 because lround has no usable result for them.
int PixelSize(float canvasUnits, float canvasScale) {
  const float pixels = canvasUnits * canvasScale;
  return std::isfinite(pixels) ? std::max(1, static_cast<int>(std::lround(pixels))) : 1;
}

class Layouter {
 public:
  Layouter(const RichText& text, const TextSettings& settings, TextFaces& faces, bool placeGlyphs)
      : m_PlaceGlyphs(placeGlyphs),
        m_Text(text),
        m_Settings(settings),
        m_Faces(faces),
        m_Scale(settings.canvasScale > 0.0f && std::isfinite(settings.canvasScale)
                    ? settings.canvasScale
                    : 1.0f),
        m_Unit(1.0f / m_Scale) {}

  RichTextLayout Run() {
    CollectChars();
    BreakLines();
    MeasureLines();
    Truncate();
    Place();
    return std::move(m_Out);
  }

 private:
  // Rounds to a whole screen pixel, not a whole canvas unit: at scale 1.5, 10.2 units are 15.3
  // pixels, which snap to 15 and come back as 10.
  float Snap(float v) const { return std::round(v * m_Scale) / m_Scale; }

  // Pairs are kerned only within one face, so there is no kerning where bold or the size changes.
  float Kerning(std::size_t left, std::size_t right) const {
    const Char& a = m_Chars[left];
    const Char& b = m_Chars[right];
    return a.face != nullptr && a.face == b.face ? a.face->Kerning(a.c, b.c) * m_Unit : 0.0f;
  }

  void CollectChars() {
    m_BaseFace = m_Faces.Get(m_Settings.bold, PixelSize(m_Settings.fontSize, m_Scale));
    for (std::size_t s = 0; s < m_Text.spans.size(); ++s) {
      const TextSpan& span = m_Text.spans[s];
      TextFace* face = m_Faces.Get(m_Settings.bold || span.style.bold,
                                   PixelSize(m_Settings.fontSize * span.style.sizeScale, m_Scale));
      for (char32_t c : span.text) {
        // Tabs read as spaces; other control characters (a '\r' before '\n') take no room.
        if (c == U'\t') c = U' ';
        if (c < U' ' && c != U'\n') continue;
        const float advance =
            face != nullptr && c != U'\n' ? face->Advance(c) * m_Unit : 0.0f;
        m_Chars.push_back(Char{c, s, face, advance});
      }
    }
  }

  /// Greedy: a line breaks at its last space before it would pass the box width, or inside a
  /// word too long for a line of its own; '\n' always breaks.
  void BreakLines() {
    const std::size_t n = m_Chars.size();
    const float limit = m_Settings.box.x;
    std::size_t start = 0;
    while (true) {
      std::size_t end = n;
      std::size_t next = n;
      bool hard = true;
      std::size_t lastSpace = c_None;
      float width = 0.0f;
      for (std::size_t j = start; j <= n; ++j) {
        if (j == n || m_Chars[j].c == U'\n') {
          end = j;
          // Reaching n gives n + 1, which ends the outer loop. A final '\n' gives exactly n, so
          // one more pass adds an empty last line.
          next = j + 1;
          break;
        }
        const float wider = width + m_Chars[j].advance + (j > start ? Kerning(j - 1, j) : 0.0f);
        // Requiring j > start leaves at least one character on each soft-broken line, so even a
        // zero-width box makes progress. Spaces never trigger the break. With "ab cd", advances of
        // 10 and a limit of 35, 'c' would reach 40: the line becomes [0, 2) and the next starts at
        // 3.
        if (m_Settings.wrap && wider > limit && j > start && m_Chars[j].c != U' ') {
          hard = false;
          // A space at the very start of the line is no break point, since breaking there would
          // produce an empty line.
          const bool atSpace = lastSpace != c_None && lastSpace > start;
          end = atSpace ? lastSpace : j;
          next = atSpace ? lastSpace + 1 : j;
          break;
        }
        if (m_Chars[j].c == U' ') lastSpace = j;
        width = wider;
      }
      if (!hard) {
        while (end > start && m_Chars[end - 1].c == U' ') --end;
        while (next < n && m_Chars[next].c == U' ') ++next;
      }
      m_Lines.push_back(Line{start, end});
      // Past the end after a hard break, or nothing but skipped spaces left after a soft one.
      if (next > n || (!hard && next == n)) break;
      start = next;
    }
  }

  void MeasureLines() {
    for (Line& line : m_Lines) {
      for (std::size_t i = line.begin; i < line.end; ++i) {
        line.width += m_Chars[i].advance + (i > line.begin ? Kerning(i - 1, i) : 0.0f);
        if (TextFace* face = m_Chars[i].face) {
          line.ascent = std::max(line.ascent, face->Ascent() * m_Unit);
          line.height = std::max(line.height, face->LineHeight() * m_Unit);
        }
      }
      // A line without characters has no face to take its height from, so the label's base face
      // gives blank lines their room.
      if (line.height == 0.0f && m_BaseFace != nullptr) {
        line.ascent = m_BaseFace->Ascent() * m_Unit;
        line.height = m_BaseFace->LineHeight() * m_Unit;
      }
    }
  }

  // Keeps whole lines from the top and stops at the first that does not fit, even if a later one
  // is shorter. Three lines of 40 in a box of 100 keep two and drop one.
  void Truncate() {
    if (!m_Settings.truncate) return;
    float height = 0.0f;
    std::size_t kept = 0;
    while (kept < m_Lines.size() && height + m_Lines[kept].height <= m_Settings.box.y + 1e-3f) {
      height += m_Lines[kept++].height;
    }
    m_Out.droppedLines = static_cast<int>(m_Lines.size() - kept);
    m_Lines.resize(kept);
  }

  void Place() {
    float height = 0.0f;
    for (const Line& line : m_Lines) {
      height += line.height;
      m_Out.size.x = std::max(m_Out.size.x, line.width);
    }
    m_Out.size.y = height;
    m_Out.lines = static_cast<int>(m_Lines.size());
    const glm::vec2 align = AnchorFraction(m_Settings.alignment);
    if (!m_PlaceGlyphs) return;
    // Free height is shared out by the alignment: a box of 100 with 40 of text starts at 100 for
    // upper, 70 for middle and 40 for lower. Text taller than the box makes the free height
    // negative, so middle alignment spills over both edges.
    float lineTop = m_Settings.box.y - Snap((m_Settings.box.y - height) * align.y);
    for (const Line& line : m_Lines) {
      PlaceLine(line, Snap((m_Settings.box.x - line.width) * align.x), lineTop);
      lineTop -= line.height;
    }
  }

  void PlaceLine(const Line& line, float left, float top) {
    // The line's largest ascent sets one baseline for all its characters, so mixed sizes line up
    // at the foot.
    const float baseline = Snap(top - line.ascent);
    float pen = left;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Char& ch = m_Chars[i];
      if (i > line.begin) pen += Kerning(i - 1, i);
      if (ch.face != nullptr) {
        const FaceGlyph glyph = ch.face->Glyph(ch.c);
        if (glyph.size.x > 0.0f && glyph.size.y > 0.0f) {
          // The glyph offset counts down from the top of its own face, hence that face's ascent
          // and not the line's. With a unit of 1, baseline 50, ascent 30 and offset 8 put the
          // glyph's top at 72.
          const float glyphTop = baseline + ch.face->Ascent() * m_Unit - glyph.offset.y * m_Unit;
          const float x = pen + glyph.offset.x * m_Unit;
          m_Out.glyphs.push_back(PlacedGlyph{{x, glyphTop - glyph.size.y * m_Unit},
                                             {x + glyph.size.x * m_Unit, glyphTop},
                                             glyph.uv,
                                             ch.face,
                                             ch.span});
        }
      }
      // Called for characters without an image too, so spaces inside a link stay part of its box.
      AddToLinkBox(m_Text.spans[ch.span].style.link, pen, pen + ch.advance, top, line.height,
                   i == line.begin);
      pen += ch.advance;
    }
  }

  // Neighbouring characters of one link widen the same box even across spans, such as a bold word
  // inside it. An unlinked character or a new line closes the box.
  void AddToLinkBox(int link, float from, float to, float top, float height, bool lineStart) {
    if (link < 0) {
      m_OpenLink = -1;
      return;
    }
    if (!lineStart && link == m_OpenLink && !m_Out.linkBoxes.empty()) {
      UIRect& rect = m_Out.linkBoxes.back().rect;
      rect = UIRect::FromMinMax(rect.min(), {std::max(rect.max().x, to), rect.max().y});
      return;
    }
    m_OpenLink = link;
    m_Out.linkBoxes.push_back(LinkBox{link, UIRect::FromMinMax({from, top - height}, {to, top})});
  }

  bool m_PlaceGlyphs;
  const RichText& m_Text;
  const TextSettings& m_Settings;
  TextFaces& m_Faces;
  // Must stay declared before m_Unit, whose initialiser divides by it. Zero, negative or
  // non-finite canvas scales are replaced by 1 first.
  float m_Scale;
  float m_Unit;
  TextFace* m_BaseFace = nullptr;
  std::vector<Char> m_Chars;
  std::vector<Line> m_Lines;
  int m_OpenLink = -1;
  RichTextLayout m_Out;
};

}  // namespace

RichTextLayout LayOutRichText(const RichText& text, const TextSettings& settings,
                              TextFaces& faces) {
  return Layouter(text, settings, faces, true).Run();
}

RichTextLayout MeasureRichText(const RichText& text, const TextSettings& settings, TextFaces& faces) {
  return Layouter(text, settings, faces, false).Run();
}

}  // namespace platform::ui
