/// @file SdlMixerBackend: voices on SDL_mixer channels.
#pragma once

#include "platform/audio/AudioBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform {

/// How to open the sound device.
struct AudioDeviceSettings {
  /// SDL audio driver to force ("dummy", "pulseaudio", ...); empty lets SDL choose (and
  /// honours the SDL_AUDIODRIVER environment variable).
  std::string driver;
  int sampleRate = 44100;
  /// Device buffer in frames: smaller is less latency, more risk of crackles.
  int bufferFrames = 1024;
};

/// One SDL_mixer channel per voice. Clips are converted to the device's rate, channel count
/// and 16-bit format on first use at each pitch and cached (at most c_MaxCachedChunks, the
/// least recently used unplayed ones dropped first).
class SdlMixerBackend : public AudioBackend {
 public:
  static constexpr std::size_t c_MaxCachedChunks = 96;

  /// Opens SDL's audio and the mixer; null with `error` set when either fails.
  static std::unique_ptr<SdlMixerBackend> Open(const AudioDeviceSettings& settings,
                                               std::string& error);
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  void SetVoiceCount(int count) override;
  void Start(int voice, const AudioClip& clip, float pitch, bool loop, float gain) override;
  void SetGain(int voice, float gain) override;
  void Stop(int voice) override;
  void SetPaused(bool paused) override;
  std::string_view name() const override { return "SDL_mixer"; }

  int deviceRate() const { return m_Rate; }
  int deviceChannels() const { return m_Channels; }
  std::size_t cachedChunkCount() const { return m_Cache.size(); }

 private:
  struct CachedChunk;

  SdlMixerBackend(int rate, int channels);
  CachedChunk* ChunkFor(const AudioClip& clip, float pitch);
  void EvictUnused();
  bool IsPlayingChunk(const CachedChunk* chunk) const;

  int m_Rate;
  int m_Channels;
  std::vector<std::unique_ptr<CachedChunk>> m_Cache;
  std::vector<CachedChunk*> m_VoiceChunks;
  std::uint64_t m_UseClock = 0;
};

}  // namespace platform
