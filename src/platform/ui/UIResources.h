/// @file What UI elements draw and measure with: the named pictures and the typeface.
#pragma once

#include "platform/render/text/Font.h"
#include "platform/render/texture/TextureLibrary.h"
#include "platform/ui/text/TextFace.h"

namespace platform::ui {

/// Static, set by the UI stage (or a test). Without a texture library images draw plain white;
/// without faces, text is measured with FixedWidthFaces and not drawn.
class UIResources {
 public:
  static void SetTextures(platform::TextureLibrary* textures) { s_Textures = textures; }
  static platform::TextureLibrary* Textures() { return s_Textures; }
  static void SetFaces(TextFaces* faces);
  static TextFaces& Faces();
  /// Changes whenever the faces change or a glyph atlas grows (moving every glyph's texture
  /// coordinates), so cached text layouts are redone.
  static unsigned FacesVersion() { return s_FacesVersion + platform::Font::AtlasGeneration(); }
  /// No textures, the stand-in faces.
  static void Reset();

 private:
  static inline platform::TextureLibrary* s_Textures = nullptr;
  static inline TextFaces* s_Faces = nullptr;
  static inline unsigned s_FacesVersion = 1;
};

}  // namespace platform::ui
