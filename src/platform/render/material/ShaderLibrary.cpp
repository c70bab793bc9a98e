/// @file The named shader store.
#include "platform/render/material/ShaderLibrary.h"

#include "platform/log/Log.h"
#include "platform/render/material/ScreenMaskShader.h"

namespace platform {

// Maps names to device shaders, with an empty handle standing for the sprite shader, which is
// never stored in the map. Add fills the map, Get falls back to the empty handle, and the
// destructor gives the handles back, so the device must outlive the library.
ShaderLibrary::ShaderLibrary(RenderDevice& device) : m_Device(device) {}

ShaderLibrary::~ShaderLibrary() {
  for (auto& [name, handle] : m_Shaders) m_Device.DestroyShader(handle);
}

void ShaderLibrary::CreateBuiltIns() {
  Add(ScreenMaskShaderSource());
}

ShaderHandle ShaderLibrary::Add(const ShaderSource& source) {
  if (source.name.empty() || source.name == c_Sprite) {
    Log::Error("ShaderLibrary: a shader needs a name other than '' or 'sprite'; '{}' not added",
               source.name);
    return {};
  }
  // The old shader is freed before its successor is built, so handles obtained earlier under this
  // name must be fetched again through Get.
  auto existing = m_Shaders.find(source.name);
  if (existing != m_Shaders.end()) {
    m_Device.DestroyShader(existing->second);
    m_Shaders.erase(existing);
  }
  const ShaderHandle handle = m_Device.CreateShader(source);
  m_Shaders[source.name] = handle;
  return handle;
}

bool ShaderLibrary::Has(std::string_view name) const {
  return name == c_Sprite || m_Shaders.find(name) != m_Shaders.end();
}

ShaderHandle ShaderLibrary::Get(std::string_view name) const {
  if (name == c_Sprite) return {};
  auto it = m_Shaders.find(name);
  if (it != m_Shaders.end()) return it->second;
  if (m_Reported.emplace(name).second)
    Log::Warning("Shader '{}' is unknown; drawing with the sprite shader", name);
  return {};
}

}  // namespace platform
