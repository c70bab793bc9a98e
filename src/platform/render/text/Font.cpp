/// @file Glyph rasterisation into the atlas, kerning, measuring and line layout.
#include "platform/render/text/Font.h"

#include "platform/log/Log.h"
#include "platform/render/text/Utf8.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Draws glyphs into one atlas image on first use and lays out text as quads that point into it.
// Layout decodes the UTF-8, breaks it into lines, measures them and then places each glyph;
// GetGlyph serves it from the cache or calls Rasterise, which takes atlas space from Reserve.
// Measuring or laying out text can therefore change the atlas, and m_AtlasVersion goes up each
// time pixels are added. Line breaking, LineWidth and placement add up kerning and advance in the
// same way and must stay in step.
constexpr int c_Padding = 1;  // keeps neighbours out of a glyph's linear filtering

/// Room for about 256 glyphs, as a power of two no larger than what every GLES 3 device supports.
int AtlasSide(float lineHeight) {
  // Sixteen padded rows of line height: a line height of 20 wants 16 * 22 = 352 and gets 512,
  // while 200 wants 3232 and stops at 2048.
  const int wanted = 16 * (static_cast<int>(std::ceil(lineHeight)) + 2 * c_Padding);
  int side = 256;
  while (side < wanted && side < 2048) side *= 2;
  return side;
}

struct LineRange {
  size_t begin = 0;
  size_t end = 0;
};

}  // namespace

std::unique_ptr<Font> Font::Open(const std::string& path, int pixelSize) {
  // An out-of-range size is replaced, not clamped: both 0 and 600 become 16.
  if (pixelSize < 1 || pixelSize > 512) {
    Log::Warning("Font '{}': pixel size {} is out of range; using 16", path, pixelSize);
    pixelSize = 16;
  }
  // SDL_ttf counts its starts, so each successful TTF_Init needs one TTF_Quit: below when the file
  // does not open, otherwise in the destructor.
  if (TTF_Init() != 0) {
    Log::Error("Font '{}': SDL_ttf does not start: {}", path, TTF_GetError());
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) {
    Log::Error("Font '{}' cannot be opened: {}", path, TTF_GetError());
    TTF_Quit();
    return nullptr;
  }
  return std::unique_ptr<Font>(new Font(font, pixelSize, path));
}

Font::Font(TTF_Font* font, int pixelSize, std::string path)
    : m_Font(font), m_Path(std::move(path)), m_PixelSize(pixelSize) {
  TTF_SetFontHinting(m_Font, TTF_HINTING_LIGHT);
  TTF_SetFontKerning(m_Font, 1);
  m_LineHeight = static_cast<float>(TTF_FontLineSkip(m_Font));
  m_Ascent = static_cast<float>(TTF_FontAscent(m_Font));
  m_Descent = static_cast<float>(-TTF_FontDescent(m_Font));
  const int side = AtlasSide(m_LineHeight);
  m_Atlas = Image(side, side);
  // Must be set before the loop below, because Rasterise reads it for characters the font lacks.
  m_Fallback =
      TTF_GlyphIsProvided32(m_Font, c_ReplacementCharacter) ? c_ReplacementCharacter : U'?';
  for (char32_t c = 32; c < 127; ++c) Rasterise(c);
}

Font::~Font() {
  // The font has to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  TTF_CloseFont(m_Font);
  TTF_Quit();
}

const Glyph& Font::GetGlyph(char32_t codepoint) {
  auto it = m_Glyphs.find(codepoint);
  return it != m_Glyphs.end() ? it->second : Rasterise(codepoint);
}

// Packs glyphs left to right on shelves, each as tall as its tallest glyph. A 10x14 glyph takes
// 12x16: the first one gets the rect (1, 1, 10, 14) and moves the cursor to x = 12. When there is
// no room, `rect` is left untouched.
bool Font::Reserve(glm::ivec2 size, IntRect& rect) {
  const glm::ivec2 padded = size + 2 * c_Padding;
  if (m_ShelfCursor.x + padded.x > m_Atlas.Width()) {
    m_ShelfCursor = {0, m_ShelfCursor.y + m_ShelfHeight};
    m_ShelfHeight = 0;
  }
  if (padded.x > m_Atlas.Width() || m_ShelfCursor.y + padded.y > m_Atlas.Height()) return false;
  rect = {m_ShelfCursor.x + c_Padding, m_ShelfCursor.y + c_Padding, size.x, size.y};
  m_ShelfCursor.x += padded.x;
  m_ShelfHeight = std::max(m_ShelfHeight, padded.y);
  return true;
}

const Glyph& Font::Rasterise(char32_t codepoint) {
  // The fallback itself is exempt, since a font without even '?' would otherwise recurse forever.
  // The substitute is a copy, so it shares the fallback's atlas pixels while the fallback's own
  // entry keeps its codepoint.
  if (codepoint != m_Fallback && !TTF_GlyphIsProvided32(m_Font, codepoint)) {
    Glyph substitute = GetGlyph(m_Fallback);
    substitute.codepoint = codepoint;
    return m_Glyphs[codepoint] = substitute;
  }
  Glyph glyph;
  glyph.codepoint = codepoint;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  TTF_GlyphMetrics32(m_Font, codepoint, &minX, &maxX, &minY, &maxY, &advance);
  glyph.advance = static_cast<float>(advance);

  SDL_Surface* rendered =
      TTF_RenderGlyph32_Blended(m_Font, codepoint, SDL_Color{255, 255, 255, 255});
  SDL_Surface* rgba =
      rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (rgba) {
    // Keep only the inked pixels; the rendered surface starts at the line's top edge and at the
    // pen (or left of it, for glyphs that reach back past the pen).
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    // RGBA32 fixes the byte order in memory on every platform, so alpha is byte 3. Rows are pitch
    // bytes apart, which may be more than 4 * w.
    const auto alpha = [rgba](int x, int y) {
      return static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
    };
    for (int y = 0; y < rgba->h; ++y) {
      for (int x = 0; x < rgba->w; ++x) {
        if (alpha(x, y) == 0) continue;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
    // x1 stays -1 when no pixel has ink, as for a space; such a glyph takes no atlas room but
    // keeps its advance.
    if (x1 >= x0 && Reserve({x1 - x0 + 1, y1 - y0 + 1}, glyph.atlasRect)) {
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          const uint8_t a = alpha(x, y);
          // White premultiplied by its coverage, so all four channels equal alpha.
          m_Atlas.Set(glyph.atlasRect.x + x - x0, glyph.atlasRect.y + y - y0, {a, a, a, a});
        }
      }
      // Measured from the pen and the line's top, the same origin Layout adds it to. With minX =
      // -2 and ink from column 0, the glyph starts 2 pixels left of the pen.
      glyph.offset = {std::min(0, minX) + x0, y0};
      ++m_AtlasVersion;
    } else if (x1 >= x0 && !m_AtlasFullReported) {
      m_AtlasFullReported = true;
      Log::Warning("Font '{}' at {} px: glyph atlas full; further new glyphs are left blank",
                   m_Path, m_PixelSize);
    }
  }
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(rendered);
  // Blank glyphs are cached too, so one that failed to render or to fit is not tried again on the
  // next lookup.
  return m_Glyphs[codepoint] = glyph;
}

float Font::Kerning(char32_t left, char32_t right) {
  // 0 marks the start of a line, where there is no left neighbour.
  if (left == 0) return 0.0f;
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(m_Font, left, right));
}

float Font::LineWidth(std::u32string_view line) {
  float width = 0.0f;
  char32_t previous = 0;
  for (char32_t c : line) {
    width += Kerning(previous, c) + GetGlyph(c).advance;
    previous = c;
  }
  return width;
}

glm::vec4 Font::GlyphUv(const Glyph& glyph) const {
  const auto width = static_cast<float>(m_Atlas.Width());
  const auto height = static_cast<float>(m_Atlas.Height());
  const IntRect& r = glyph.atlasRect;
  // Answers left, bottom, right, top. Atlas rows count downwards while v counts upwards, hence the
  // 1 - y: in a 256-pixel atlas, a rect at y = 1 with height 12 spans v from 1 - 13/256 to 1 -
  // 1/256.
  return {static_cast<float>(r.x) / width, 1.0f - static_cast<float>(r.y + r.height) / height,
          static_cast<float>(r.x + r.width) / width, 1.0f - static_cast<float>(r.y) / height};
}

glm::vec2 Font::Measure(std::string_view utf8) {
  return Layout(utf8).size;
}

TextLayout Font::Layout(std::string_view utf8, const TextLayoutOptions& options) {
  const std::u32string text = DecodeUtf8(utf8);
  const float maxWidth = std::max(options.maxWidth, 0.0f);

  // Greedy wrapping: a line breaks at its last space before it would pass maxWidth, or inside a
  // word too long for a line of its own. '\n' always breaks.
  std::vector<LineRange> lines;
  size_t paragraph = 0;
  // The <= lets empty text and a trailing '\n' produce a line of their own: "" gives one line and
  // "a\n" gives two.
  while (paragraph <= text.size()) {
    size_t paragraphEnd = text.find(U'\n', paragraph);
    if (paragraphEnd == std::u32string::npos) paragraphEnd = text.size();
    size_t position = paragraph;
    do {
      const size_t lineStart = position;
      size_t lastSpace = std::u32string::npos;
      size_t end = paragraphEnd;
      size_t next = paragraphEnd;
      float width = 0.0f;
      char32_t previous = 0;
      for (size_t i = lineStart; i < paragraphEnd; ++i) {
        const char32_t c = text[i];
        const float wider = width + Kerning(previous, c) + GetGlyph(c).advance;
        // i > lineStart puts at least one character on each line, so a width narrower than a glyph
        // still makes progress. Spaces may hang over the edge. With 10-pixel advances and no
        // kerning, "ab cd" at maxWidth 35 overflows at 'c' (40) and breaks into "ab" and "cd".
        if (maxWidth > 0.0f && wider > maxWidth && i > lineStart && c != U' ') {
          end = lastSpace != std::u32string::npos ? lastSpace : i;
          next = lastSpace != std::u32string::npos ? lastSpace + 1 : i;
          break;
        }
        if (c == U' ') lastSpace = i;
        width = wider;
        previous = c;
      }
      while (end > lineStart && text[end - 1] == U' ' && end != paragraphEnd) --end;
      while (next < paragraphEnd && text[next] == U' ' && next != lineStart) ++next;
      lines.push_back({lineStart, end});
      position = next;
    } while (position < paragraphEnd);
    paragraph = paragraphEnd + 1;
  }

  TextLayout layout;
  layout.lines = static_cast<int>(lines.size());
  std::vector<float> widths;
  for (const LineRange& line : lines) {
    widths.push_back(
        LineWidth(std::u32string_view(text).substr(line.begin, line.end - line.begin)));
    layout.size.x = std::max(layout.size.x, widths.back());
  }
  layout.size.y = static_cast<float>(lines.size()) * m_LineHeight;
  // Without a maximum width, the widest line serves as the box that shorter lines are centred or
  // right-aligned in.
  const float box = maxWidth > 0.0f ? maxWidth : layout.size.x;
  const float alignFactor = options.align == TextAlign::CENTER  ? 0.5f
                            : options.align == TextAlign::RIGHT ? 1.0f
                                                                : 0.0f;

  for (size_t l = 0; l < lines.size(); ++l) {
    // Rounding starts each line on a whole pixel: a 45-pixel line centred in 100 starts at 28, not
    // 27.5.
    float pen = std::round((box - widths[l]) * alignFactor);
    const float top = static_cast<float>(l) * m_LineHeight;
    char32_t previous = 0;
    for (size_t i = lines[l].begin; i < lines[l].end; ++i) {
      const char32_t c = text[i];
      pen += Kerning(previous, c);
      const Glyph& glyph = GetGlyph(c);
      if (!glyph.atlasRect.Empty()) {
        GlyphQuad quad;
        quad.position = {pen + static_cast<float>(glyph.offset.x),
                         top + static_cast<float>(glyph.offset.y)};
        quad.size = {static_cast<float>(glyph.atlasRect.width),
                     static_cast<float>(glyph.atlasRect.height)};
        quad.uv = GlyphUv(glyph);
        quad.codepoint = c;
        // Counts decoded codepoints, not bytes: in "é!" the '!' has index 1. Blank glyphs get no
        // quad, so the indices can skip numbers.
        quad.index = i;
        layout.quads.push_back(quad);
      }
      pen += glyph.advance;
      previous = c;
    }
  }
  return layout;
}

}  // namespace platform
