/*
 * Turns integers and reals into decimal digits plus a point position, then rounds, scales and lays
 * them out by editing that text. Reals pass through scientific text from std::to_chars, integers
 * through plain text, and both end in Normalise, whose trimmed form the rounding and layout
 * methods rely on. Rounding changes the value in place, so it comes before reading the integer and
 * fraction digits.
 */
#include "platform/math/DecimalNumber.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace platform {
namespace {

constexpr int c_FloatDigits = 7;
constexpr int c_DoubleDigits = 15;

// Reads std::to_chars scientific text ("-1.2345e+03") into digits and point position.
DecimalNumber FromScientific(const char* first, const char* last) {
  // "-1.2345e+03" gives digits "12345" and exponent 3, so pointPos is 4: 0.12345 * 10^4 with the
  // sign kept apart.
  DecimalNumber n;
  const char* p = first;
  if (p < last && *p == '-') {
    n.negative = true;
    ++p;
  }
  for (; p < last && *p != 'e'; ++p) {
    if (*p != '.') n.digits.push_back(*p);
  }
  int exponent = 0;
  // std::from_chars accepts a minus sign but not a plus, so '+' is stepped over as well as the
  // 'e'.
  if (p < last) std::from_chars(p + (p[1] == '+' ? 2 : 1), last, exponent);
  n.pointPos = exponent + 1;
  return n;
}

}  // namespace

DecimalNumber DecimalNumber::FromInteger(bool negative, std::uint64_t magnitude) {
  DecimalNumber n;
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  n.digits.assign(buffer, result.ptr);
  n.pointPos = static_cast<int>(n.digits.size());
  n.negative = negative;
  // Needs pointPos set from the untrimmed length: 1200 becomes "12" with pointPos 4, and 0 becomes
  // empty.
  n.Normalise();
  return n;
}

DecimalNumber DecimalNumber::FromReal(double value, int significantDigits) {
  // Infinity and NaN print as letters, which FromScientific would store as digits.
  assert(std::isfinite(value));
  char buffer[64];
  // Scientific precision counts digits after the first one, hence the minus 1.
  const int precision = std::clamp(significantDigits, 1, 17) - 1;
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::scientific, precision);
  DecimalNumber n = FromScientific(buffer, result.ptr);
  n.Normalise();
  return n;
}

DecimalNumber DecimalNumber::Shortest(double value) {
  assert(std::isfinite(value));
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  DecimalNumber n = FromScientific(buffer, result.ptr);
  n.Normalise();
  return n;
}

DecimalNumber DecimalNumber::Shortest(float value) {
  assert(std::isfinite(value));
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  DecimalNumber n = FromScientific(buffer, result.ptr);
  n.Normalise();
  return n;
}

DecimalNumber DecimalNumber::Digits(const NumberValue& value) {
  switch (value.kind) {
    case NumberValue::Kind::INTEGER:
      return FromInteger(value.negative, value.magnitude);
    case NumberValue::Kind::FLOAT:
      return FromReal(value.real, c_FloatDigits);
    case NumberValue::Kind::DOUBLE:
      break;
  }
  return FromReal(value.real, c_DoubleDigits);
}

DecimalNumber DecimalNumber::ShortestDigits(const NumberValue& value) {
  switch (value.kind) {
    case NumberValue::Kind::INTEGER:
      return FromInteger(value.negative, value.magnitude);
    case NumberValue::Kind::FLOAT:
      // Narrowing restores the original float, so 0.1f gives "1" rather than the longer digits of
      // its double value.
      return Shortest(static_cast<float>(value.real));
    case NumberValue::Kind::DOUBLE:
      break;
  }
  return Shortest(value.real);
}

// The sign is left alone, so a negative value rounded to zero has no digits but still has negative
// set.
void DecimalNumber::Normalise() {
  const auto first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    digits.clear();
    pointPos = 0;
    return;
  }
  digits.erase(0, first);
  // Each leading zero removed moves the point one place left; trailing zeros carry no place
  // information, so dropping them leaves pointPos as it is.
  pointPos -= static_cast<int>(first);
  digits.erase(digits.find_last_not_of('0') + 1);
}

void DecimalNumber::Scale(int power) {
  if (!IsZero()) pointPos += power;
}

// Keeps the first `keep` digits, rounding up (away from zero) when the next digit is 5 or more:
// the digits are a magnitude, and trailing zeros are already gone, so "5" there is at least half.
void DecimalNumber::RoundAtDigit(int keep) {
  if (IsZero() || keep >= static_cast<int>(digits.size())) return;
  // The first dropped place is a zero ahead of the digits, so nothing rounds up: 0.04 to 0
  // decimals has keep -1. With keep 0 the first digit still decides, and 0.5 becomes 1.
  if (keep < 0) {
    digits.clear();
    Normalise();
    return;
  }
  const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
  digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) {
      digits[static_cast<std::size_t>(i)] = '0';
    }
    if (i >= 0) {
      ++digits[static_cast<std::size_t>(i)];
    } else {
      // The carry ran past the front: 9.96 to one decimal goes "996", "99", "00", then "100" with
      // pointPos 2, which is 10.
      digits.insert(digits.begin(), '1');
      ++pointPos;
    }
  }
  Normalise();
}

void DecimalNumber::RoundToDecimals(int decimals) {
  // Clamped so the sum cannot overflow for absurd inputs.
  RoundAtDigit(std::clamp(pointPos, -100000, 100000) + std::clamp(decimals, -100000, 100000));
}

void DecimalNumber::RoundToSignificant(int count) {
  RoundAtDigit(std::max(count, 0));
}

std::string DecimalNumber::IntegerPart() const {
  if (pointPos <= 0) return {};
  const auto size = static_cast<int>(digits.size());
  std::string out = digits.substr(0, static_cast<std::size_t>(std::min(pointPos, size)));
  // Puts back the zeros Normalise trimmed: "12" with pointPos 4 reads "1200".
  if (pointPos > size) out.append(static_cast<std::size_t>(pointPos - size), '0');
  return out;
}

char DecimalNumber::FractionDigit(int index) const {
  // Negative for the zeros between the point and the first digit: in 0.05, pointPos is -1, so
  // index 0 gives '0' and index 1 gives '5'.
  const int at = pointPos + index;
  if (at < 0 || at >= static_cast<int>(digits.size())) return '0';
  return digits[static_cast<std::size_t>(at)];
}

int DecimalNumber::FractionLength() const {
  return std::max(0, static_cast<int>(digits.size()) - pointPos);
}

std::string GroupThousands(const std::string& integerDigits) {
  std::string out;
  const auto size = integerDigits.size();
  for (std::size_t i = 0; i < size; ++i) {
    out.push_back(integerDigits[i]);
    // Counts the digits still to come, so "12345" gets its comma after the 2, and none follows the
    // last digit.
    const std::size_t right = size - 1 - i;
    if (right > 0 && right % 3 == 0) out.push_back(',');
  }
  return out;
}

}  // namespace platform
