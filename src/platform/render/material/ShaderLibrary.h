/// @file Shaders by name, so materials can name the one they use.
#pragma once

#include "platform/render/device/RenderDevice.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace platform {

/// Owns the device's shader programs by name. "sprite" (texture times colour) is always there;
/// CreateBuiltIns adds "screen-mask" and "light-mask". An unknown name is a content error: reported once and
/// drawn with the sprite shader.
class ShaderLibrary {
 public:
  explicit ShaderLibrary(RenderDevice& device);
  ~ShaderLibrary();
  ShaderLibrary(const ShaderLibrary&) = delete;
  ShaderLibrary& operator=(const ShaderLibrary&) = delete;

  void CreateBuiltIns();
  /// Builds the shader under its source's name, replacing (and freeing) an earlier one. A shader
  /// that does not build is logged by the device and the name draws with the sprite shader.
  ShaderHandle Add(const ShaderSource& source);
  /// True for "sprite" and every added name.
  bool Has(std::string_view name) const;
  ShaderHandle Get(std::string_view name) const;
  /// The sampler names of units 0 and 1 of a shader (the sprite shader's for an unknown name).
  const std::array<std::string, 2>& Samplers(std::string_view name) const;

  static constexpr const char* c_Sprite = "sprite";
  static constexpr const char* c_ScreenMask = "screen-mask";
  static constexpr const char* c_LightMask = "light-mask";

 private:
  RenderDevice& m_Device;
  std::map<std::string, ShaderHandle, std::less<>> m_Shaders;
  std::map<std::string, std::array<std::string, 2>, std::less<>> m_Samplers;
  mutable std::set<std::string, std::less<>> m_Reported;
};

}  // namespace platform
