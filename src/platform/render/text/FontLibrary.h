/// @file The game's fonts by style and pixel size, with their atlas textures kept up to date.
#pragma once

#include "platform/render/device/RenderDevice.h"
#include "platform/render/text/Font.h"
#include "platform/render/text/FontFiles.h"

#include <map>
#include <memory>
#include <utility>

namespace platform {

/// Opens each (style, size) once. A missing font file is reported once per style; Get then answers
/// null and text is simply not drawn.
class FontLibrary {
 public:
  explicit FontLibrary(RenderDevice& device);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  Font* Get(FontStyle style, int pixelSize);
  /// The font's atlas on the device, uploaded again if glyphs were added since the last call.
  /// Call after laying out a frame's text and before drawing it.
  TextureHandle AtlasTexture(const Font& font);

 private:
  struct Entry {
    std::unique_ptr<Font> font;
    TextureHandle texture;
    uint32_t uploadedVersion = 0;
  };

  RenderDevice& m_Device;
  std::map<std::pair<FontStyle, int>, Entry> m_Fonts;
  std::map<FontStyle, std::string> m_Files;
};

}  // namespace platform
