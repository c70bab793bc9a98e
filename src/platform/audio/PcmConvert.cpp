/// @file Sample format conversion.
#include "platform/audio/PcmConvert.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Converts one for one, so interleaved channels keep their order.
std::vector<std::int16_t> PcmConvert::ToInt16(const std::vector<float>& samples) {
  std::vector<std::int16_t> out(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // NaN would pass through std::clamp and has no integer value. 0.5 becomes 16383.5, rounded to
    // 16384.
    const float value = std::isnan(samples[i]) ? 0.0f : std::clamp(samples[i], -1.0f, 1.0f);
    out[i] = static_cast<std::int16_t>(std::lround(value * 32767.0f));
  }
  return out;
}

}  // namespace platform
