/// @file AudioSystem: plays sounds on a pooled set of voices through the mixer groups.
#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/PlayParams.h"
#include "platform/audio/SourcePool.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace platform {

/// The game's sound player: sources on a SourcePool, routed through an AudioMixer, heard
/// through an AudioBackend. All timing (delays, when a one-shot ends) is kept here in real time
/// from Update, so it runs the same with the silent backend as with a sound device.
class AudioSystem {
 public:
  static constexpr int c_DefaultVoices = 16;

  /// Without a backend it runs silent (NullAudioBackend).
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr,
                       int voices = c_DefaultVoices);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// Swaps the output; every sound stops.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *m_Backend; }

  AudioMixer& mixer() { return m_Mixer; }
  const AudioMixer& mixer() const { return m_Mixer; }
  ClipLibrary& clips() { return m_Clips; }

  /// Plays a sound; an empty handle when there is nothing to play or every voice holds a loop.
  /// An unknown group is reported and routed to Master.
  VoiceHandle Play(const PlayParams& params);
  /// Plays a library clip once through `group`.
  VoiceHandle PlayOneShot(std::string_view clip, float volume = 1.0f,
                          std::string_view group = "SFX");
  /// Plays a library clip once, remembering where in the world it sounds.
  VoiceHandle PlayAtPoint(std::string_view clip, AudioPosition position, float volume = 1.0f);

  void Stop(VoiceHandle handle);
  void StopAll();
  /// True from Play until the sound ends or is stopped (including while it waits its delay).
  bool IsPlaying(VoiceHandle handle) const;
  /// Changes a playing sound's own volume (0..1).
  void SetVolume(VoiceHandle handle, float volume);
  /// Where a sound was asked to play, when it was given a place.
  std::optional<AudioPosition> PositionOf(VoiceHandle handle) const;
  /// Linear gain the backend was last given for this sound (volume × group gain).
  float GainOf(VoiceHandle handle) const;

  /// Advances delays and playing time by `unscaledDelta` real seconds, starts sounds whose
  /// delay ran out, frees ended one-shots and re-applies gains after mixer changes.
  void Update(float unscaledDelta);
  /// Holds every sound (and every delay) while the app is in the background.
  void SetPaused(bool paused);
  bool paused() const { return m_Paused; }

  int activeVoiceCount() const { return m_Pool.activeCount(); }
  int voiceCount() const { return m_Pool.size(); }

 private:
  /// Checked copy of a request: volume, pitch and delay in range, group resolved.
  PlayParams Checked(const PlayParams& params, int& group) const;
  float VoiceGain(const SourcePool::Voice& voice) const;
  void StartVoice(int index);
  void ApplyGains();

  std::unique_ptr<AudioBackend> m_Backend;
  SourcePool m_Pool;
  AudioMixer m_Mixer;
  ClipLibrary m_Clips;
  std::uint64_t m_AppliedRevision = 0;
  bool m_Paused = false;
};

}  // namespace platform
