/// @file A number as a string of decimal digits with a decimal point position: the form in which
/// the formatter rounds (halves away from zero, on decimal digits, as people expect) and lays out.
#pragma once

#include <cstdint>
#include <string>

#include "platform/math/FormatArg.h"

namespace platform {

/// value = (negative ? -1 : 1) * 0.d1 d2 d3 ... * 10^pointPos.
struct DecimalNumber {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros; empty for zero
  int pointPos = 0;    // how many digits stand left of the decimal point (may be <= 0 or > size)

  static DecimalNumber FromInteger(bool negative, std::uint64_t magnitude);
  /// The value's first `significantDigits` digits, correctly rounded from its binary value.
  static DecimalNumber FromReal(double value, int significantDigits);
  /// The fewest digits that read back to the same double / float.
  static DecimalNumber Shortest(double value);
  static DecimalNumber Shortest(float value);
  /// Integers exactly, floats to 7 significant digits, doubles to 15. Finite values only.
  static DecimalNumber Digits(const NumberValue& value);
  /// Integers exactly, reals as Shortest. Finite values only.
  static DecimalNumber ShortestDigits(const NumberValue& value);

  bool IsZero() const { return digits.empty(); }
  /// Multiplies by 10^power (percent is +2, a thousands scaling comma -3).
  void Scale(int power);
  /// Rounds halves away from zero to `decimals` places after the point (may be negative).
  void RoundToDecimals(int decimals);
  /// Rounds halves away from zero to `count` significant digits.
  void RoundToSignificant(int count);

  /// Digits left of the point, without leading zeros; "" when the value is below 1.
  std::string IntegerPart() const;
  /// The digit `index` places right of the point (0 is the tenths).
  char FractionDigit(int index) const;
  /// How many digits stand right of the point before the trailing zeros.
  int FractionLength() const;
  /// The exponent of the first digit in scientific notation (0 for zero).
  int Exponent() const { return IsZero() ? 0 : pointPos - 1; }

 private:
  void RoundAtDigit(int keep);
  void Normalise();
};

/// "1,234,567": commas every three digits from the right.
std::string GroupThousands(const std::string& integerDigits);

}  // namespace platform
