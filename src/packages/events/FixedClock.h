/// @file FixedClock: a clock that reads a set time, for tests and for a tester's `--now`.
#pragma once

#include "packages/events/Clock.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvan::Events {

/// Stands still at a chosen instant in a chosen time zone until moved.
class FixedClock final : public Clock {
 public:
  FixedClock(std::int64_t utc, int offsetSeconds) : m_Utc(utc), m_Offset(offsetSeconds) {}

  /// "2025-03-14T09:30:00+01:00", "2025-03-14T08:30:00Z" or "2025-03-14 09:30" (local time at
  /// offset 0). Nothing for any other text, a date that does not exist, or an offset past
  /// ±18 hours.
  static std::optional<FixedClock> Parse(std::string_view text);
  /// UTC seconds of a UTC calendar date and time (proleptic Gregorian).
  static std::int64_t UtcOf(int year, int month, int day, int hour = 0, int minute = 0,
                            int second = 0);

  std::int64_t UtcNow() const override { return m_Utc; }
  int LocalOffsetSeconds(std::int64_t) const override { return m_Offset; }

  void Set(std::int64_t utc) { m_Utc = utc; }
  void Advance(std::int64_t seconds) { m_Utc += seconds; }
  void SetOffset(int offsetSeconds) { m_Offset = offsetSeconds; }

 private:
  std::int64_t m_Utc;
  int m_Offset;
};

}  // namespace Korvan::Events
