/// @file Measures the loudness at a clip's edges, where a click would be heard.
#pragma once

#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace platform::testing {

/// Largest absolute sample among the first (or last) `seconds` of a clip.
inline float EdgePeak(const AudioClip& clip, float seconds, bool atEnd) {
  const auto count =
      std::min(clip.samples().size(),
               static_cast<std::size_t>(seconds * static_cast<float>(clip.sampleRate())));
  float peak = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t index = atEnd ? clip.samples().size() - 1 - i : i;
    peak = std::max(peak, std::fabs(clip.samples()[index]));
  }
  return peak;
}

}  // namespace platform::testing
