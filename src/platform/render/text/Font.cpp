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

// Turns UTF-8 text into positioned, textured quads, drawing glyphs into a shared atlas the first
// time they are needed. Layout breaks lines using advances and kerning alone, then places glyphs
// through GetGlyph, which rasterises on a miss; that reserves atlas space and may enlarge the
// atlas. Growth changes texture coordinates but not pixel places, so a generation counter tells
// holders of old coordinates to recompute them. Measure and the wrapping step leave the atlas
// untouched.
constexpr int c_Padding = 1;  // keeps neighbours out of a glyph's linear filtering

/// Room for about 256 glyphs, as a power of two no larger than what every GLES 3 device supports.
int MaxAtlasSide(float lineHeight) {
  // Sixteen cells along each side, each a line high plus padding. A line height of 20 gives 16 *
  // 22 = 352, rounded up to 512.
  const int wanted = 16 * (static_cast<int>(std::ceil(lineHeight)) + 2 * c_Padding);
  int side = 256;
  while (side < wanted && side < 2048) side *= 2;
  return side;
}

/// Room for a label's worth of glyphs (about 16): most sizes never need more.
int FirstAtlasSide(float lineHeight, int maxSide) {
  // Four cells along each side: a line height of 20 gives 4 * 22 = 88, rounded up to 128.
  const int wanted = 4 * (static_cast<int>(std::ceil(lineHeight)) + 2 * c_Padding);
  int side = 64;
  while (side < wanted && side < maxSide) side *= 2;
  return std::min(side, maxSide);
}

// Half-open range of indices into the decoded text, not into the UTF-8 bytes.
struct LineRange {
  size_t begin = 0;
  size_t end = 0;
};

}  // namespace

// Returns null when the library or the file fails. SDL_ttf counts its starts, so each successful
// TTF_Init here is paired with one TTF_Quit, either on the failure path below or in the
// destructor.
std::unique_ptr<Font> Font::Open(const std::string& path, int pixelSize) {
  if (pixelSize < 1 || pixelSize > 512) {
    Log::Warning("Font '{}': pixel size {} is out of range; using 16", path, pixelSize);
    pixelSize = 16;
  }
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
  // SDL_ttf gives the descent as a negative number below the baseline; it is kept as a positive
  // distance.
  m_Descent = static_cast<float>(-TTF_FontDescent(m_Font));
  m_MaxAtlasSide = MaxAtlasSide(m_LineHeight);
  // The fallback may itself be absent from the font. Advance and Rasterise therefore exempt it
  // from their substitution step, which would otherwise recurse without end.
  m_Fallback =
      TTF_GlyphIsProvided32(m_Font, c_ReplacementCharacter) ? c_ReplacementCharacter : U'?';
}

Font::~Font() {
  // The font must be closed before TTF_Quit, which may shut the library down.
  TTF_CloseFont(m_Font);
  TTF_Quit();
}

const Glyph& Font::GetGlyph(char32_t codepoint) {
  auto it = m_Glyphs.find(codepoint);
  return it != m_Glyphs.end() ? it->second : Rasterise(codepoint);
}

// Answers from a cached glyph or a cached advance before asking SDL_ttf, and draws nothing.
// Measuring long text thus costs no atlas space.
float Font::Advance(char32_t codepoint) {
  if (const auto it = m_Glyphs.find(codepoint); it != m_Glyphs.end()) return it->second.advance;
  if (const auto it = m_Advances.find(codepoint); it != m_Advances.end()) return it->second;
  if (codepoint != m_Fallback && !TTF_GlyphIsProvided32(m_Font, codepoint)) {
    return m_Advances[codepoint] = Advance(m_Fallback);
  }
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  TTF_GlyphMetrics32(m_Font, codepoint, &minX, &maxX, &minY, &maxY, &advance);
  return m_Advances[codepoint] = static_cast<float>(advance);
}

// Doubles the atlas, keeping every glyph at its pixel place; only their texture coordinates
// change.
bool Font::GrowAtlas() {
  // Starts at the small size, then doubles: 128, 256, 512. A step past the maximum is refused and
  // leaves the atlas as it was.
  const int side = m_Atlas.Width() == 0 ? FirstAtlasSide(m_LineHeight, m_MaxAtlasSide) : m_Atlas.Width() * 2;
  if (side > m_MaxAtlasSide) return false;
  Image grown(side, side);
  // Copying to the same corner keeps stored rectangles and the shelf cursor valid.
  grown.Blit(m_Atlas, 0, 0);
  const bool hadGlyphs = m_Atlas.Width() > 0;
  m_Atlas = std::move(grown);
  // The first allocation does not count, as no texture coordinates can have been handed out before
  // it.
  if (hadGlyphs) ++s_AtlasGeneration;
  return true;
}

// Packs glyphs left to right on shelves as tall as their tallest glyph. In a 128-pixel atlas with
// the cursor at (120, 0) and a shelf 20 high, a 10x14 glyph needs 12x16 with padding, so it opens
// a shelf at y 20 and gets the rectangle (1, 21, 10, 14).
bool Font::Reserve(glm::ivec2 size, IntRect& rect) {
  const glm::ivec2 padded = size + 2 * c_Padding;
  for (;;) {
    // Works on copies, so a try that does not fit changes nothing; after growth the glyph is tried
    // again on the current shelf, which now has room to its right.
    glm::ivec2 cursor = m_ShelfCursor;
    int shelf = m_ShelfHeight;
    if (cursor.x + padded.x > m_Atlas.Width()) {
      cursor = {0, cursor.y + shelf};
      shelf = 0;
    }
    if (padded.x <= m_Atlas.Width() && cursor.y + padded.y <= m_Atlas.Height()) {
      m_ShelfCursor = cursor;
      m_ShelfHeight = shelf;
      break;
    }
    if (!GrowAtlas()) return false;
  }
  rect = {m_ShelfCursor.x + c_Padding, m_ShelfCursor.y + c_Padding, size.x, size.y};
  m_ShelfCursor.x += padded.x;
  m_ShelfHeight = std::max(m_ShelfHeight, padded.y);
  return true;
}

const Glyph& Font::Rasterise(char32_t codepoint) {
  if (codepoint != m_Fallback && !TTF_GlyphIsProvided32(m_Font, codepoint)) {
    // A copy, so that changing the codepoint leaves the fallback's own entry alone. Both entries
    // share one atlas rectangle, and no second picture is drawn.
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
  // This format puts alpha in the fourth byte on any byte order, which the lookup below relies on.
  // Rows are stepped by pitch because they may be wider than the pixels they hold.
  SDL_Surface* rgba =
      rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (rgba) {
    // Keep only the inked pixels; the rendered surface starts at the line's top edge and at the
    // pen (or left of it, for glyphs that reach back past the pen).
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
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
    // The bounds start inverted, so a glyph without ink, such as a space, still has x1 below x0
    // here. It takes no atlas space and keeps an empty rectangle but a real advance.
    if (x1 >= x0 && Reserve({x1 - x0 + 1, y1 - y0 + 1}, glyph.atlasRect)) {
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          const uint8_t a = alpha(x, y);
          // White premultiplied by coverage, so multiplying by a premultiplied vertex colour tints
          // the glyph correctly.
          m_Atlas.Set(glyph.atlasRect.x + x - x0, glyph.atlasRect.y + y - y0, {a, a, a, a});
        }
      }
      // Measured from the pen and the line's top. With minX -2 the surface begins 2 left of the
      // pen, so ink in column 0 gives -2; with minX 3 it begins at the pen and ink in column 3
      // gives 3.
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
  // Stored even when drawing failed or the atlas was full, so the same glyph is not attempted
  // again on every use.
  return m_Glyphs[codepoint] = glyph;
}

float Font::Kerning(char32_t left, char32_t right) {
  // Zero marks the start of a line, where there is no left neighbour.
  if (left == 0) return 0.0f;
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(m_Font, left, right));
}

// Adds the same kerning and advances as the pen in Layout, which is what makes centred and
// right-aligned lines land correctly.
float Font::LineWidth(std::u32string_view line) {
  float width = 0.0f;
  char32_t previous = 0;
  for (char32_t c : line) {
    width += Kerning(previous, c) + Advance(c);
    previous = c;
  }
  return width;
}

// Returns left, bottom, right, top. Atlas rows count down from the top while v counts up, hence
// the 1 minus: the rectangle (1, 21, 10, 14) in a 128-pixel atlas has v from 93/128 to 107/128.
glm::vec4 Font::GlyphUv(const Glyph& glyph) const {
  if (m_Atlas.Empty()) return glm::vec4(0.0f);
  const auto width = static_cast<float>(m_Atlas.Width());
  const auto height = static_cast<float>(m_Atlas.Height());
  const IntRect& r = glyph.atlasRect;
  return {static_cast<float>(r.x) / width, 1.0f - static_cast<float>(r.y + r.height) / height,
          static_cast<float>(r.x + r.width) / width, 1.0f - static_cast<float>(r.y) / height};
}

// Breaks at '\n' alone, without wrapping. Empty text still measures one line high, and a trailing
// '\n' adds a line.
glm::vec2 Font::Measure(std::string_view utf8) {
  const std::u32string text = DecodeUtf8(utf8);
  glm::vec2 size{0.0f};
  size_t begin = 0;
  for (;;) {
    const size_t end = std::min(text.find(U'\n', begin), text.size());
    size.x = std::max(size.x, LineWidth(std::u32string_view(text).substr(begin, end - begin)));
    size.y += m_LineHeight;
    if (end == text.size()) return size;
    begin = end + 1;
  }
}

// Works in two passes, because a line's start depends on its full width: first the line ranges are
// found, then the quads are placed. A maxWidth of zero or less turns wrapping off.
TextLayout Font::Layout(std::string_view utf8, const TextLayoutOptions& options) {
  const std::u32string text = DecodeUtf8(utf8);
  const float maxWidth = std::max(options.maxWidth, 0.0f);

  // Greedy wrapping: a line breaks at its last space before it would pass maxWidth, or inside a
  // word too long for a line of its own. '\n' always breaks.
  std::vector<LineRange> lines;
  size_t paragraph = 0;
  // Less-or-equal lets empty text, or the empty paragraph after a final '\n', still produce a
  // line, in step with Measure.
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
        const float wider = width + Kerning(previous, c) + Advance(c);
        // The first character is accepted even if too wide, so every line makes progress. Spaces
        // may hang over the edge: at 10 pixels a character and maxWidth 50, the space after
        // "hello" passes, and the 'w' of "world" then breaks the line back at that space.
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
      // Spaces around a wrap are already trimmed from the range, so they do not disturb alignment.
      // Spaces at a paragraph's own end remain and count towards its width.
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
  // Lines align within maxWidth when one is set, otherwise against the widest line.
  const float box = maxWidth > 0.0f ? maxWidth : layout.size.x;
  const float alignFactor = options.align == TextAlign::CENTER  ? 0.5f
                            : options.align == TextAlign::RIGHT ? 1.0f
                                                                : 0.0f;

  // Must be read before the first GetGlyph below, or growth during this call would go unnoticed.
  const unsigned generation = s_AtlasGeneration;
  for (size_t l = 0; l < lines.size(); ++l) {
    // Rounded to a whole pixel to keep glyphs sharp; advances and kerning are whole numbers, so
    // the pen stays on the grid. A 61-pixel line centred in 100 starts at 19.5, rounded to 20.
    float pen = std::round((box - widths[l]) * alignFactor);
    const float top = static_cast<float>(l) * m_LineHeight;
    char32_t previous = 0;
    for (size_t i = lines[l].begin; i < lines[l].end; ++i) {
      const char32_t c = text[i];
      pen += Kerning(previous, c);
      const Glyph& glyph = GetGlyph(c);
      // Blank glyphs get no quad but still move the pen, so quad.index can skip values.
      if (!glyph.atlasRect.Empty()) {
        GlyphQuad quad;
        quad.position = {pen + static_cast<float>(glyph.offset.x),
                         top + static_cast<float>(glyph.offset.y)};
        quad.size = {static_cast<float>(glyph.atlasRect.width),
                     static_cast<float>(glyph.atlasRect.height)};
        quad.uv = GlyphUv(glyph);
        quad.codepoint = c;
        quad.index = i;
        layout.quads.push_back(quad);
      }
      pen += glyph.advance;
      previous = c;
    }
  }
  // A glyph rasterised on the way may have grown the atlas under the quads placed before it.
  if (generation != s_AtlasGeneration) {
    // These glyphs are all cached by now, so the lookup cannot grow the atlas again. Positions and
    // sizes are in pixels and stay right.
    for (GlyphQuad& quad : layout.quads) quad.uv = GlyphUv(GetGlyph(quad.codepoint));
  }
  return layout;
}

}  // namespace platform
