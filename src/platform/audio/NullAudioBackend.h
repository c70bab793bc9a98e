/// @file NullAudioBackend: a silent output that remembers what it was told, for silent runs and
/// tests.
#pragma once

#include "platform/audio/AudioBackend.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// Plays nothing; keeps each voice's last instructions so tests can read what would be heard.
class NullAudioBackend : public AudioBackend {
 public:
  /// What one voice was last told.
  struct Voice {
    bool playing = false;
    std::string clip;
    std::uint64_t clipId = 0;
    float pitch = 1.0f;
    bool loop = false;
    float gain = 0.0f;
    int starts = 0;
  };

  void SetVoiceCount(int count) override;
  void Start(int voice, const AudioClip& clip, float pitch, bool loop, float gain) override;
  void SetGain(int voice, float gain) override;
  void Stop(int voice) override;
  void SetPaused(bool paused) override { m_Paused = paused; }
  bool IsSilent() const override { return true; }
  std::string_view name() const override { return "null"; }

  const std::vector<Voice>& voices() const { return m_Voices; }
  bool paused() const { return m_Paused; }

 private:
  Voice* Find(int voice);

  std::vector<Voice> m_Voices;
  bool m_Paused = false;
};

}  // namespace platform
