/// @file Fixed-width stand-in faces.
#include "platform/ui/text/FixedWidthFaces.h"

#include <algorithm>

namespace platform::ui {

// Makes up glyph metrics from the pixel size alone and hands out one cached Face per weight and
// size. A bold face at 20 pixels advances 12 per glyph and has a line height of 25.
class FixedWidthFaces::Face final : public TextFace {
 public:
  Face(bool bold, int pixelSize, TextureHandle texture)
      : m_Size(static_cast<float>(pixelSize)),
        m_Width(m_Size * (bold ? 0.6f : 0.5f)),
        m_Texture(texture) {}

  float LineHeight() override { return m_Size * 1.25f; }
  float Ascent() override { return m_Size; }
  FaceGlyph Glyph(char32_t codepoint) override {
    FaceGlyph glyph;
    glyph.advance = m_Width;
    // Blanks still advance, but keep the default size and uv of FaceGlyph.
    if (codepoint != U' ' && codepoint != U'\t') {
      glyph.size = {m_Width, m_Size};
      glyph.uv = {0.0f, 0.0f, 1.0f, 1.0f};
    }
    return glyph;
  }
  float Kerning(char32_t, char32_t) override { return 0.0f; }
  TextureHandle Texture() override { return m_Texture; }

 private:
  float m_Size;
  float m_Width;
  TextureHandle m_Texture;
};

FixedWidthFaces::FixedWidthFaces(TextureHandle texture) : m_Texture(texture) {}
FixedWidthFaces::~FixedWidthFaces() = default;

TextFace* FixedWidthFaces::Get(bool bold, int pixelSize) {
  // Clamped before the lookup, so 0 and negative sizes share the entry for size 1.
  pixelSize = std::max(pixelSize, 1);
  auto& face = m_Faces[{bold, pixelSize}];
  if (!face) face = std::make_unique<Face>(bold, pixelSize, m_Texture);
  // The map owns the face; the pointer stays valid as other sizes are added, until this object is
  // destroyed.
  return face.get();
}

}  // namespace platform::ui
