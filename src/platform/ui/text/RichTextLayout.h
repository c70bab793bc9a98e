/// @file Lays styled text out in a box: faces per span, wrapping, alignment and link boxes.
#pragma once

#include "platform/ui/layout/TextAnchor.h"
#include "platform/ui/layout/UIRect.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/TextFace.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <optional>
#include <vector>

namespace platform::ui {

/// The label's own style and its box.
struct TextSettings {
  /// Font size in canvas units.
  float fontSize = 32.0f;
  bool bold = false;
  TextAnchor alignment = TextAnchor::MIDDLE_CENTER;
  /// Break lines at spaces (inside words when a word is wider than the box) to the box width.
  bool wrap = true;
  /// Only the lines that fit the box's height wholly are kept.
  bool truncate = false;
  /// Box size in canvas units; glyphs are placed relative to its bottom-left corner.
  glm::vec2 box{0.0f};
  /// Screen pixels per canvas unit: text is rasterised at fontSize × canvasScale pixels so each
  /// atlas pixel is one screen pixel.
  float canvasScale = 1.0f;
};

/// One glyph picture, in canvas units relative to the box's bottom-left (y up).
struct PlacedGlyph {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec4 uv{0.0f};
  TextFace* face = nullptr;
  /// Index of the span it came from.
  std::size_t span = 0;
};

/// The part of a link on one line, relative to the box's bottom-left (y up).
struct LinkBox {
  int link = -1;
  UIRect rect;
};

/// The outcome of laying a text out.
struct RichTextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<LinkBox> linkBoxes;
  /// The widest line and the height of all the lines kept.
  glm::vec2 size{0.0f};
  int lines = 0;
  /// Lines dropped by truncation.
  int droppedLines = 0;
};

/// Lays `text` out with `settings`. A span whose face cannot be had takes no room.
RichTextLayout LayOutRichText(const RichText& text, const TextSettings& settings, TextFaces& faces);
/// The same layout's size, lines and dropped lines, without placing glyphs or link boxes: a
/// measure makes no glyph pictures.
RichTextLayout MeasureRichText(const RichText& text, const TextSettings& settings, TextFaces& faces);

}  // namespace platform::ui
