/// @file Wall times written as text, and local days.
#include "packages/events/FixedClock.h"

#include <gtest/gtest.h>

#include <optional>

namespace packagestest {
namespace {

using Korvan::Events::FixedClock;

// Tests a clock that is fixed to a written wall time. Parsing turns the text into UTC seconds plus
// a zone offset, and refuses impossible dates, hours or zones and trailing text; with no zone
// given, the time is read as UTC. The offset is subtracted, so 09:30 at -05:30 is 15:00 UTC. Local
// days are then counted from 1970 with the offset added back.
TEST(FixedClockTest, ReadsDatesTimesAndZonesAndRefusesWhatIsNoTime) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> utc;
    int offset;
  };
  const std::int64_t march10 = FixedClock::UtcOf(2025, 3, 10);
  const Case cases[] = {
      {"2025-03-10T09:30:00Z", march10 + 9 * 3600 + 1800, 0},
      {"2025-03-10T09:30:00+02:00", march10 + 7 * 3600 + 1800, 7200},
      {"2025-03-10T09:30-05:30", march10 + 15 * 3600, -19800},
      {"2025-03-10 09:30", march10 + 9 * 3600 + 1800, 0},
      {"2025-03-10", march10, 0},
      {"2024-02-29", FixedClock::UtcOf(2024, 2, 29), 0},
      {"1970-01-01T00:00:00Z", 0, 0},
      {"2025-02-29", std::nullopt, 0},
      {"2025-13-01", std::nullopt, 0},
      {"2025-03-10T24:00", std::nullopt, 0},
      {"2025-03-10T09:30+19:00", std::nullopt, 0},
      {"2025-03-10T09:30:00Zjunk", std::nullopt, 0},
      {"tomorrow", std::nullopt, 0},
      {"", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    const std::optional<FixedClock> clock = FixedClock::Parse(c.text);
    ASSERT_EQ(clock.has_value(), c.utc.has_value()) << c.text;
    // Texts that should be refused end here, as there is no clock to read.
    if (!clock) continue;
    EXPECT_EQ(clock->UtcNow(), *c.utc) << c.text;
    EXPECT_EQ(clock->LocalOffsetSeconds(0), c.offset) << c.text;
  }
}

TEST(FixedClockTest, TheLocalDayTurnsAtLocalMidnight) {
  const FixedClock east(0, 2 * 3600);
  const FixedClock west(0, -5 * 3600);
  // At 23:00 UTC it is already 01:00 on the 11th in the east, but still 18:00 on the 10th in the
  // west.
  const std::int64_t lateEvening = FixedClock::UtcOf(2025, 3, 10, 23);
  EXPECT_EQ(east.LocalDay(lateEvening), west.LocalDay(lateEvening) + 1);
  // 02:00 UTC is 21:00 on the last day of 1969 there. The division has to round down, since
  // cutting toward zero would give day 0.
  EXPECT_EQ(west.LocalDay(FixedClock::UtcOf(1970, 1, 1, 2)), -1) << "before 1970 locally";
}

}  // namespace
}  // namespace packagestest
