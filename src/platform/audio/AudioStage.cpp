/// @file The sound player's frame hook.
#include "platform/audio/AudioStage.h"

#include "platform/time/Time.h"

namespace platform {

void AudioStage::OpenDeviceInBackground(const AudioDeviceSettings& settings) {
  // Replacing a device that is still pending waits here until the earlier worker has finished.
  m_Pending = std::make_unique<PendingAudioDevice>(settings);
}

void AudioStage::AfterUpdate() {
  if (m_Pending) {
    if (std::unique_ptr<AudioBackend> backend = m_Pending->TakeIfReady()) {
      m_Audio.SetBackend(std::move(backend));
      // Dropped only after the swap, so DevicePending stays true until the new output is in place.
      m_Pending.reset();
    }
  }
  m_Audio.Update(Time::unscaledDeltaTime);
}

}  // namespace platform
