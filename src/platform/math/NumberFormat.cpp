/*
 * Turns numbers and composite format strings into text. Each number with a pattern goes through
 * FormatValue, which chooses between the non-finite names, the default text, a standard format and
 * a custom pattern. FormatCompositeArgs scans its format once from left to right, cuts out the
 * items, and has ParseItem read them and FormatItem lay them out. Problems met on the way are
 * noted in a FormatReport local to the public call, and LogProblem turns it into at most one
 * warning at the end. ShortestFloat and ShortestDouble need neither pattern nor report.
 */
#include "platform/math/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/log/Log.h"
#include "platform/math/DecimalNumber.h"
#include "platform/math/NumberPattern.h"
#include "platform/math/StandardNumberFormat.h"

namespace platform {
namespace {

constexpr int c_ScientificFrom = 15;
constexpr int c_MaxAlignment = 1000;

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

std::string FormatValue(const NumberValue& value, std::string_view pattern, FormatReport& report) {
  // Tested before the pattern, since the formatters further down work on decimal digits, which NaN
  // and infinities lack. Integers skip the test because their kind does not rely on real.
  if (value.kind != NumberValue::Kind::INTEGER && !std::isfinite(value.real)) {
    return NonFinite(value.real);
  }
  if (pattern.empty()) {
    // The huge threshold keeps integers out of scientific notation however many digits they have.
    return FormatGeneral(DecimalNumber::ShortestDigits(value),
                         value.kind == NumberValue::Kind::INTEGER ? 1 << 30 : c_ScientificFrom,
                         false);
  }
  // Standard formats get the first try; a pattern that Parse does not accept is read as a custom
  // one.
  if (const auto standard = StandardNumberFormat::Parse(pattern, report)) {
    return FormatStandardNumber(value, *standard, report);
  }
  return FormatNumberPattern(value, pattern, report);
}

void LogProblem(std::string_view format, const FormatReport& report) {
  if (!report.problem.empty()) {
    Log::Warning("Malformed number format \"{}\": {}", format, report.problem);
  }
}

// Characters, not bytes, so padding lines up for UTF-8 text.
int CharacterCount(std::string_view text) {
  int count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte letter adds
  // 1.
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

std::optional<int> ParseNumber(std::string_view text) {
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "1x", an empty text and a value too large for int all give
  // nullopt.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// One "{...}" item, already cut out without its braces.
struct Item {
  int index = 0;
  int alignment = 0;
  std::string_view pattern;
};

std::optional<Item> ParseItem(std::string_view body, FormatReport& report) {
  // The colon is found first so that commas in the pattern are not taken for the alignment:
  // "0,-8:#,##0" gives index 0, alignment -8 and pattern "#,##0".
  const std::size_t colon = body.find(':');
  const std::string_view head = body.substr(0, colon);
  const std::size_t comma = head.find(',');
  Item item;
  const auto index = ParseNumber(Trim(head.substr(0, comma)));
  if (!index || *index < 0) {
    report.Note(fmt::format("'{{{}}}' has no valid argument index", body));
    return std::nullopt;
  }
  item.index = *index;
  if (comma != std::string_view::npos) {
    const auto alignment = ParseNumber(Trim(head.substr(comma + 1)));
    if (!alignment) {
      report.Note(fmt::format("'{{{}}}' has a bad alignment", body));
      return std::nullopt;
    }
    // Besides bounding the padding, the clamp keeps INT_MIN away from std::abs in FormatItem.
    item.alignment = std::clamp(*alignment, -c_MaxAlignment, c_MaxAlignment);
    if (item.alignment != *alignment) report.Note("an alignment is wider than 1000");
  }
  if (colon != std::string_view::npos) item.pattern = body.substr(colon + 1);
  return item;
}

std::string FormatItem(const Item& item, const FormatArg& arg, FormatReport& report) {
  std::string text =
      arg.IsNumber() ? FormatValue(arg.number(), item.pattern, report) : std::string(arg.text());
  // Alignment 6 with "1.5" leaves 3 spaces to add; text that is already wide enough is returned
  // whole, not cut.
  const int pad = std::abs(item.alignment) - CharacterCount(text);
  if (pad <= 0) return text;
  const std::string spaces(static_cast<std::size_t>(pad), ' ');
  return item.alignment > 0 ? spaces + text : text + spaces;
}

}  // namespace

std::string FormatNumberValue(const NumberValue& value, std::string_view pattern) {
  FormatReport report;
  std::string text = FormatValue(value, pattern, report);
  LogProblem(pattern, report);
  return text;
}

std::string FormatNumber(double value, std::string_view pattern) {
  return FormatNumberValue(NumberValue::Double(value), pattern);
}

std::string FormatNumber(float value, std::string_view pattern) {
  return FormatNumberValue(NumberValue::Float(value), pattern);
}

std::string FormatCompositeArgs(std::string_view format, std::span<const FormatArg> args) {
  FormatReport report;
  std::string out;
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    // True when the same character follows, which for a brace means an escaped one.
    const bool doubled = i + 1 < format.size() && format[i + 1] == c;
    if (c == '}') {
      if (!doubled) report.Note("a '}' closes nothing (write '}}' for a brace)");
      out.push_back('}');
      i += doubled ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (doubled) {
      out.push_back('{');
      i += 2;
      continue;
    }
    // The item ends at the first '}', even inside quotes in its pattern, so a pattern cannot
    // contain that character.
    const std::size_t close = format.find('}', i + 1);
    if (close == std::string_view::npos) {
      report.Note("a '{' is never closed (write '{{' for a brace)");
      // Without a closing brace the rest cannot be split into items, so it is copied as it stands
      // and the scan ends.
      out.append(format.substr(i));
      break;
    }
    const std::string_view body = format.substr(i + 1, close - i - 1);
    const std::optional<Item> item = ParseItem(body, report);
    if (item && static_cast<std::size_t>(item->index) >= args.size()) {
      report.Note(fmt::format("argument {} is missing ({} given)", item->index, args.size()));
    }
    if (item && static_cast<std::size_t>(item->index) < args.size()) {
      out += FormatItem(*item, args[static_cast<std::size_t>(item->index)], report);
    } else {
      // Reached for an unreadable item as well as for an index past the arguments; the braces are
      // copied too, so the faulty item shows up in the text.
      out.append(format.substr(i, close - i + 1));
    }
    i = close + 1;
  }
  LogProblem(format, report);
  return out;
}

std::string ShortestFloat(float value) {
  if (!std::isfinite(value)) return NonFinite(value);
  // The value is passed on as a float, not widened to double, so 0.1f can be written as "0.1"
  // without the extra digits a double would need.
  return FormatGeneral(DecimalNumber::Shortest(value), c_ScientificFrom, false);
}

std::string ShortestDouble(double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  return FormatGeneral(DecimalNumber::Shortest(value), c_ScientificFrom, false);
}

}  // namespace platform
