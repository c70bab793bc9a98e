/// @file A picture in memory: RGBA8, premultiplied alpha, top row first.
#pragma once

#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

/// One pixel, premultiplied (r, g, b never exceed a).
using Rgba8 = std::array<uint8_t, 4>;

/// CPU-side picture, the form every texture takes before upload and after read-back.
class Image {
 public:
  Image() = default;
  /// A picture of the given size filled with one premultiplied pixel.
  Image(int width, int height, Rgba8 fill = {0, 0, 0, 0});

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  bool Empty() const { return m_Width <= 0 || m_Height <= 0; }

  /// The pixel at (x, y), y down from the top row; outside reads as transparent.
  Rgba8 At(int x, int y) const;
  void Set(int x, int y, Rgba8 pixel);
  /// Composites a premultiplied colour over the pixel (the "over" operator).
  void BlendOver(int x, int y, const glm::vec4& premultiplied);

  /// Copies `source` into this picture with its top-left corner at (x, y), clipped to the bounds.
  void Blit(const Image& source, int x, int y);
  /// The picture turned upside down (GL reads rows bottom first).
  void FlipRows();
  /// The next smaller mipmap level: half the size (rounded down, at least 1), each pixel the
  /// rounded mean of the up to 2x2 pixels it covers. Premultiplied pixels average exactly.
  Image HalfSize() const;

  const uint8_t* Data() const { return m_Pixels.data(); }
  uint8_t* Data() { return m_Pixels.data(); }
  size_t ByteSize() const { return m_Pixels.size(); }

 private:
  int m_Width = 0;
  int m_Height = 0;
  std::vector<uint8_t> m_Pixels;
};

/// Premultiplies a straight-alpha colour (components 0..1) into a pixel.
Rgba8 PremultipliedPixel(const glm::vec4& straight);
/// The straight-alpha colour of a premultiplied pixel (transparent pixels read as transparent
/// black).
glm::vec4 StraightColor(Rgba8 pixel);

}  // namespace platform
