/// @file LoggingHaptics: the desktop haptic service, which writes each pulse to the log.
#pragma once

#include "platform/sdk/HapticService.h"

namespace platform {

/// Desktops have no vibration motor; each pulse becomes an info line ("Haptic pulse: LIGHT").
class LoggingHaptics final : public HapticService {
 public:
  void Play(HapticPulse pulse) override;
  int PulseCount() const { return m_PulseCount; }

 private:
  int m_PulseCount = 0;
};

const char* ToString(HapticPulse pulse);

}  // namespace platform
