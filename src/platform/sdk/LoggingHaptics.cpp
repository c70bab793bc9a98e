/*
 * Counts each requested pulse and writes it as one info line; a value outside the three known
 * pulses is still counted and logged as UNKNOWN.
 */
#include "platform/sdk/LoggingHaptics.h"

#include "platform/log/Log.h"

namespace platform {

const char* ToString(HapticPulse pulse) {
  switch (pulse) {
    case HapticPulse::LIGHT: return "LIGHT";
    case HapticPulse::MEDIUM: return "MEDIUM";
    case HapticPulse::HEAVY: return "HEAVY";
  }
  return "UNKNOWN";
}

void LoggingHaptics::Play(HapticPulse pulse) {
  ++m_PulseCount;
  Log::Info("Haptic pulse: {}", ToString(pulse));
}

}  // namespace platform
