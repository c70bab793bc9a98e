/// @file Pixel access and compositing for in-memory pictures.
#include "platform/render/texture/Image.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// Holds pixels as one tightly packed byte block, four bytes per pixel, and reads, writes, blends,
// copies and shrinks them there. Floating-point colour returns to bytes through ToByte, which
// clamps before rounding so that overshoot cannot wrap. Single-pixel access checks bounds itself,
// while Blit clips its rectangle first and then copies whole rows.
uint8_t ToByte(float value) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Image::Image(int width, int height, Rgba8 fill)
    : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)) {
  // Negative sides became 0 above, so such a picture is empty. Widening before multiplying keeps
  // the byte count out of int arithmetic.
  m_Pixels.resize(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height) * 4);
  for (size_t i = 0; i < m_Pixels.size(); i += 4) std::memcpy(&m_Pixels[i], fill.data(), 4);
}

Rgba8 Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return {0, 0, 0, 0};
  const size_t offset =
      (static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)) * 4;
  return {m_Pixels[offset], m_Pixels[offset + 1], m_Pixels[offset + 2], m_Pixels[offset + 3]};
}

void Image::Set(int x, int y, Rgba8 pixel) {
  if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
  const size_t offset =
      (static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)) * 4;
  std::memcpy(&m_Pixels[offset], pixel.data(), 4);
}

void Image::BlendOver(int x, int y, const glm::vec4& src) {
  if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
  const Rgba8 dst = At(x, y);
  // The source is already premultiplied, so only the old pixel is scaled. White at half alpha (0.5
  // in all four) over opaque black gives keep 0.5, colour 128 and alpha 255.
  const float keep = 1.0f - std::clamp(src.a, 0.0f, 1.0f);
  Set(x, y,
      {ToByte(src.r + keep * static_cast<float>(dst[0]) / 255.0f),
       ToByte(src.g + keep * static_cast<float>(dst[1]) / 255.0f),
       ToByte(src.b + keep * static_cast<float>(dst[2]) / 255.0f),
       ToByte(src.a + keep * static_cast<float>(dst[3]) / 255.0f)});
}

void Image::Blit(const Image& source, int x, int y) {
  // With x = -3 the copy starts at target column 0 and source column 3.
  const int x0 = std::max(0, x);
  const int y0 = std::max(0, y);
  const int x1 = std::min(m_Width, x + source.Width());
  const int y1 = std::min(m_Height, y + source.Height());
  // A negative width would turn into a huge size_t in memcpy. Rows need no such test, because the
  // loop does not run when y0 >= y1.
  if (x0 >= x1) return;
  for (int row = y0; row < y1; ++row) {
    const size_t srcOffset = (static_cast<size_t>(row - y) * static_cast<size_t>(source.Width()) +
                              static_cast<size_t>(x0 - x)) *
                             4;
    const size_t dstOffset =
        (static_cast<size_t>(row) * static_cast<size_t>(m_Width) + static_cast<size_t>(x0)) * 4;
    std::memcpy(&m_Pixels[dstOffset], &source.m_Pixels[srcOffset],
                static_cast<size_t>(x1 - x0) * 4);
  }
}

void Image::FlipRows() {
  const size_t stride = static_cast<size_t>(m_Width) * 4;
  // The middle row of an odd height stays where it is.
  for (int top = 0, bottom = m_Height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(
        m_Pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(top) * stride),
        m_Pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(top + 1) * stride),
        m_Pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(bottom) * stride));
  }
}

Image Image::HalfSize() const {
  Image half(std::max(1, m_Width / 2), std::max(1, m_Height / 2));
  for (int y = 0; y < half.m_Height; ++y) {
    for (int x = 0; x < half.m_Width; ++x) {
      // The clamps matter when a side is 1 pixel: both samples then read the same column or row. A
      // width of 5 gives 2, built from columns 0 to 3.
      const int x0 = std::min(2 * x, m_Width - 1);
      const int x1 = std::min(2 * x + 1, m_Width - 1);
      const int y0 = std::min(2 * y, m_Height - 1);
      const int y1 = std::min(2 * y + 1, m_Height - 1);
      const Rgba8 a = At(x0, y0), b = At(x1, y0), c = At(x0, y1), d = At(x1, y1);
      Rgba8 mean{};
      // Adding 2 before dividing by 4 rounds to nearest: 0, 0, 1, 1 gives 1, not 0.
      for (size_t i = 0; i < 4; ++i) mean[i] = static_cast<uint8_t>((a[i] + b[i] + c[i] + d[i] + 2) / 4);
      half.Set(x, y, mean);
    }
  }
  return half;
}

Rgba8 PremultipliedPixel(const glm::vec4& straight) {
  const float a = std::clamp(straight.a, 0.0f, 1.0f);
  return {ToByte(straight.r * a), ToByte(straight.g * a), ToByte(straight.b * a), ToByte(a)};
}

glm::vec4 StraightColor(Rgba8 pixel) {
  // Avoids dividing by zero alpha.
  if (pixel[3] == 0) return {0.0f, 0.0f, 0.0f, 0.0f};
  const float a = static_cast<float>(pixel[3]) / 255.0f;
  // The limit holds the result at 1 if a colour byte exceeds alpha.
  return {std::min(1.0f, static_cast<float>(pixel[0]) / 255.0f / a),
          std::min(1.0f, static_cast<float>(pixel[1]) / 255.0f / a),
          std::min(1.0f, static_cast<float>(pixel[2]) / 255.0f / a), a};
}

}  // namespace platform
