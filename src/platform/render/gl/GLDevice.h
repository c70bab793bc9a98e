/// @file The GL render device, written to the common subset of GL 3.3 core and GLES 3.0.
#pragma once

#include "platform/render/device/RenderDevice.h"
#include "platform/render/gl/GLFunctions.h"
#include "platform/render/gl/GLProgram.h"
#include "platform/render/gl/ShaderHeader.h"

#include <map>
#include <memory>

namespace platform {

/// Draws DrawLists with one streamed vertex buffer, premultiplied blending and framebuffer
/// objects for render targets. Needs the context current on the calling thread.
class GLDevice final : public RenderDevice {
 public:
  /// Answers null (logged) when the table is incomplete or the sprite shader cannot be built.
  /// With `offscreenScreen` the window's framebuffer is replaced by a framebuffer object of the
  /// screen size: headless surfaces keep their first size, this one follows SetScreenSize.
  static std::unique_ptr<GLDevice> Create(const GLFunctions& gl, ShaderDialect dialect,
                                          bool offscreenScreen = false);
  ~GLDevice() override;
  GLDevice(const GLDevice&) = delete;
  GLDevice& operator=(const GLDevice&) = delete;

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
  void EndFrame() override;

  ShaderDialect Dialect() const { return m_Dialect; }
  /// The GL framebuffer that stands for the screen (0 unless offscreen), for libraries that draw
  /// with GL directly.
  GLuint ScreenFramebuffer() const;
  /// Logs and clears pending GL errors; answers how many there were.
  int CheckErrors(const char* where);

 private:
  struct Texture {
    GLuint id = 0;
    glm::ivec2 size{0};
    TextureSampling sampling;
  };
  struct Target {
    GLuint framebuffer = 0;
    TextureHandle texture;
  };

  GLDevice(const GLFunctions& gl, ShaderDialect dialect, bool offscreenScreen);
  bool Init();
  void ResizeOffscreenScreen();
  void Upload(Texture& texture, const Image& image);
  GLuint TextureId(TextureHandle texture) const;
  GLProgram& Program(ShaderHandle shader);
  void BindTarget(RenderTargetHandle target);
  void ApplyBlend(BlendMode blend);
  void ApplyScissor(const Scissor& scissor);
  /// Converts a top-left-origin rectangle to GL's bottom-left origin in the current target.
  IntRect ToGl(const IntRect& rect) const;

  GLFunctions m_Gl;
  ShaderDialect m_Dialect;
  GLuint m_VertexArray = 0;
  GLuint m_VertexBuffer = 0;
  GLuint m_IndexBuffer = 0;
  uint32_t m_NextId = 1;
  Texture m_White;
  std::unique_ptr<GLProgram> m_SpriteProgram;
  std::map<uint32_t, Texture> m_Textures;
  std::map<uint32_t, Target> m_Targets;
  std::map<uint32_t, std::unique_ptr<GLProgram>> m_Programs;
  glm::ivec2 m_ScreenSize{540, 960};
  bool m_OffscreenScreen = false;
  RenderTargetHandle m_ScreenTarget;
  RenderTargetHandle m_CurrentTarget;
};

}  // namespace platform
