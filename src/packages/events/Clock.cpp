/// @file Clock: local days, and the device's clock.
#include "packages/events/Clock.h"

#include <chrono>
#include <ctime>

namespace Korvan::Events {

namespace {
constexpr std::int64_t c_SecondsPerDay = 86400;

// Floor division: a local time before 1970 still falls in the day it belongs to.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}
}  // namespace

std::int64_t Clock::LocalDay(std::int64_t utc) const {
  return FloorDiv(utc + LocalOffsetSeconds(utc), c_SecondsPerDay);
}

std::int64_t SystemClock::UtcNow() const {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

// The offset is the local broken-down time read back as if it were UTC, minus the instant.
int SystemClock::LocalOffsetSeconds(std::int64_t utc) const {
  const std::time_t instant = static_cast<std::time_t>(utc);
  std::tm local{};
  if (localtime_r(&instant, &local) == nullptr) return 0;
  const std::time_t asUtc = timegm(&local);
  if (asUtc == static_cast<std::time_t>(-1)) return 0;
  return static_cast<int>(static_cast<std::int64_t>(asUtc) - utc);
}

}  // namespace Korvan::Events
