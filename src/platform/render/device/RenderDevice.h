/// @file The renderer's backend interface: one GL implementation and a null one for logic tests.
#pragma once

#include "platform/render/device/DrawList.h"
#include "platform/render/device/RenderTypes.h"
#include "platform/render/texture/Image.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <optional>
#include <string>

namespace platform {

/// Source of a shader program: the bodies only; the device prepends the version header of its
/// GL flavour. Vertex inputs are `a_Position` (vec3, location 0), `a_Uv` (vec2, 1) and
/// `a_Color` (vec4, 2); `u_ViewProjection` and the two samplers are set by the device.
struct ShaderSource {
  std::string name;
  std::string vertex;
  std::string fragment;
  /// The sampler names of texture unit 0 (the picture drawn) and unit 1 (a second picture, such
  /// as a mask). A material's texture property of either name binds to that unit.
  std::array<std::string, 2> samplers{"u_Texture", "u_Mask"};
  /// What uniforms hold when a draw does not set them: a draw whose material leaves a property
  /// out gets this value, never the one an earlier draw set. Uniforms not listed default to 0.
  UniformSet defaults{};
};

/// Where a pass draws and how it starts.
struct PassDesc {
  /// Zero: the window's framebuffer.
  RenderTargetHandle target;
  /// Empty: the whole target. Target pixels, top-left origin.
  IntRect viewport;
  /// Premultiplied clear colour; none keeps what is there.
  std::optional<glm::vec4> clearColor;
};

/// What a device did since the last ResetStats (for tests, the debug overlay and benchmarks).
struct DeviceStats {
  int passes = 0;
  int drawCalls = 0;
  int triangles = 0;
  int vertices = 0;
  int textureUploads = 0;
};

/// A renderer backend. Every failing call logs and leaves a usable default (white texture, sprite
/// shader, the window as target), so a content error never stops a frame.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  /// Texture coordinates are y up: (0, 0) is the picture's bottom-left corner, (1, 1) its
  /// top-right.
  virtual TextureHandle CreateTexture(const Image& image, const TextureSampling& sampling) = 0;
  /// Replaces the pixels (the size may change).
  virtual void UpdateTexture(TextureHandle texture, const Image& image) = 0;
  virtual void DestroyTexture(TextureHandle texture) = 0;
  /// Size in pixels; zero for an unknown handle, 1x1 for the built-in white.
  virtual glm::ivec2 TextureSize(TextureHandle texture) const = 0;

  virtual RenderTargetHandle CreateRenderTarget(glm::ivec2 size,
                                                const TextureSampling& sampling) = 0;
  /// The picture a target draws into, to be used as any other texture.
  virtual TextureHandle RenderTargetTexture(RenderTargetHandle target) const = 0;
  virtual void DestroyRenderTarget(RenderTargetHandle target) = 0;

  /// Compiles and links; a failure is logged with the shader's log text and answers the sprite
  /// shader.
  virtual ShaderHandle CreateShader(const ShaderSource& source) = 0;
  virtual void DestroyShader(ShaderHandle shader) = 0;

  /// The window framebuffer's size in pixels (the drawable size, not window points).
  virtual void SetScreenSize(glm::ivec2 size) = 0;
  virtual glm::ivec2 TargetSize(RenderTargetHandle target) const = 0;

  /// Binds the target and viewport and clears if asked. Draw calls until the next BeginPass go
  /// there.
  virtual void BeginPass(const PassDesc& pass) = 0;
  virtual void Draw(const DrawList& list) = 0;
  /// Waits for drawing to finish and reads a target back, top row first.
  virtual Image ReadPixels(RenderTargetHandle target) = 0;
  /// The frame's drawing is complete: hands it to the driver. A window's buffer swap does that
  /// too, but a screen drawn off-screen is never swapped, and a driver may hold every draw of it
  /// (with the buffers those draws read) until something submits them.
  virtual void EndFrame() = 0;

  const DeviceStats& Stats() const { return m_Stats; }
  void ResetStats() { m_Stats = {}; }

 protected:
  DeviceStats m_Stats;
};

}  // namespace platform
