/// @file Haptic pulses on desktop become log lines.
#include "platform/sdk/LoggingHaptics.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(LoggingHapticsTest, EachPulseIsLoggedByName) {
  LoggingHaptics haptics;
  LogCapture log;
  haptics.Play(HapticPulse::LIGHT);
  haptics.Play(HapticPulse::HEAVY);
  EXPECT_TRUE(log.Contains(LogLevel::INFO, "Haptic pulse: LIGHT"));
  EXPECT_TRUE(log.Contains(LogLevel::INFO, "Haptic pulse: HEAVY"));
  EXPECT_EQ(haptics.PulseCount(), 2);
}

}  // namespace
}  // namespace platform
