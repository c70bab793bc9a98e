/// @file Start-up pictures and the named texture store.
#include "platform/render/texture/TextureLibrary.h"

#include "platform/log/Log.h"
#include "platform/render/texture/ImageFile.h"
#include "platform/render/texture/SkyTextures.h"
#include "platform/render/texture/TerrainTextures.h"
#include "platform/render/texture/TextureFactory.h"

namespace platform {

namespace {

// Sizes suit a phone screen: large enough for a sharp node at 2x pixel density, with mipmaps
// keeping smaller copies smooth.
constexpr int c_ShapeSize = 128;
constexpr int c_RangeRingSize = 512;
// The box must stay wider than its two slice borders: 25 px on each side leaves 14 of the 64 px as
// the middle that stretches.
constexpr int c_BoxSize = 64;
constexpr float c_BoxRadius = 24.0f;
constexpr TextureSampling c_Smooth{TextureFilter::LINEAR, TextureWrap::CLAMP, true};
constexpr int c_TileSize = 128;
constexpr int c_LinkWidth = 32;
// Repeat wrapping lets coordinates outside 0 to 1 start the tile again, where c_Smooth would smear
// its edge pixels.
constexpr TextureSampling c_Tiled{TextureFilter::LINEAR, TextureWrap::REPEAT, true};

}  // namespace

// Only a reference to the device is kept, and the destructor still uses it, so the device must
// outlive the library.
TextureLibrary::TextureLibrary(RenderDevice& device) : m_Device(device) {}

TextureLibrary::~TextureLibrary() {
  for (auto& [name, texture] : m_Textures) m_Device.DestroyTexture(texture.handle);
}

// Everything goes through Add, so a second call replaces each built-in picture and ends earlier
// references to them.
void TextureLibrary::CreateBuiltIns() {
  const Color white = Color::White();
  Add("white", TextureFactory::WhitePixel(), {});
  Add("disc", TextureFactory::Disc(c_ShapeSize), c_Smooth);
  Add("ring", TextureFactory::Ring(c_ShapeSize, 12.0f), c_Smooth);
  // Reach circles are drawn several units wide: a large picture keeps their line thin and sharp.
  Add("range-ring", TextureFactory::Ring(c_RangeRingSize, 5.0f), c_Smooth);
  const int border = static_cast<int>(c_BoxRadius) + 1;
  Add("rounded-box", TextureFactory::RoundedBox(c_BoxSize, c_BoxRadius), {}, glm::ivec4(border));
  Add("gradient-vertical", TextureFactory::VerticalGradient(256, white, white.WithAlpha(0.0f)), {});
  Add("gradient-horizontal", TextureFactory::HorizontalGradient(256, white, white.WithAlpha(0.0f)),
      {});
  Add("shadow", TextureFactory::ShadowBlob(64), c_Smooth);
  Add("node", TextureFactory::Node(c_ShapeSize), c_Smooth);
  Add("node-frozen", TextureFactory::Node(c_ShapeSize, NodeStyle::Frozen()), c_Smooth);
  Add("node-goal", TextureFactory::Node(c_ShapeSize, NodeStyle::Goal()), c_Smooth);
  Add("node-light", TextureFactory::Node(c_ShapeSize, NodeStyle::Light()), c_Smooth);
  Add("link", TextureFactory::Link(c_LinkWidth), c_Smooth);
  Add("link-frozen", TextureFactory::Link(c_LinkWidth, LinkStyle::Frozen()), c_Smooth);
  Add("link-light", TextureFactory::Link(c_LinkWidth, LinkStyle::Light()), c_Smooth);
  Add("link-glow", TextureFactory::Link(c_LinkWidth, LinkStyle::Glow()), c_Smooth);
  Add("worker", TextureFactory::Worker(c_ShapeSize), c_Smooth);
  Add("terrain-tile", TextureFactory::TerrainTile(c_TileSize), c_Tiled);
  // These two call back into Add on this library, so their names share one namespace with the
  // pictures here and a repeated name replaces the earlier picture.
  TerrainTextures::AddBuiltIns(*this);
  SkyTextures::AddBuiltIns(*this);
  Add("coin", TextureFactory::Coin(c_ShapeSize), c_Smooth);
  Add("star", TextureFactory::Star(c_ShapeSize), c_Smooth);
  Add("lock", TextureFactory::Lock(c_ShapeSize), c_Smooth);
  Add("arrow", TextureFactory::Arrow(c_ShapeSize), c_Smooth);
  Add("check", TextureFactory::Check(c_ShapeSize), c_Smooth);
  Add("cross", TextureFactory::Cross(c_ShapeSize), c_Smooth);
}

// The returned reference points into the map. Adding other names leaves it valid, but adding the
// same name again erases that entry and the reference dangles, so look it up again after a
// replacement.
const Texture& TextureLibrary::Add(const std::string& name, const Image& image,
                                   const TextureSampling& sampling, glm::ivec4 border) {
  auto existing = m_Textures.find(name);
  if (existing != m_Textures.end()) {
    // The entry holds the handle, so the device texture is released before the entry is erased.
    m_Device.DestroyTexture(existing->second.handle);
    m_Textures.erase(existing);
  }
  Texture texture;
  texture.handle = m_Device.CreateTexture(image, sampling);
  // When the device gives no handle, the entry is still stored, with size 1x1 and no border: a
  // failed rounded-box does not keep 64x64 with 25 px insets that have no picture behind them.
  texture.size = texture.handle ? glm::ivec2(image.Width(), image.Height()) : glm::ivec2(1, 1);
  texture.border = texture.handle ? border : glm::ivec4(0);
  return m_Textures[name] = texture;
}

const Texture& TextureLibrary::LoadFile(const std::string& name, const std::string& path,
                                        const TextureSampling& sampling) {
  const Image image = LoadImageFile(path);
  if (image.Empty()) {
    Log::Warning("Texture '{}' draws white: its file '{}' could not be read", name, path);
    return m_Textures[name] = m_White;
  }
  return Add(name, image, sampling);
}

const Texture* TextureLibrary::Find(std::string_view name) const {
  // The map's transparent comparison accepts a string_view directly, without building a
  // std::string for each lookup.
  auto it = m_Textures.find(name);
  return it == m_Textures.end() ? nullptr : &it->second;
}

const Texture& TextureLibrary::Get(std::string_view name) const {
  if (const Texture* texture = Find(name)) return *texture;
  // The insertion succeeds only the first time a name is missed, which limits the warning to one
  // per name. The set is mutable because this lookup is const.
  if (m_Reported.emplace(name).second)
    Log::Warning("Texture '{}' is unknown; drawing it white", name);
  // This is the shared fallback, not an entry for the name: a caller that keeps the reference
  // stays white even if the name is added later.
  return m_White;
}

std::vector<std::string> TextureLibrary::Names() const {
  std::vector<std::string> names;
  // The map iterates in key order, which is what makes the list sorted.
  for (const auto& [name, texture] : m_Textures) names.push_back(name);
  return names;
}

}  // namespace platform
