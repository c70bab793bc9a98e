/// @file AudioClip: a sound held in memory as float PCM.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// Interleaved float samples in [-1, 1] with their rate and channel count. Immutable once made;
/// shared between the sources that play it.
class AudioClip {
 public:
  AudioClip() = default;
  /// A clip whose sample count is not a whole number of frames, or with a rate or channel
  /// count below 1, is reported and made empty.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

  const std::string& name() const { return m_Name; }
  int sampleRate() const { return m_SampleRate; }
  int channels() const { return m_Channels; }
  const std::vector<float>& samples() const { return m_Samples; }
  std::size_t frameCount() const;
  /// Length in seconds.
  float length() const;
  /// Largest absolute sample.
  float Peak() const;
  /// Unique per clip made, never reused; players cache converted copies under it.
  std::uint64_t id() const { return m_Id; }
  bool empty() const { return m_Samples.empty(); }

 private:
  std::string m_Name;
  int m_SampleRate = 44100;
  int m_Channels = 1;
  std::vector<float> m_Samples;
  std::uint64_t m_Id = 0;
};

}  // namespace platform
