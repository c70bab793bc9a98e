/// @file Custom number patterns ("000", "##0", "0.0#", "#,##0", "0%", "0.0;(0.0);zero") of the
/// runtime whose format strings the game was written with, in its invariant culture.
#pragma once

#include <string>
#include <string_view>

#include "platform/math/FormatArg.h"

namespace platform {

/// Formats a finite value with a custom pattern:
///   '0' a digit, or a zero where the number has none; '#' a digit only where the number has one;
///   '.' the decimal point (shown only when decimals are shown); ',' between integer placeholders
///   groups thousands, directly before the point (or the end) divides by 1000 each;
///   '%' multiplies by 100 and is shown; \c shows c; '...' and "..." show their text; ';' splits
///   positive;negative;zero sections (the negative section shows no automatic sign). Every other
///   character is shown as is. The value is rounded on its decimal digits, halves away from zero
///   (2.5 with "0" is "3"); a value that rounds to zero shows no minus sign. Extra integer digits
///   go in front of the first placeholder ("00" with 123 is "123").
/// Exponent notation ("0.0E+0") is not supported: it is reported, and the result is best effort
/// (the letters shown as text, the zeros still placeholders).
std::string FormatNumberPattern(const NumberValue& value, std::string_view pattern,
                                FormatReport& report);

}  // namespace platform
