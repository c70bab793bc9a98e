/// @file AudioBackend: what a sound output must do for the source pool.
#pragma once

#include "platform/audio/AudioClip.h"

#include <string_view>

namespace platform {

/// A sound output with a fixed number of voices. The AudioSystem decides what plays where and
/// when; a backend only starts, adjusts and stops voices, so all logic stays testable with the
/// null backend. Gains are linear; a backend may clamp them to what it can play (1 at most).
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Makes room for `count` voices, numbered 0..count−1; called before any Start.
  virtual void SetVoiceCount(int count) = 0;
  /// Plays `clip` on `voice` from its start at `pitch` (resampled), replacing whatever the
  /// voice played.
  virtual void Start(int voice, const AudioClip& clip, float pitch, bool loop, float gain) = 0;
  virtual void SetGain(int voice, float gain) = 0;
  virtual void Stop(int voice) = 0;
  /// Pauses or resumes every voice (the app in the background).
  virtual void SetPaused(bool paused) = 0;
  /// True when nothing is heard whatever is played (no sound device).
  virtual bool IsSilent() const { return false; }
  virtual std::string_view name() const = 0;
};

}  // namespace platform
