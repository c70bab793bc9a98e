/*
 * Lays out a number's decimal digits according to a custom pattern. FormatNumberPattern splits the
 * pattern into sections, removes the sign and picks a section; FormatSection then walks that
 * section twice. In the first walk Analyse measures it into a Shape, from which Prepare scales,
 * rounds and pads the digits; the second walk writes literals and digits in order. Both walks must
 * skip escapes and quotes in the same way, because a placeholder is identified by its running
 * number alone.
 */
#include "platform/math/NumberPattern.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/math/DecimalNumber.h"

namespace platform {
namespace {

constexpr std::size_t c_MaxSections = 3;

// Index of the quote closing the one at `open`, or npos.
std::size_t ClosingQuote(std::string_view text, std::size_t open) {
  // A quote is closed by its own kind, so an apostrophe can stand inside double quotes.
  return text.find(text[open], open + 1);
}

bool IsExponentStart(std::string_view text, std::size_t at) {
  if (text[at] != 'E' && text[at] != 'e') return false;
  std::size_t next = at + 1;
  if (next < text.size() && (text[next] == '+' || text[next] == '-')) ++next;
  return next < text.size() && text[next] == '0';
}

std::vector<std::string_view> SplitSections(std::string_view pattern, FormatReport& report) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '\\') {
      // Steps over the escaped character, so "\;" does not split.
      ++i;
    } else if (c == '\'' || c == '"') {
      const std::size_t close = ClosingQuote(pattern, i);
      // An unclosed quote swallows the rest of the pattern, including any ';' in it.
      i = close == std::string_view::npos ? pattern.size() : close;
    } else if (c == ';') {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  // Added even when empty, so callers can rely on sections[0].
  sections.push_back(pattern.substr(start));
  if (sections.size() > c_MaxSections) {
    report.Note("more than three ';' sections; the extra ones are ignored");
    sections.resize(c_MaxSections);
  }
  return sections;
}

// What the placeholders of one section ask for.
struct Shape {
  int placeholders = 0;     // '0' and '#'
  int pointAt = -1;         // placeholders before the decimal point
  int firstZero = INT_MAX;  // index of the first '0' placeholder
  int lastZero = 0;         // index after the last '0' placeholder
  bool grouping = false;
  int scale = 0;  // power of ten applied before formatting
  int MinIntegerDigits() const { return pointAt - firstZero; }
  int MaxDecimals() const { return placeholders - pointAt; }
  int MinDecimals() const { return lastZero - pointAt; }
};

Shape Analyse(std::string_view section, FormatReport& report) {
  Shape s;
  int commaAt = -1;
  int commaCount = 0;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (c == '#' || c == '0') {
      if (c == '0') {
        if (s.firstZero == INT_MAX) s.firstZero = s.placeholders;
        s.lastZero = s.placeholders + 1;
      }
      ++s.placeholders;
    } else if (c == '.') {
      if (s.pointAt < 0) s.pointAt = s.placeholders;
    } else if (c == ',') {
      if (s.placeholders > 0 && s.pointAt < 0) {
        // No placeholder since the last comma, so this one belongs to the same run.
        if (commaAt == s.placeholders) {
          ++commaCount;
          continue;
        }
        // A second run starts after more placeholders, which proves that the earlier run stood
        // between digits.
        if (commaAt >= 0) s.grouping = true;
        commaAt = s.placeholders;
        commaCount = 1;
      }
    } else if (c == '%') {
      s.scale += 2;
    } else if (c == '\\') {
      if (i + 1 >= section.size()) report.Note("a '\\' at the end escapes nothing");
      ++i;
    } else if (c == '\'' || c == '"') {
      const std::size_t close = ClosingQuote(section, i);
      if (close == std::string_view::npos) report.Note("a quoted literal is not closed");
      i = close == std::string_view::npos ? section.size() : close;
    } else if (IsExponentStart(section, i)) {
      report.Note("exponent notation is not supported in custom patterns");
    }
  }
  if (s.pointAt < 0) s.pointAt = s.placeholders;
  if (commaAt >= 0) {
    // A run that touches the point or the end divides: "0,," has two commas there, so scale is -6
    // and 12345678 shows as "12". Elsewhere, as in "0,0", it groups.
    if (commaAt == s.pointAt) {
      s.scale -= 3 * commaCount;
    } else {
      s.grouping = true;
    }
  }
  // These two limits keep both minimum counts from going negative when a section has no '0', or
  // has one on just one side of the point.
  if (s.firstZero > s.pointAt) s.firstZero = s.pointAt;
  if (s.lastZero < s.pointAt) s.lastZero = s.pointAt;
  return s;
}

// Writes the integer digits, grouped when asked, from `from` (inclusive) to `to` (exclusive).
void EmitInteger(std::string& out, const std::string& integer, std::size_t from, std::size_t to,
                 bool grouping) {
  for (std::size_t i = from; i < to; ++i) {
    out.push_back(integer[i]);
    // Counting from the right end of the whole number keeps the commas correct although the digits
    // arrive in several calls: in "1234567" they follow the digits with 6 and 3 others to their
    // right.
    const std::size_t right = integer.size() - 1 - i;
    if (grouping && right > 0 && right % 3 == 0) out.push_back(',');
  }
}

struct SectionResult {
  std::string text;
  bool zero = false;
};

// The rounded number laid out for one section's placeholders.
struct SectionDigits {
  DecimalNumber number;
  std::string integer;  // padded to the minimum integer digits
  int shownDecimals = 0;
  int excess = 0;  // integer digits beyond the placeholders, written before the first one
};

// Takes its own copy of the number, so the caller can format the same magnitude again with another
// section.
SectionDigits Prepare(DecimalNumber n, const Shape& shape) {
  // Scaling has to come before rounding: 0.1234 with "0.#%" becomes 12.34 and then 12.3, while
  // rounding first would leave 0.1.
  n.Scale(shape.scale);
  n.RoundToDecimals(shape.MaxDecimals());
  SectionDigits d{n, n.IntegerPart()};
  if (static_cast<int>(d.integer.size()) < shape.MinIntegerDigits()) {
    d.integer.insert(0, static_cast<std::size_t>(shape.MinIntegerDigits()) - d.integer.size(), '0');
  }
  // With "0.0##", 1.25 shows 2 decimals, and a whole number still shows the 1 that the '0'
  // demands.
  d.shownDecimals =
      std::max(shape.MinDecimals(), std::min(n.FractionLength(), shape.MaxDecimals()));
  d.excess = std::max(0, static_cast<int>(d.integer.size()) - shape.pointAt);
  return d;
}

// Writes what digit placeholder number `placeholder` (counted over the whole section) stands for.
void EmitPlaceholder(std::string& out, int placeholder, const Shape& shape,
                     const SectionDigits& d) {
  if (placeholder >= shape.pointAt) {
    const int decimal = placeholder - shape.pointAt;
    if (decimal < d.shownDecimals) out.push_back(d.number.FractionDigit(decimal));
    return;
  }
  // Digits that have no placeholder go out ahead of the first one: "00" with 123 has an excess of
  // 1, so "1" is written here and "2" and "3" follow from their own placeholders.
  if (placeholder == 0) {
    EmitInteger(out, d.integer, 0, static_cast<std::size_t>(d.excess), shape.grouping);
  }
  const int right = shape.pointAt - 1 - placeholder;  // its place counted from the point
  const auto count = static_cast<int>(d.integer.size());
  // A place beyond the number's digits writes nothing. '0' and '#' need no distinction here,
  // because Prepare has already padded the integer with zeros.
  if (right < count) {
    const auto at = static_cast<std::size_t>(count - 1 - right);
    EmitInteger(out, d.integer, at, at + 1, shape.grouping);
  }
}

// Formats the magnitude `n` with one section; the caller adds any sign.
SectionResult FormatSection(const DecimalNumber& n, std::string_view section,
                            FormatReport& report) {
  const Shape shape = Analyse(section, report);
  const SectionDigits d = Prepare(n, shape);
  std::string out;
  int placeholder = 0;
  bool pointSeen = false;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (c == '#' || c == '0') {
      // One digit per placeholder lets literals fall between them: "000-0000" with 5551234 gives
      // "555-1234".
      EmitPlaceholder(out, placeholder++, shape, d);
    } else if (c == '.') {
      if (pointSeen) continue;
      pointSeen = true;
      // With no placeholder before the point, as in ".00", nothing else would write the integer
      // digits, so they all go out here.
      if (shape.pointAt == 0) EmitInteger(out, d.integer, 0, d.integer.size(), shape.grouping);
      if (d.shownDecimals > 0) out.push_back('.');
    } else if (c == '\\') {
      if (i + 1 < section.size()) out.push_back(section[++i]);
    } else if (c == '\'' || c == '"') {
      const std::size_t close = ClosingQuote(section, i);
      const std::size_t end = close == std::string_view::npos ? section.size() : close;
      out.append(section.substr(i + 1, end - i - 1));
      i = end;
    } else if (c != ',') {  // commas only mark grouping and scaling
      out.push_back(c);
    }
  }
  // Tested on the scaled and rounded number, so 0.4 with "0" counts as zero.
  return {out, d.number.IsZero()};
}

}  // namespace

std::string FormatNumberPattern(const NumberValue& value, std::string_view pattern,
                                FormatReport& report) {
  const std::vector<std::string_view> sections = SplitSections(pattern, report);
  DecimalNumber magnitude = DecimalNumber::Digits(value);
  const bool negative = magnitude.negative;
  magnitude.negative = false;

  // An empty second section does not count: the first one is used and gets the automatic minus.
  const bool ownNegativeSection = negative && sections.size() >= 2 && !sections[1].empty();
  const std::string_view chosen = ownNegativeSection ? sections[1] : sections[0];
  SectionResult result = FormatSection(magnitude, chosen, report);
  // Whether the value is zero depends on the chosen section's rounding, so that section is
  // formatted first: -0.4 with "0;(0);none" ends up as "none".
  if (result.zero && sections.size() >= 3 && !sections[2].empty()) {
    return FormatSection(magnitude, sections[2], report).text;
  }
  if (negative && !ownNegativeSection && !result.zero) return "-" + result.text;
  return result.text;
}

}  // namespace platform
