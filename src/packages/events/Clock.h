/// @file Clock: where the packages read the wall time, so tests and tester builds can set it.
#pragma once

#include <cstdint>

namespace Korvan::Events {

/// The wall clock as the time service sees it: UTC seconds since 1970 and the local offset in
/// force at a given instant. Days are counted in local time, so the offset is part of the clock.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Seconds since 1970-01-01 00:00 UTC.
  virtual std::int64_t UtcNow() const = 0;
  /// Local time minus UTC at `utc`, in seconds (+3600 for UTC+1).
  virtual int LocalOffsetSeconds(std::int64_t utc) const = 0;

  /// The local calendar day of `utc` as a day number (days since 1970-01-01, local).
  std::int64_t LocalDay(std::int64_t utc) const;
};

/// The device's own clock and time zone.
class SystemClock final : public Clock {
 public:
  std::int64_t UtcNow() const override;
  int LocalOffsetSeconds(std::int64_t utc) const override;
};

}  // namespace Korvan::Events
