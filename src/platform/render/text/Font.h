/// @file One typeface at one pixel size: glyph atlas, metrics, measuring and plain-text layout.
#pragma once

#include "platform/render/device/RenderTypes.h"
#include "platform/render/texture/Image.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform {

/// A glyph's metrics and its place in the atlas. Pixel units, y down.
struct Glyph {
  char32_t codepoint = 0;
  /// Pen advance to the next glyph (before kerning).
  float advance = 0.0f;
  /// Where the glyph's pixels are in the atlas (empty for spaces).
  IntRect atlasRect;
  /// Top-left of the atlas rectangle relative to the pen position on the line's top edge.
  glm::ivec2 offset{0};
};

/// One placed glyph of a layout.
struct GlyphQuad {
  /// Top-left corner and size in pixels, relative to the layout's top-left, y down.
  glm::vec2 position{0.0f};
  glm::vec2 size{0.0f};
  /// Texture coordinates (u0, v0, u1, v1) of the bottom-left and top-right corners (y up).
  glm::vec4 uv{0.0f};
  char32_t codepoint = 0;
  /// Index of the code point in the decoded text (for link hit boxes and caret positions).
  size_t index = 0;
};

enum class TextAlign { LEFT, CENTER, RIGHT };

/// How a plain text is laid out: wrapped at spaces to `maxWidth` (0: no wrapping), aligned per
/// line.
struct TextLayoutOptions {
  float maxWidth = 0.0f;
  TextAlign align = TextAlign::LEFT;
};

/// The result of laying out a text.
struct TextLayout {
  std::vector<GlyphQuad> quads;
  /// The widest line and the total height (lines times the line height).
  glm::vec2 size{0.0f};
  int lines = 0;
};

/// A font at a pixel size. Measuring reads metrics only; a glyph is rasterised white-on-
/// transparent into the font's one atlas picture the first time it is drawn, so drawing text is
/// one texture. The atlas starts small and doubles when full (up to 2048 pixels a side): a size
/// tried while fitting a label, but never drawn, costs no picture at all.
class Font {
 public:
  /// Opens a TrueType file; a missing or broken file is logged and answers null.
  static std::unique_ptr<Font> Open(const std::string& path, int pixelSize);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int PixelSize() const { return m_PixelSize; }
  /// Distance between two lines' top edges.
  float LineHeight() const { return m_LineHeight; }
  /// Baseline below the line's top edge.
  float Ascent() const { return m_Ascent; }
  /// Extent below the baseline (positive).
  float Descent() const { return m_Descent; }

  /// The glyph of a code point, rasterised into the atlas; one the font lacks is drawn as U+FFFD
  /// (or '?').
  const Glyph& GetGlyph(char32_t codepoint);
  /// The pen advance of a code point (before kerning), without rasterising it.
  float Advance(char32_t codepoint);
  /// Extra advance between two neighbouring glyphs (usually zero or negative).
  float Kerning(char32_t left, char32_t right);

  /// Width of one line (no wrapping), advances and kerning included.
  float LineWidth(std::u32string_view line);
  /// Width and height of a text, breaking lines at '\n' only.
  glm::vec2 Measure(std::string_view utf8);
  TextLayout Layout(std::string_view utf8, const TextLayoutOptions& options = {});

  /// The atlas picture, premultiplied white (empty until a glyph is drawn); its version changes
  /// whenever glyphs are added.
  const Image& Atlas() const { return m_Atlas; }
  uint32_t AtlasVersion() const { return m_AtlasVersion; }
  /// Texture coordinates of a glyph (u0, v0, u1, v1), y up like every texture. They change when
  /// the atlas grows.
  glm::vec4 GlyphUv(const Glyph& glyph) const;
  /// Counts atlas growths of every font: texture coordinates computed before it changed are stale.
  static unsigned AtlasGeneration() { return s_AtlasGeneration; }

 private:
  Font(TTF_Font* font, int pixelSize, std::string path);
  const Glyph& Rasterise(char32_t codepoint);
  bool Reserve(glm::ivec2 size, IntRect& rect);
  bool GrowAtlas();
  std::vector<std::u32string> WrapLines(const std::u32string& text, float maxWidth);

  TTF_Font* m_Font = nullptr;
  std::string m_Path;
  int m_PixelSize = 0;
  float m_LineHeight = 0.0f;
  float m_Ascent = 0.0f;
  float m_Descent = 0.0f;
  std::map<char32_t, Glyph> m_Glyphs;
  std::map<char32_t, float> m_Advances;
  char32_t m_Fallback = U'?';
  Image m_Atlas;
  uint32_t m_AtlasVersion = 0;
  glm::ivec2 m_ShelfCursor{0};
  int m_ShelfHeight = 0;
  bool m_AtlasFullReported = false;
  int m_MaxAtlasSide = 256;

  static inline unsigned s_AtlasGeneration = 0;
};

}  // namespace platform
