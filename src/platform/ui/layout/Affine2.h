/// @file A 2D affine map (scale, rotation, translation) from an element's canvas units to the
/// screen.
#pragma once

#include <glm/vec2.hpp>

#include <cmath>

namespace platform::ui {

/// p' = (a·x + c·y + tx, b·x + d·y + ty). UI elements scale and rotate about their pivots, so
/// every element carries one of these from its canvas units to screen pixels.
struct Affine2 {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
  float tx = 0.0f, ty = 0.0f;

  static Affine2 Translate(glm::vec2 offset) {
    return {1.0f, 0.0f, 0.0f, 1.0f, offset.x, offset.y};
  }
  static Affine2 Scale(glm::vec2 scale) { return {scale.x, 0.0f, 0.0f, scale.y, 0.0f, 0.0f}; }
  static Affine2 Rotate(float radians) {
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0.0f, 0.0f};
  }
  /// Scale then rotate about `pivot`.
  static Affine2 About(glm::vec2 pivot, glm::vec2 scale, float radians) {
    return Translate(pivot) * Rotate(radians) * Scale(scale) * Translate(-pivot);
  }

  glm::vec2 Apply(glm::vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The direction part only (no translation).
  glm::vec2 ApplyVector(glm::vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float Determinant() const { return a * d - b * c; }
  /// The inverse map; a collapsed map (zero scale) answers nullopt-like identity with `ok` false.
  Affine2 Inverse(bool* ok = nullptr) const {
    const float det = Determinant();
    if (ok != nullptr) *ok = det != 0.0f && std::isfinite(det);
    if (det == 0.0f || !std::isfinite(det)) return {};
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
  }
  /// No rotation or shear: rectangles stay axis-aligned.
  bool IsAxisAligned() const { return b == 0.0f && c == 0.0f; }

  /// (this * other)(p) == this(other(p)).
  friend Affine2 operator*(const Affine2& m, const Affine2& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
};

}  // namespace platform::ui
