/// @file Pitch and sample-rate changes by resampling: pitch 2 plays an octave up in half the time.
#pragma once

#include "platform/audio/AudioClip.h"

#include <cstddef>
#include <vector>

namespace platform {

/// Linear-interpolation resampling. Good enough for short effects; it trades some aliasing at
/// high pitch for speed and simplicity.
struct Resampler {
  /// Lowest and highest pitch a source may ask for; outside, the pitch is clamped.
  static constexpr float c_MinPitch = 1.0f / 16.0f;
  static constexpr float c_MaxPitch = 16.0f;

  /// Output frames when stepping `step` input frames per output frame: ceil(frames / step).
  static std::size_t FrameCount(std::size_t frames, double step);

  /// Reads `samples` (interleaved, `channels` wide) `step` frames per output frame and writes
  /// `outChannels` wide: mono is copied to every output channel, many channels mixed down to
  /// mono, otherwise channel c reads channel c mod channels. Past the last frame reads silence.
  static std::vector<float> Interleaved(const std::vector<float>& samples, int channels,
                                        double step, int outChannels);

  /// The clip played at `pitch` (same rate and channels): pitch 2 gives half the frames.
  static AudioClip AtPitch(const AudioClip& clip, float pitch);

  /// The step that plays `pitch` from a clip at `sourceRate` on a device at `deviceRate`.
  static double Step(float pitch, int sourceRate, int deviceRate);
};

}  // namespace platform
