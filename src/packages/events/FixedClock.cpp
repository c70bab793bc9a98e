/// @file FixedClock: reading a date and time written as text.
#include "packages/events/FixedClock.h"

#include <cctype>
#include <string>

namespace Korvan::Events {

namespace {

// Days from 1970-01-01 to a civil date (H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  // Years are counted from March here, so January and February belong to the year before and the
  // leap day falls at the end of its year.
  year -= month <= 2 ? 1 : 0;
  // An era is 400 years, or 146097 days. Division truncates toward zero, so a negative year is
  // first lowered by 399: year -1 gives -400 / 400 = -1, not 0.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto yearOfEra = static_cast<unsigned>(year - era * 400);
  // March becomes month 0, and (153 * m + 2) / 5 is the number of days before month m: April, m =
  // 1, gives 31.
  const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 719468 is the day number of 1970-01-01 counted from 0000-03-01, so that date comes out as 0.
  return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int year, int month) {
  static constexpr int c_Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : c_Days[month - 1];
}

/// Reads exactly `digits` decimal digits at `at`.
bool ReadNumber(std::string_view text, std::size_t& at, int digits, int& out) {
  // The length is tested before any digit is read, and `at` and `out` change only on success.
  if (at + static_cast<std::size_t>(digits) > text.size()) return false;
  int value = 0;
  for (int i = 0; i < digits; ++i) {
    const char c = text[at + static_cast<std::size_t>(i)];
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
    value = value * 10 + (c - '0');
  }
  at += static_cast<std::size_t>(digits);
  out = value;
  return true;
}

bool Expect(std::string_view text, std::size_t& at, char wanted) {
  if (at >= text.size() || text[at] != wanted) return false;
  ++at;
  return true;
}

}  // namespace

// Does not check its ranges; Parse does that before calling.
std::int64_t FixedClock::UtcOf(int year, int month, int day, int hour, int minute, int second) {
  return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
         hour * 3600 + minute * 60 + second;
}

std::optional<FixedClock> FixedClock::Parse(std::string_view text) {
  std::size_t at = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadNumber(text, at, 4, year) || !Expect(text, at, '-') || !ReadNumber(text, at, 2, month) ||
      !Expect(text, at, '-') || !ReadNumber(text, at, 2, day)) {
    return std::nullopt;
  }
  // The month is tested first because DaysIn uses it as an array index.
  if (month < 1 || month > 12 || day < 1 || day > DaysIn(year, month)) return std::nullopt;
  if (at < text.size()) {
    if (text[at] != 'T' && text[at] != ' ') return std::nullopt;
    ++at;
    if (!ReadNumber(text, at, 2, hour) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, minute)) {
      return std::nullopt;
    }
    if (at < text.size() && text[at] == ':') {
      ++at;
      if (!ReadNumber(text, at, 2, second)) return std::nullopt;
    }
  }
  // A leap second written as 60 is refused. A date alone arrives here with all three at 0, which
  // means midnight.
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  int offset = 0;
  if (at < text.size()) {
    const char sign = text[at++];
    if (sign == 'Z') {
      offset = 0;
    } else if (sign == '+' || sign == '-') {
      int offsetHours = 0, offsetMinutes = 0;
      if (!ReadNumber(text, at, 2, offsetHours) || !Expect(text, at, ':') ||
          !ReadNumber(text, at, 2, offsetMinutes) || offsetMinutes > 59 ||
          offsetHours * 60 + offsetMinutes > 18 * 60) {
        return std::nullopt;
      }
      // "+01:00" gives 3600, so 09:30 local becomes 08:30 UTC below.
      offset = (sign == '-' ? -1 : 1) * (offsetHours * 3600 + offsetMinutes * 60);
    } else {
      return std::nullopt;
    }
  }
  // Text left over after a complete offset, as in "Zx", makes the whole string invalid.
  if (at != text.size()) return std::nullopt;
  // The text gives local time; UTC is that minus the offset.
  return FixedClock(UtcOf(year, month, day, hour, minute, second) - offset, offset);
}

}  // namespace Korvan::Events
