/// @file Font cache and atlas uploads.
#include "platform/render/text/FontLibrary.h"

namespace platform {

// Keeps each opened font by style and pixel size, together with a device texture that follows its
// atlas. Get fills the cache, and AtlasTexture finds the entry by the font's address and compares
// version numbers to decide between creating, updating and reusing. The destructor frees textures
// through the device, so the device must outlive the library.
FontLibrary::FontLibrary(RenderDevice& device) : m_Device(device) {}

FontLibrary::~FontLibrary() {
  for (auto& [key, entry] : m_Fonts) m_Device.DestroyTexture(entry.texture);
}

Font* FontLibrary::Get(FontStyle style, int pixelSize) {
  auto it = m_Fonts.find({style, pixelSize});
  if (it != m_Fonts.end()) return it->second.font.get();
  auto file = m_Files.find(style);
  // An empty path is stored too, so other sizes of that style skip the search.
  if (file == m_Files.end()) file = m_Files.emplace(style, FindFontFile(style)).first;
  Entry entry;
  if (!file->second.empty()) entry.font = Font::Open(file->second, pixelSize);
  // A failed open is remembered too, so it is reported once rather than every frame.
  return m_Fonts.emplace(std::pair{style, pixelSize}, std::move(entry)).first->second.font.get();
}

TextureHandle FontLibrary::AtlasTexture(const Font& font) {
  for (auto& [key, entry] : m_Fonts) {
    if (entry.font.get() != &font) continue;
    if (font.Atlas().Empty()) return {};
    if (!entry.texture) {
      entry.texture = m_Device.CreateTexture(font.Atlas(), {});
      entry.uploadedVersion = font.AtlasVersion();
    } else if (entry.uploadedVersion != font.AtlasVersion()) {
      m_Device.UpdateTexture(entry.texture, font.Atlas());
      entry.uploadedVersion = font.AtlasVersion();
    }
    return entry.texture;
  }
  return {};
}

}  // namespace platform
