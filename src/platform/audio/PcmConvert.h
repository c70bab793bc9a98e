/// @file Float samples to the 16-bit integers sound devices take.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// Sample format conversion.
struct PcmConvert {
  /// Clamps to [-1, 1] and rounds to the nearest 16-bit value (1 → 32767, −1 → −32767).
  static std::vector<std::int16_t> ToInt16(const std::vector<float>& samples);
};

}  // namespace platform
