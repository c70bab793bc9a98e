/// @file Linear RGBA colours as floats and as bytes, with hex text for data files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Color32;

/// Hue, saturation and value, each in [0, 1] (hue 0 and 1 are both red).
struct HSV {
  float h = 0.0f;
  float s = 0.0f;
  float v = 0.0f;
};

/// An RGBA colour with float channels, nominally in [0, 1]; arithmetic does not clamp.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  /// Opaque white: the neutral tint, so an unset colour leaves a picture as drawn.
  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f)
      : r(red), g(green), b(blue), a(alpha) {}

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  /// The engine's warm yellow (255, 235, 4), not pure (1, 1, 0).
  static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
  static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color Grey() { return Gray(); }

  /// Channel-wise blend with t clamped to [0, 1].
  static Color Lerp(Color from, Color to, float t);
  static Color LerpUnclamped(Color from, Color to, float t);

  /// Parses "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits in either case; a missing
  /// alpha is opaque). Anything else, including no '#' or surrounding spaces, is nullopt.
  static std::optional<Color> FromHex(std::string_view text);
  /// "#RRGGBBAA" (or "#RRGGBB" without alpha), upper case, channels quantised as by Color32.
  std::string ToHex(bool withAlpha = true) const;

  static HSV RGBToHSV(Color color);
  /// Opaque colour from hue, saturation and value; hue wraps (1.25 is 0.25), s and v clamp.
  static Color HSVToRGB(float h, float s, float v);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  /// Exact channel equality; use a tolerance yourself for computed colours.
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// A colour as four bytes, as stored in textures and vertex data.
struct Color32 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                    std::uint8_t alpha = 255)
      : r(red), g(green), b(blue), a(alpha) {}

  /// Each channel clamped to [0, 1], times 255, rounded halves to even (NaN becomes 0).
  static Color32 FromColor(Color color);
  /// Each byte divided by 255.
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

constexpr Color operator+(Color x, Color y) {
  return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
  return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
/// Tinting: channel-wise product.
constexpr Color operator*(Color x, Color y) {
  return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(Color x, float k) {
  return {x.r * k, x.g * k, x.b * k, x.a * k};
}
constexpr Color operator*(float k, Color x) {
  return x * k;
}
constexpr Color operator/(Color x, float k) {
  return {x.r / k, x.g / k, x.b / k, x.a / k};
}
inline Color& operator*=(Color& x, Color y) {
  return x = x * y;
}
inline Color& operator*=(Color& x, float k) {
  return x = x * k;
}

}  // namespace platform
