/*
 * Turns a pattern such as "F2" into a letter and precision, then renders a number as text by that
 * letter. FormatStandardNumber picks the digits with DecimalNumber and rounds them where the
 * format asks for it, before the layout helpers turn them into text; hexadecimal works on raw bits
 * instead. The order matters because signs, exponents and zero checks are read from the rounded
 * digits. Lossy or unusable requests are noted in the FormatReport while some text is still
 * produced.
 */
#include "platform/math/StandardNumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/math/DecimalNumber.h"

namespace platform {
namespace {

constexpr int c_DefaultScientificFrom = 15;

// Call this after rounding: -0.004 under F2 has become zero by then and prints as "0.00".
// FormatGeneral doesn't use it, since it keeps the sign of a negative zero.
std::string Sign(const DecimalNumber& n) {
  return n.negative && !n.IsZero() ? "-" : "";
}

// Integer digits (at least minDigits, zero padded), then '.' and exactly `decimals` digits.
std::string Fixed(const DecimalNumber& n, int minDigits, int decimals, bool grouping) {
  // The integer part can be empty for values below one, so callers pass a minDigits of at least 1
  // to get "0.50" rather than ".50". Nothing is rounded here; digits past `decimals` are simply
  // not printed.
  std::string integer = n.IntegerPart();
  if (static_cast<int>(integer.size()) < minDigits) {
    integer.insert(0, static_cast<std::size_t>(minDigits) - integer.size(), '0');
  }
  std::string out = grouping ? GroupThousands(integer) : integer;
  if (decimals > 0) {
    out.push_back('.');
    for (int i = 0; i < decimals; ++i) out.push_back(n.FractionDigit(i));
  }
  return out;
}

// The sign is written separately, hence the absolute value: exponent 5 with three digits gives
// "E+005". minDigits is a minimum, so longer exponents are not cut.
std::string Exponent(char letter, int exponent, int minDigits) {
  return fmt::format("{}{}{:0{}}", letter, exponent < 0 ? '-' : '+', std::abs(exponent), minDigits);
}

std::string Scientific(DecimalNumber n, int decimals, bool lowerCase) {
  // One digit stands before the point, so E2 keeps three significant digits: 1234.5 becomes
  // 1.23E+003. Rounding comes first because a carry can raise the exponent, as when 9.99 under E1
  // becomes 1.0E+001.
  n.RoundToSignificant(decimals + 1);
  std::string out = Sign(n);
  out.push_back(n.IsZero() ? '0' : n.digits[0]);
  if (decimals > 0) {
    out.push_back('.');
    for (int i = 1; i <= decimals; ++i) {
      // The digit string may be shorter than the requested precision; the missing places are
      // filled with zeros.
      out.push_back(i < static_cast<int>(n.digits.size()) ? n.digits[static_cast<std::size_t>(i)]
                                                          : '0');
    }
  }
  return out + Exponent(lowerCase ? 'e' : 'E', n.Exponent(), 3);
}

// The value as an integer for D and X; a fraction is rounded away and reported.
DecimalNumber WholeDigits(const NumberValue& value, char letter, FormatReport& report) {
  DecimalNumber n = DecimalNumber::Digits(value);
  if (n.FractionLength() > 0) {
    report.Note(fmt::format("'{}' needs an integer; the fraction was rounded", letter));
    n.RoundToDecimals(0);
  }
  return n;
}

std::string Hexadecimal(const NumberValue& value, const StandardNumberFormat& format,
                        FormatReport& report) {
  std::uint64_t bits = value.magnitude;
  int width = value.bits;
  if (value.kind != NumberValue::Kind::INTEGER) {
    const double whole = std::round(value.real);
    if (whole != value.real) report.Note("'X' needs an integer; the fraction was rounded");
    // The bound lies just under 2^63, so the signed cast below is defined. Larger values fall back
    // to the general layout.
    if (!(std::fabs(whole) < 9.2e18)) {
      report.Note("'X' needs an integer that fits in 64 bits");
      return FormatGeneral(DecimalNumber::ShortestDigits(value), c_DefaultScientificFrom, false);
    }
    bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(whole));  // two's complement
    width = 64;
  } else if (value.negative) {
    // Negates the magnitude in 64 bits. For a 32-bit -1 this gives sixteen F digits, which the
    // mask below cuts to FFFFFFFF.
    bits = ~bits + 1u;
  }
  // A 64-bit value skips the mask, since shifting by 64 would be undefined.
  if (width < 64) bits &= (std::uint64_t{1} << width) - 1u;
  const bool lower = format.letter == 'x';
  const std::string digits = lower ? fmt::format("{:x}", bits) : fmt::format("{:X}", bits);
  // An absent precision of -1 counts as 0, so nothing is padded; 255 under X4 becomes 00FF.
  const int pad = std::max(format.precision, 0) - static_cast<int>(digits.size());
  return pad > 0 ? std::string(static_cast<std::size_t>(pad), '0') + digits : digits;
}

std::string General(const NumberValue& value, const StandardNumberFormat& format) {
  const bool lower = format.letter == 'g' || format.letter == 'r';
  // "G0" acts like plain "G", and R ignores its precision altogether.
  if (format.precision <= 0 || format.letter == 'R' || format.letter == 'r') {
    const DecimalNumber n = DecimalNumber::ShortestDigits(value);
    const bool integer = value.kind == NumberValue::Kind::INTEGER;
    // The huge limit keeps integers out of scientific notation for large exponents, so they print
    // in full.
    return FormatGeneral(n, integer ? 1 << 30 : c_DefaultScientificFrom, lower);
  }
  DecimalNumber n = DecimalNumber::Digits(value);
  n.RoundToSignificant(format.precision);
  // The precision is also the scientific threshold: 1234.5 under G3 rounds to 1230, whose exponent
  // 3 reaches the limit, giving 1.23E+03.
  return FormatGeneral(n, format.precision, lower);
}

}  // namespace

std::optional<StandardNumberFormat> StandardNumberFormat::Parse(std::string_view pattern,
                                                                FormatReport& report) {
  // The cast matters because passing a negative char to isalpha is undefined.
  if (pattern.empty() || !std::isalpha(static_cast<unsigned char>(pattern[0]))) return std::nullopt;
  const std::string_view digits = pattern.substr(1);
  for (const char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  }
  StandardNumberFormat format;
  format.letter = pattern[0];
  if (!digits.empty()) {
    // Long digit strings are clamped before conversion so they cannot overflow.
    const bool huge = digits.find_first_not_of('0') != std::string_view::npos &&
                      digits.size() - digits.find_first_not_of('0') > 2;
    // Leading zeros don't count, so "D007" gives 7, while "D100" has three significant digits and
    // takes the over-limit value, which is then reported and clamped.
    format.precision = huge ? c_MaxPrecision + 1 : std::atoi(std::string(digits).c_str());
    if (format.precision > c_MaxPrecision) {
      report.Note(fmt::format("precision {} is more than {}", digits, c_MaxPrecision));
      format.precision = c_MaxPrecision;
    }
  }
  static constexpr std::string_view c_Known = "DEFGNPRX";
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(format.letter)));
  if (c_Known.find(upper) == std::string_view::npos) {
    report.Note(fmt::format("unknown format specifier '{}'", format.letter));
    // The default also drops the precision, so "Z3" is formatted as plain "G".
    return StandardNumberFormat{};
  }
  return format;
}

std::string FormatGeneral(const DecimalNumber& n, int scientificFrom, bool lowerCase) {
  std::string out = n.negative ? "-" : "";
  const int exponent = n.Exponent();
  // Fixed notation still covers exponent -5, so 0.00001 stays as it is while 0.000001 becomes
  // 1E-06.
  if (!n.IsZero() && (exponent >= scientificFrom || exponent < -5)) {
    out.push_back(n.digits[0]);
    if (n.digits.size() > 1) out += "." + n.digits.substr(1);
    return out + Exponent(lowerCase ? 'e' : 'E', exponent, 2);
  }
  const std::string integer = n.IntegerPart();
  out += integer.empty() ? "0" : integer;
  if (n.FractionLength() > 0) {
    out.push_back('.');
    for (int i = 0; i < n.FractionLength(); ++i) out.push_back(n.FractionDigit(i));
  }
  return out;
}

std::string FormatStandardNumber(const NumberValue& value, const StandardNumberFormat& format,
                                 FormatReport& report) {
  const int p = format.precision;
  switch (std::toupper(static_cast<unsigned char>(format.letter))) {
    case 'D': {
      const DecimalNumber n = WholeDigits(value, 'D', report);
      return Sign(n) + Fixed(n, std::max(p, 1), 0, false);
    }
    case 'E':
      return Scientific(DecimalNumber::Digits(value), p < 0 ? 6 : p, format.letter == 'e');
    case 'F':
    case 'N':
    case 'P': {
      const int decimals = p < 0 ? 2 : p;
      const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(format.letter)));
      DecimalNumber n = DecimalNumber::Digits(value);
      // Scaling precedes rounding so the decimals apply to the percentage: 0.1234 gives "12.34 %",
      // where rounding first would give "12.00 %".
      if (upper == 'P') n.Scale(2);
      n.RoundToDecimals(decimals);
      const std::string text = Sign(n) + Fixed(n, 1, decimals, upper != 'F');
      return upper == 'P' ? text + " %" : text;
    }
    case 'X':
      return Hexadecimal(value, format, report);
    default:
      return General(value, format);
  }
}

}  // namespace platform
