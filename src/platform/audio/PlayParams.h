/// @file What to play and how: the request handed to the AudioSystem.
#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

/// A place in the world, kept with a source for panning and distance later.
struct AudioPosition {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

/// One sound to play. Out-of-range values are reported and clamped when played.
struct PlayParams {
  std::shared_ptr<const AudioClip> clip;
  /// Mixer group the source is routed to.
  std::string group = "SFX";
  /// Linear, 0..1.
  float volume = 1.0f;
  /// Playback speed by resampling: 2 is an octave up and half as long. Fixed once started.
  float pitch = 1.0f;
  bool loop = false;
  /// Real-time seconds before it starts (not slowed by the time scale).
  float delay = 0.0f;
  std::optional<AudioPosition> position;
};

}  // namespace platform
