/// @file Book-keeping of the null render device.
#include "platform/render/device/NullDevice.h"

#include "platform/log/Log.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

// Stands in for a graphics device by bookkeeping alone. Textures, render targets and shaders take
// their ids from one counter, so an id names one kind of resource only. Each render target owns an
// entry in the texture map, created and destroyed with it. BeginPass selects the target and stores
// its clear colour, Draw adds to the statistics and keeps a copy of the list, and ReadPixels
// returns an image filled with the stored colour.
NullDevice::NullDevice() = default;

TextureHandle NullDevice::CreateTexture(const Image& image, const TextureSampling&) {
  if (image.Empty()) {
    Log::Warning("NullDevice: empty picture; using white");
    return {};
  }
  const TextureHandle handle{m_NextId++};
  m_Textures[handle.id] = {image.Width(), image.Height()};
  ++m_Stats.textureUploads;
  return handle;
}

void NullDevice::UpdateTexture(TextureHandle texture, const Image& image) {
  auto it = m_Textures.find(texture.id);
  if (it == m_Textures.end() || image.Empty()) {
    Log::Warning("NullDevice: update of unknown texture {} ignored", texture.id);
    return;
  }
  it->second = {image.Width(), image.Height()};
  ++m_Stats.textureUploads;
}

void NullDevice::DestroyTexture(TextureHandle texture) {
  m_Textures.erase(texture.id);
}

glm::ivec2 NullDevice::TextureSize(TextureHandle texture) const {
  // The empty handle counts as a 1x1 picture, while an unknown id reports 0x0.
  if (!texture) return {1, 1};
  auto it = m_Textures.find(texture.id);
  return it == m_Textures.end() ? glm::ivec2{0, 0} : it->second;
}

RenderTargetHandle NullDevice::CreateRenderTarget(glm::ivec2 size,
                                                  const TextureSampling& sampling) {
  if (size.x <= 0 || size.y <= 0) {
    Log::Warning("NullDevice: render target of size {}x{} refused; drawing goes to the window",
                 size.x, size.y);
    return {};
  }
  // Going through CreateTexture makes the target's picture count as an upload and as a live
  // texture. On a fresh device the picture gets id 1 and the target id 2.
  const TextureHandle texture = CreateTexture(Image(size.x, size.y), sampling);
  const RenderTargetHandle handle{m_NextId++};
  m_Targets[handle.id] = Target{texture, glm::vec4(0.0f)};
  return handle;
}

TextureHandle NullDevice::RenderTargetTexture(RenderTargetHandle target) const {
  auto it = m_Targets.find(target.id);
  return it == m_Targets.end() ? TextureHandle{} : it->second.texture;
}

void NullDevice::DestroyRenderTarget(RenderTargetHandle target) {
  auto it = m_Targets.find(target.id);
  if (it == m_Targets.end()) return;
  // The texture id is read through the iterator, so this has to come before the erase.
  DestroyTexture(it->second.texture);
  m_Targets.erase(it);
}

ShaderHandle NullDevice::CreateShader(const ShaderSource& source) {
  if (source.vertex.empty() || source.fragment.empty()) {
    Log::Error("NullDevice: shader '{}' has an empty stage; using the sprite shader", source.name);
    return {};
  }
  return ShaderHandle{m_NextId++};
}

// CreateShader hands out an id without storing anything, so there is nothing to release.
void NullDevice::DestroyShader(ShaderHandle) {}

void NullDevice::SetScreenSize(glm::ivec2 size) {
  // Keeps both sides at 1 or more, so a zero or negative size cannot reach the image made in
  // ReadPixels.
  m_ScreenSize = glm::max(size, glm::ivec2(1));
}

glm::ivec2 NullDevice::TargetSize(RenderTargetHandle target) const {
  if (!target) return m_ScreenSize;
  return TextureSize(RenderTargetTexture(target));
}

void NullDevice::BeginPass(const PassDesc& pass) {
  ++m_Stats.passes;
  // A target that is not in the map falls back to the window.
  m_CurrentTarget = m_Targets.count(pass.target.id) != 0 ? pass.target : RenderTargetHandle{};
  // Without a clear colour, the one from an earlier pass stays and is what ReadPixels reports.
  if (!pass.clearColor) return;
  if (m_CurrentTarget) {
    m_Targets[m_CurrentTarget.id].clear = *pass.clearColor;
  } else {
    m_ScreenClear = *pass.clearColor;
  }
}

void NullDevice::Draw(const DrawList& list) {
  m_Stats.drawCalls += static_cast<int>(list.calls.size());
  m_Stats.vertices += static_cast<int>(list.vertices.size());
  for (const DrawCall& call : list.calls)
    m_Stats.triangles += static_cast<int>(call.indexCount / 3);
  // A full copy, so LastDrawList stays valid after the caller reuses its list; the next Draw
  // replaces it.
  m_LastList = list;
}

Image NullDevice::ReadPixels(RenderTargetHandle target) {
  const glm::ivec2 size = TargetSize(target);
  auto it = m_Targets.find(target.id);
  const glm::vec4 clear = it == m_Targets.end() ? m_ScreenClear : it->second.clear;
  auto byte = [](float v) {
    // Out-of-range values are clamped before scaling, and halves round up: 0.5 becomes 127.5 and
    // then 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return Image(size.x, size.y, {byte(clear.r), byte(clear.g), byte(clear.b), byte(clear.a)});
}

}  // namespace platform
