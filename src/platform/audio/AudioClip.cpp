/// @file AudioClip checks and measures.
#include "platform/audio/AudioClip.h"

#include "platform/log/Log.h"

#include <atomic>
#include <cmath>

namespace platform {

namespace {
// Checks raw samples before they become a clip and measures the result. Ids count up from 1
// through an atomic, so clips made on different threads still differ and 0 stays with default-made
// clips. The constructor fills in rate, channels and samples only after its check, and the
// measuring methods rely on that.
std::uint64_t NextClipId() {
  static std::atomic<std::uint64_t> s_Next{0};
  return ++s_Next;
}
}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : m_Name(std::move(name)), m_Id(NextClipId()) {
  if (sampleRate < 1 || channels < 1 || samples.size() % static_cast<std::size_t>(channels) != 0) {
    Log::Error("AudioClip '{}': {} samples at {} Hz in {} channels is not a sound; made empty",
               m_Name, samples.size(), sampleRate, channels);
    // Rate and channel count keep their defaults of 44100 and 1, so frameCount() and length()
    // never divide by zero.
    return;
  }
  m_SampleRate = sampleRate;
  m_Channels = channels;
  m_Samples = std::move(samples);
}

std::size_t AudioClip::frameCount() const {
  return m_Samples.size() / static_cast<std::size_t>(m_Channels);
}

float AudioClip::length() const {
  return static_cast<float>(frameCount()) / static_cast<float>(m_SampleRate);
}

float AudioClip::Peak() const {
  float peak = 0.0f;
  for (float sample : m_Samples) peak = std::max(peak, std::fabs(sample));
  return peak;
}

}  // namespace platform
