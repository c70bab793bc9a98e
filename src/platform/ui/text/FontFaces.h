/// @file The game's real faces: DejaVu Sans from the render layer's font library.
#pragma once

#include "platform/render/text/FontLibrary.h"
#include "platform/ui/text/TextFace.h"

#include <map>
#include <memory>
#include <utility>

namespace platform::ui {

/// TextFaces over a FontLibrary: glyphs are rasterised into each size's atlas on first use and
/// the atlas is uploaded when drawing asks for its texture.
class FontFaces final : public TextFaces {
 public:
  explicit FontFaces(platform::FontLibrary& fonts);

  ~FontFaces() override;

  TextFace* Get(bool bold, int pixelSize) override;

 private:
  class Face;
  platform::FontLibrary& m_Fonts;
  std::map<std::pair<bool, int>, std::unique_ptr<Face>> m_Faces;
};

}  // namespace platform::ui
