/*
 * Converts colours between float channels, hex text, bytes and HSV. Hex text passes through
 * Color32 both ways, so ToHex rounds each channel to one of 256 steps and limits it to 0..1. Hue
 * is a fraction of a full turn, split into six sectors by both HSV functions.
 */
#include "platform/math/Color.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/math/Mathf.h"

namespace platform {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads `count` hex digits (1 or 2) from text at `at`; a single digit d stands for dd.
std::optional<std::uint8_t> HexChannel(std::string_view text, std::size_t at, std::size_t count) {
  const int high = HexDigit(text[at]);
  const int low = count == 2 ? HexDigit(text[at + 1]) : high;
  if (high < 0 || low < 0) return std::nullopt;
  // A lone 8 gives 8 * 16 + 8 = 136, the same as 88, and a lone F gives 255.
  return static_cast<std::uint8_t>(high * 16 + low);
}

std::uint8_t ToByte(float channel) {
  // Clamping comes first because a value above 255 would wrap in the cast; a channel of 2.0
  // becomes 255.
  return static_cast<std::uint8_t>(RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Color Color::Lerp(Color from, Color to, float t) {
  return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(Color from, Color to, float t) {
  return {Mathf::LerpUnclamped(from.r, to.r, t), Mathf::LerpUnclamped(from.g, to.g, t),
          Mathf::LerpUnclamped(from.b, to.b, t), Mathf::LerpUnclamped(from.a, to.a, t)};
}

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.empty() || text[0] != '#') return std::nullopt;
  const std::string_view digits = text.substr(1);
  const std::size_t size = digits.size();
  // The lengths stand for RGB and RGBA with one digit per channel, then the same with two; this
  // check also keeps HexChannel's reads inside the text.
  if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;
  const std::size_t width = size >= 6 ? 2 : 1;
  const std::size_t channels = size / width;
  // Alpha starts at 255, so text with only three channels gives an opaque colour.
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < channels; ++i) {
    const auto channel = HexChannel(digits, i * width, width);
    if (!channel) return std::nullopt;
    bytes[i] = *channel;
  }
  return Color32(bytes[0], bytes[1], bytes[2], bytes[3]).ToColor();
}

std::string Color::ToHex(bool withAlpha) const {
  const Color32 c = Color32::FromColor(*this);
  if (withAlpha) return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
  return fmt::format("#{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

HSV Color::RGBToHSV(Color color) {
  const float max = std::max({color.r, color.g, color.b});
  const float min = std::min({color.r, color.g, color.b});
  const float delta = max - min;
  // Black has max 0, so its saturation is set to 0 instead of dividing by zero.
  HSV hsv{0.0f, max > 0.0f ? delta / max : 0.0f, max};
  // Greys have no hue; they keep 0, and the divisions by delta below are avoided.
  if (delta <= 0.0f) return hsv;
  float sector;
  if (max == color.r) {
    sector = (color.g - color.b) / delta;
  } else if (max == color.g) {
    sector = (color.b - color.r) / delta + 2.0f;
  } else {
    sector = (color.r - color.g) / delta + 4.0f;
  }
  hsv.h = sector / 6.0f;
  // Reds that lean towards blue come out negative: magenta (1, 0, 1) has sector -1, so -1/6
  // becomes 5/6.
  if (hsv.h < 0.0f) hsv.h += 1.0f;
  return hsv;
}

Color Color::HSVToRGB(float h, float s, float v) {
  s = Mathf::Clamp01(s);
  v = Mathf::Clamp01(v);
  const float scaled = Mathf::Repeat(h, 1.0f) * 6.0f;
  // The limit keeps a hue that rounds up to a full 6 in the last sector. For h = 0.5 with s and v
  // at 1, sector is 3 and f is 0, so p = 0 and q = 1 give cyan (0, 1, 1).
  const int sector = std::min(FloorToInt(scaled), 5);
  const float f = scaled - static_cast<float>(sector);
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0:
      return {v, t, p};
    case 1:
      return {q, v, p};
    case 2:
      return {p, v, t};
    case 3:
      return {p, q, v};
    case 4:
      return {t, p, v};
    default:
      return {v, p, q};
  }
}

Color32 Color32::FromColor(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

}  // namespace platform
