/// @file The frame stage that advances the sound player once per frame.
#pragma once

#include "platform/audio/AudioSystem.h"
#include "platform/audio/PendingAudioDevice.h"
#include "platform/engine/FrameStage.h"

#include <memory>

namespace platform {

/// After Update (so sounds asked for this frame start this frame), advances delays and ends
/// one-shots by the frame's real time, unaffected by the time scale. It also puts a sound
/// device being opened in the background in place, on the first frame it is ready.
class AudioStage : public FrameStage {
 public:
  explicit AudioStage(AudioSystem& audio) : m_Audio(audio) {}
  void AfterUpdate() override;

  /// Starts opening the sound output on a worker; sounds stay silent until it is in place.
  void OpenDeviceInBackground(const AudioDeviceSettings& settings = {});
  /// True while a device is still being opened.
  bool DevicePending() const { return m_Pending != nullptr; }

 private:
  AudioSystem& m_Audio;
  std::unique_ptr<PendingAudioDevice> m_Pending;
};

}  // namespace platform
