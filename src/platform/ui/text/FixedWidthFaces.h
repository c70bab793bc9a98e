/// @file Faces with made-up, fixed-width metrics: text layout without a font file.
#pragma once

#include "platform/ui/text/TextFace.h"

#include <map>
#include <memory>
#include <utility>

namespace platform::ui {

/// Every glyph is half the pixel size wide (bold: 0.6) and the pixel size tall; a line is 1.25
/// pixel sizes; the baseline sits one pixel size below the line's top. Stands in when no
/// real fonts are set (pure logic runs measure text the same on every machine), and in tests.
/// With a texture, glyphs are drawn as boxes of it; without, they take room but are not drawn.
class FixedWidthFaces final : public TextFaces {
 public:
  explicit FixedWidthFaces(TextureHandle texture = {});

  ~FixedWidthFaces() override;

  TextFace* Get(bool bold, int pixelSize) override;

 private:
  class Face;
  TextureHandle m_Texture;
  std::map<std::pair<bool, int>, std::unique_ptr<Face>> m_Faces;
};

}  // namespace platform::ui
