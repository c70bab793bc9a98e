/// @file Haptic pulses: light for a preview change, medium for a placement, heavy for a break or a win.
#pragma once

namespace platform {

enum class HapticPulse { LIGHT, MEDIUM, HEAVY };

/// Plays haptic pulses. Desktop builds wire a stand-in that only logs them.
class HapticService {
 public:
  virtual ~HapticService() = default;
  virtual void Play(HapticPulse pulse) = 0;
};

}  // namespace platform
