/// @file A render device that draws nothing: for logic tests and runs without GL.
#pragma once

#include "platform/render/device/RenderDevice.h"

#include <map>

namespace platform {

/// Keeps handles, sizes and counts like a real device; read-back answers the last clear colour.
class NullDevice final : public RenderDevice {
 public:
  NullDevice();

  TextureHandle CreateTexture(const Image& image, const TextureSampling& sampling) override;
  void UpdateTexture(TextureHandle texture, const Image& image) override;
  void DestroyTexture(TextureHandle texture) override;
  glm::ivec2 TextureSize(TextureHandle texture) const override;

  RenderTargetHandle CreateRenderTarget(glm::ivec2 size, const TextureSampling& sampling) override;
  TextureHandle RenderTargetTexture(RenderTargetHandle target) const override;
  void DestroyRenderTarget(RenderTargetHandle target) override;

  ShaderHandle CreateShader(const ShaderSource& source) override;
  void DestroyShader(ShaderHandle shader) override;

  void SetScreenSize(glm::ivec2 size) override;
  glm::ivec2 TargetSize(RenderTargetHandle target) const override;

  void BeginPass(const PassDesc& pass) override;
  void Draw(const DrawList& list) override;
  Image ReadPixels(RenderTargetHandle target) override;
  void EndFrame() override { ++m_EndedFrames; }

  /// Frames handed over with EndFrame.
  int EndedFrames() const { return m_EndedFrames; }

  /// Live textures (render targets' pictures included), to catch leaks in tests.
  size_t LiveTextureCount() const { return m_Textures.size(); }
  /// The last list drawn, to inspect what a frame submitted.
  const DrawList& LastDrawList() const { return m_LastList; }

 private:
  struct Target {
    TextureHandle texture;
    glm::vec4 clear{0.0f};
  };

  uint32_t m_NextId = 1;
  glm::ivec2 m_ScreenSize{540, 960};
  glm::vec4 m_ScreenClear{0.0f};
  RenderTargetHandle m_CurrentTarget;
  std::map<uint32_t, glm::ivec2> m_Textures;
  std::map<uint32_t, Target> m_Targets;
  DrawList m_LastList;
  int m_EndedFrames = 0;
};

}  // namespace platform
