/// @file The glyph source text layout draws from: one style at one pixel size, and a set of them.
#pragma once

#include "platform/render/device/RenderTypes.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace platform::ui {

/// A glyph's metrics and atlas place, in the face's pixels (y down from the line's top edge).
struct FaceGlyph {
  float advance = 0.0f;
  /// Top-left of the glyph's picture relative to the pen on the line's top edge.
  glm::vec2 offset{0.0f};
  /// Size of the picture; zero for blanks.
  glm::vec2 size{0.0f};
  /// Atlas coordinates (u0, v0, u1, v1) of the bottom-left and top-right corners (y up).
  glm::vec4 uv{0.0f};
};

/// One typeface style at one pixel size.
class TextFace {
 public:
  virtual ~TextFace() = default;
  /// Distance between the top edges of two lines.
  virtual float LineHeight() = 0;
  /// Baseline below the line's top edge.
  virtual float Ascent() = 0;
  /// The glyph with its picture (rasterised on first use): for drawing.
  virtual FaceGlyph Glyph(char32_t codepoint) = 0;
  /// The pen advance alone: for measuring, which must not make pictures.
  virtual float Advance(char32_t codepoint) { return Glyph(codepoint).advance; }
  /// Extra advance between two neighbours (0 when `left` is 0).
  virtual float Kerning(char32_t left, char32_t right) = 0;
  /// The atlas on the device, brought up to date with every glyph used so far. Zero: the face
  /// has no pictures and its glyphs are not drawn.
  virtual TextureHandle Texture() = 0;
};

/// The faces of the game's typeface by weight and pixel size.
class TextFaces {
 public:
  virtual ~TextFaces() = default;
  /// Null when the face cannot be had (no font file): text then takes no room and is not drawn.
  virtual TextFace* Get(bool bold, int pixelSize) = 0;
};

}  // namespace platform::ui
