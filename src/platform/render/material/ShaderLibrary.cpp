/// @file The named shader store.
#include "platform/render/material/ShaderLibrary.h"

#include "platform/log/Log.h"
#include "platform/render/material/LightMaskShader.h"
#include "platform/render/material/ScreenMaskShader.h"

namespace platform {

// Maps shader names to device programs and to the sampler names that go with them. Add fills both
// maps, and Get and Samplers read them while drawing, falling back to the sprite shader through an
// empty handle and default samplers. The device is held by reference and must outlive the library,
// whose destructor frees the programs.
ShaderLibrary::ShaderLibrary(RenderDevice& device) : m_Device(device) {}

ShaderLibrary::~ShaderLibrary() {
  for (auto& [name, handle] : m_Shaders) m_Device.DestroyShader(handle);
}

void ShaderLibrary::CreateBuiltIns() {
  Add(ScreenMaskShaderSource());
  Add(LightMaskShaderSource());
}

ShaderHandle ShaderLibrary::Add(const ShaderSource& source) {
  if (source.name.empty() || source.name == c_Sprite) {
    Log::Error("ShaderLibrary: a shader needs a name other than '' or 'sprite'; '{}' not added",
               source.name);
    return {};
  }
  // Replacing a shader destroys the old program first, so handles fetched earlier for this name
  // must be fetched again.
  auto existing = m_Shaders.find(source.name);
  if (existing != m_Shaders.end()) {
    m_Device.DestroyShader(existing->second);
    m_Shaders.erase(existing);
  }
  const ShaderHandle handle = m_Device.CreateShader(source);
  // A failed build is stored as an empty handle: Has stays true, and Get returns the sprite
  // fallback without reporting the name as unknown.
  m_Shaders[source.name] = handle;
  // A shader that did not build draws with the sprite shader, whose samplers it then uses.
  if (handle) {
    m_Samplers[source.name] = source.samplers;
  } else {
    m_Samplers.erase(source.name);
  }
  return handle;
}

bool ShaderLibrary::Has(std::string_view name) const {
  return name == c_Sprite || m_Shaders.find(name) != m_Shaders.end();
}

ShaderHandle ShaderLibrary::Get(std::string_view name) const {
  if (name == c_Sprite) return {};
  auto it = m_Shaders.find(name);
  if (it != m_Shaders.end()) return it->second;
  // emplace succeeds on the first miss of a name alone, which keeps a per-frame lookup from
  // flooding the log.
  if (m_Reported.emplace(name).second)
    Log::Warning("Shader '{}' is unknown; drawing with the sprite shader", name);
  return {};
}

const std::array<std::string, 2>& ShaderLibrary::Samplers(std::string_view name) const {
  static const std::array<std::string, 2> s_Sprite = ShaderSource{}.samplers;
  auto it = m_Samplers.find(name);
  return it != m_Samplers.end() ? it->second : s_Sprite;
}

}  // namespace platform
