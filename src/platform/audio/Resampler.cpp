/// @file Linear-interpolation resampling.
#include "platform/audio/Resampler.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The sample of `channel` at whole frame `frame`, silence past the end.
float SampleAt(const std::vector<float>& samples, int channels, std::size_t frame, int channel) {
  // Samples are interleaved: in stereo, channel 1 of frame 3 is at 3 * 2 + 1 = 7.
  const std::size_t index =
      frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel);
  return index < samples.size() ? samples[index] : 0.0f;
}

// Position 2.25 gives three quarters of frame 2 and one quarter of frame 3. The position must not
// be negative, as the cast cuts towards zero.
float Interpolate(const std::vector<float>& samples, int channels, double position, int channel) {
  const auto frame = static_cast<std::size_t>(position);
  const auto t = static_cast<float>(position - static_cast<double>(frame));
  const float a = SampleAt(samples, channels, frame, channel);
  const float b = SampleAt(samples, channels, frame + 1, channel);
  return a + (b - a) * t;
}

}  // namespace

std::size_t Resampler::FrameCount(std::size_t frames, double step) {
  if (frames == 0 || !(step > 0.0)) return 0;
  // The small subtraction stops a quotient a hair above a whole number, from rounding, from adding
  // an extra frame. 101 frames at step 2 give 50.5, so 51.
  return static_cast<std::size_t>(std::ceil(static_cast<double>(frames) / step - 1e-9));
}

std::vector<float> Resampler::Interleaved(const std::vector<float>& samples, int channels,
                                          double step, int outChannels) {
  if (channels < 1 || outChannels < 1) return {};
  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  const std::size_t outFrames = FrameCount(frames, step);
  std::vector<float> out(outFrames * static_cast<std::size_t>(outChannels));
  const bool mixDown = outChannels == 1 && channels > 1;
  for (std::size_t i = 0; i < outFrames; ++i) {
    // Multiplied afresh for each frame; adding up steps would let rounding errors grow over a long
    // clip.
    const double position = static_cast<double>(i) * step;
    for (int c = 0; c < outChannels; ++c) {
      float value = 0.0f;
      if (mixDown) {
        for (int source = 0; source < channels; ++source) {
          value += Interpolate(samples, channels, position, source);
        }
        // The average cannot exceed the loudest source channel, so mixing down adds no clipping.
        value /= static_cast<float>(channels);
      } else {
        value = Interpolate(samples, channels, position, channels == 1 ? 0 : c % channels);
      }
      out[i * static_cast<std::size_t>(outChannels) + static_cast<std::size_t>(c)] = value;
    }
  }
  return out;
}

AudioClip Resampler::AtPitch(const AudioClip& clip, float pitch) {
  // Comes before the clamp, which would turn a negative pitch into the minimum and let NaN
  // through.
  if (!(pitch > 0.0f)) {
    Log::Warning("Audio: pitch {} for '{}' is not playable; using 1", pitch, clip.name());
    pitch = 1.0f;
  }
  pitch = std::clamp(pitch, c_MinPitch, c_MaxPitch);
  return AudioClip(clip.name(), clip.sampleRate(), clip.channels(),
                   Interleaved(clip.samples(), clip.channels(), pitch, clip.channels()));
}

// A 44100 Hz clip at pitch 1 on a 48000 Hz device steps 0.91875 input frames per output frame.
double Resampler::Step(float pitch, int sourceRate, int deviceRate) {
  return static_cast<double>(pitch) * static_cast<double>(sourceRate) /
         static_cast<double>(deviceRate);
}

}  // namespace platform
