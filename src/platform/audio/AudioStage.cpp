/// @file The sound player's frame hook.
#include "platform/audio/AudioStage.h"

#include "platform/time/Time.h"

namespace platform {

void AudioStage::AfterUpdate() {
  m_Audio.Update(Time::unscaledDeltaTime);
}

}  // namespace platform
