/// @file Faces over the render layer's fonts.
#include "platform/ui/text/FontFaces.h"

#include <algorithm>

namespace platform::ui {

// Adapts one render-layer font to the TextFace interface and keeps one adapter per weight and
// clamped pixel size. Get builds an adapter on the first request and returns the stored one
// afterwards, so code that compares face pointers can tell whether two characters share a font and
// size.
class FontFaces::Face final : public TextFace {
 public:
  Face(platform::Font& font, platform::FontLibrary& fonts) : m_Font(font), m_Fonts(fonts) {}

  float LineHeight() override { return m_Font.LineHeight(); }
  float Ascent() override { return m_Font.Ascent(); }
  FaceGlyph Glyph(char32_t codepoint) override {
    const platform::Glyph& glyph = m_Font.GetGlyph(codepoint);
    FaceGlyph out;
    out.advance = glyph.advance;
    // A glyph with an empty atlas rectangle has no image: it keeps FaceGlyph's default offset,
    // size and uv, and only its advance counts.
    if (!glyph.atlasRect.Empty()) {
      out.offset = glm::vec2(glyph.offset);
      out.size = {static_cast<float>(glyph.atlasRect.width),
                  static_cast<float>(glyph.atlasRect.height)};
      out.uv = m_Font.GlyphUv(glyph);
    }
    return out;
  }
  float Advance(char32_t codepoint) override { return m_Font.Advance(codepoint); }
  float Kerning(char32_t left, char32_t right) override { return m_Font.Kerning(left, right); }
  TextureHandle Texture() override { return m_Fonts.AtlasTexture(m_Font); }

 private:
  platform::Font& m_Font;
  platform::FontLibrary& m_Fonts;
};

FontFaces::FontFaces(platform::FontLibrary& fonts) : m_Fonts(fonts) {}
FontFaces::~FontFaces() = default;

TextFace* FontFaces::Get(bool bold, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto it = m_Faces.find({bold, pixelSize});
  if (it != m_Faces.end()) return it->second.get();
  platform::Font* font =
      m_Fonts.Get(bold ? platform::FontStyle::BOLD : platform::FontStyle::REGULAR, pixelSize);
  // A missing font is stored as a null face, so that key keeps returning null without asking the
  // library again; callers must check for null.
  auto face = font != nullptr ? std::make_unique<Face>(*font, m_Fonts) : nullptr;
  return m_Faces.emplace(std::pair{bold, pixelSize}, std::move(face)).first->second.get();
}

}  // namespace platform::ui
