/// @file Sound output start-up.
#include "platform/audio/AudioDevice.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/log/Log.h"

namespace platform {

// Tries the SDL_mixer output first and falls back to the silent backend, logging the reason that
// Open left in `error`. The caller owns the result, which is never null.
std::unique_ptr<AudioBackend> AudioDevice::Open(const AudioDeviceSettings& settings) {
  std::string error;
  if (auto backend = SdlMixerBackend::Open(settings, error)) {
    Log::Info("Audio: {} Hz, {} channels", backend->deviceRate(), backend->deviceChannels());
    return backend;
  }
  Log::Warning("Audio: no sound device ({}); the game runs silent", error);
  return std::make_unique<NullAudioBackend>();
}

}  // namespace platform
