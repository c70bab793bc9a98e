/// @file The rich-text tags labels understand, parsed into styled spans.
#pragma once

#include "platform/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

/// How a span differs from the label's own style.
struct SpanStyle {
  /// Replaces the label's colour (its alpha is multiplied by the label's).
  std::optional<Color> color;
  /// Multiplies the label's font size.
  float sizeScale = 1.0f;
  bool bold = false;
  /// Index into RichText::links, or -1.
  int link = -1;
  friend bool operator==(const SpanStyle&, const SpanStyle&) = default;
};

/// A run of text with one style.
struct TextSpan {
  std::u32string text;
  SpanStyle style;
};

/// A parsed label text.
struct RichText {
  std::vector<TextSpan> spans;
  /// The ids of <link=ID> tags, in order of appearance.
  std::vector<std::string> links;
  /// What was wrong, one line each ("'<color=red>' at 5: ..."); the text is still usable.
  std::vector<std::string> problems;

  /// Every span's text, tags removed.
  std::u32string Plain() const;
};

/// Parses the tags <color=#RRGGBB> / <color=#RRGGBBAA> … </color>, <size=N%> … </size> (N > 0,
/// up to 1000, relative to the enclosing size), <b> … </b> and <link=ID> … </link>. Tag names
/// are case-insensitive and values may be quoted. Each tag kind nests on its own, so closing
/// order does not matter; a tag left open runs to the end. Anything else between '<' and '>'
/// (unknown tags, bad values, a closing tag with nothing open) is kept as plain text and noted
/// in `problems`. Never fails.
RichText ParseRichText(std::string_view utf8);

/// The whole text as one unstyled span (for labels with rich text off).
RichText PlainText(std::string_view utf8);

}  // namespace platform::ui
