/// @file Safe number formatting for the text the game shows: composite formats ("{0:0.0}m",
/// "x{0}", "${0:N0}") and bare patterns ("000", "D3", "F1"), with the rules of the runtime the
/// game's format strings were written for (invariant culture). A malformed format never crashes
/// or throws: it gives a best-effort string and one warning naming the format.
#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

#include "platform/math/FormatArg.h"

namespace platform {

/// Formats one number with a bare pattern: a standard format (a letter and digits, see
/// StandardNumberFormat.h) or a custom pattern (see NumberPattern.h). An empty pattern is the
/// default text: integers as they are, floats and doubles as their shortest round-trip digits.
/// NaN and infinities are "NaN", "Infinity" and "-Infinity" whatever the pattern.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string FormatNumber(T value, std::string_view pattern);
std::string FormatNumberValue(const NumberValue& value, std::string_view pattern);

/// Fills a composite format: "{index[,alignment][:pattern]}" items, literal text around them,
/// "{{" and "}}" for braces. A number argument is formatted with the item's pattern as by
/// FormatNumber; a text argument ignores the pattern. A positive alignment pads on the left to
/// that many characters, a negative one on the right (at most 1000).
/// Malformed items (no closing brace, a lone '}', a bad or missing argument index) are copied to
/// the output as written; a bad pattern falls back as FormatNumber does; each case logs one
/// warning for the whole call.
template <class... Args>
std::string FormatComposite(std::string_view format, const Args&... args);
std::string FormatCompositeArgs(std::string_view format, std::span<const FormatArg> args);

/// The shortest text that reads back (with strtof / from_chars) to the same float: "1.5", "2",
/// "0.1", "-0", "1E+20" (scientific from exponent 15 up or below -5), "NaN", "Infinity".
std::string ShortestFloat(float value);
/// The same for a double.
std::string ShortestDouble(double value);

template <std::integral T>
requires(!std::same_as<T, bool>) std::string FormatNumber(T value, std::string_view pattern) {
  return FormatNumberValue(NumberValue::Integer(value), pattern);
}

template <class... Args>
std::string FormatComposite(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatCompositeArgs(format, list);
}

}  // namespace platform
