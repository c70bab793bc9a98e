/// @file Small value types shared by every render device: handles, rectangles, sampling and
/// blending.
#pragma once

#include <cstdint>

namespace platform {

/// A texture owned by a render device. The zero handle draws as plain white.
struct TextureHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(TextureHandle, TextureHandle) = default;
};

/// An off-screen picture a pass can draw into. The zero handle is the window's own framebuffer.
struct RenderTargetHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RenderTargetHandle, RenderTargetHandle) = default;
};

/// A compiled shader program. The zero handle is the built-in sprite shader (texture times colour).
struct ShaderHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(ShaderHandle, ShaderHandle) = default;
};

/// A rectangle in whole pixels of a render target, origin at the top-left, y down (like the
/// screen).
struct IntRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const IntRect&, const IntRect&) = default;
};

enum class TextureFilter { LINEAR, NEAREST };
enum class TextureWrap { CLAMP, REPEAT };

/// How a texture is sampled. Mipmaps keep small on-screen copies of large pictures smooth.
struct TextureSampling {
  TextureFilter filter = TextureFilter::LINEAR;
  TextureWrap wrap = TextureWrap::CLAMP;
  bool mipmaps = false;
  friend bool operator==(const TextureSampling&, const TextureSampling&) = default;
};

/// Every colour in the renderer is premultiplied by its alpha (textures, vertex colours, the
/// framebuffer), so ALPHA is "one, one minus source alpha" and ADDITIVE needs no separate shader.
enum class BlendMode { ALPHA, ADDITIVE, MULTIPLY, OPAQUE };

}  // namespace platform
