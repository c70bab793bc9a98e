/// @file Named pictures on the device: the built-in ones made at start-up, and loaded files.
#pragma once

#include "platform/render/device/RenderDevice.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A picture on the device, with what drawing it needs to know.
struct Texture {
  TextureHandle handle;
  glm::ivec2 size{1, 1};
  /// 9-slice insets in pixels: left, bottom, right, top (zero for plain pictures).
  glm::ivec4 border{0};
};

/// Owns textures by name. Asking for a name it does not know is a content error: logged once
/// per name and answered with plain white, so the drawing still shows up.
class TextureLibrary {
 public:
  explicit TextureLibrary(RenderDevice& device);
  ~TextureLibrary();
  TextureLibrary(const TextureLibrary&) = delete;
  TextureLibrary& operator=(const TextureLibrary&) = delete;

  /// Makes and uploads every built-in picture: white, disc, ring, rounded-box, gradient-vertical,
  /// gradient-horizontal, shadow, node (and node-frozen, node-goal, node-light), link (and
  /// link-frozen, link-light, link-glow), worker, terrain-tile (repeating), the terrain looks'
  /// fills and edges (TerrainTextures, repeating), coin, star, lock, arrow, check, cross.
  void CreateBuiltIns();

  /// Uploads a picture under a name, replacing (and freeing) an earlier one of that name.
  const Texture& Add(const std::string& name, const Image& image, const TextureSampling& sampling,
                     glm::ivec4 border = glm::ivec4(0));
  /// Loads a picture file under a name; an unreadable file leaves the name drawing white.
  const Texture& LoadFile(const std::string& name, const std::string& path,
                          const TextureSampling& sampling = {});

  const Texture* Find(std::string_view name) const;
  const Texture& Get(std::string_view name) const;
  /// Every name, sorted.
  std::vector<std::string> Names() const;

 private:
  RenderDevice& m_Device;
  std::map<std::string, Texture, std::less<>> m_Textures;
  Texture m_White;
  mutable std::set<std::string, std::less<>> m_Reported;
};

}  // namespace platform
