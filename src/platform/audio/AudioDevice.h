/// @file Opens the sound output, or runs silent when there is none.
#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SdlMixerBackend.h"

#include <memory>

namespace platform {

/// Start-up of the sound output.
struct AudioDevice {
  /// The SDL_mixer output, or, when no device can be opened, the silent backend with exactly
  /// one warning: the game never fails to start for want of sound.
  static std::unique_ptr<AudioBackend> Open(const AudioDeviceSettings& settings = {});
};

}  // namespace platform
