/// @file The one-letter number formats ("D3", "F1", "N0", "P", "E2", "G", "R", "X2") of the
/// runtime whose format strings the game was written with, in its invariant culture.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/DecimalNumber.h"
#include "platform/math/FormatArg.h"

namespace platform {

/// A parsed standard format: a letter and an optional precision.
struct StandardNumberFormat {
  char letter = 'G';   // as written; the case picks 'E'/'e' and 'X'/'x' in the output
  int precision = -1;  // -1 when absent

  /// The largest precision honoured; more is clamped (and reported).
  static constexpr int c_MaxPrecision = 99;

  /// A letter followed only by digits is a standard format; anything else is a custom pattern
  /// (nullopt). An unknown letter is reported and read as "G".
  static std::optional<StandardNumberFormat> Parse(std::string_view pattern, FormatReport& report);
};

/// Formats a finite value.
///   D: integer digits, zero-padded to the precision (a fraction is rounded and reported).
///   F, N, P: fixed point with `precision` decimals (default 2); N groups thousands with ',';
///            P multiplies by 100 and appends " %".
///   E: d.ddd...E+ddd with `precision` decimals (default 6) and at least 3 exponent digits.
///   G, R: without precision the shortest round-trip digits (integers as they are); with it that
///         many significant digits. Scientific (d.dddE+dd) from exponent 15 (or the precision)
///         up, or below -5; no trailing zeros.
///   X: hexadecimal of an integer (two's complement of its width when negative), zero-padded.
/// Rounding is on decimal digits, halves away from zero; a result that rounds to zero shows no
/// minus sign, except G and R, which keep the sign of -0 so the text reads back the same.
std::string FormatStandardNumber(const NumberValue& value, const StandardNumberFormat& format,
                                 FormatReport& report);

/// G layout of already chosen digits (used by G, R and the default of composite items).
std::string FormatGeneral(const DecimalNumber& digits, int scientificFrom, bool lowerCase);

}  // namespace platform
