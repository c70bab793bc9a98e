/// @file The frame stage that advances the sound player once per frame.
#pragma once

#include "platform/audio/AudioSystem.h"
#include "platform/engine/FrameStage.h"

namespace platform {

/// After Update (so sounds asked for this frame start this frame), advances delays and ends
/// one-shots by the frame's real time, unaffected by the time scale.
class AudioStage : public FrameStage {
 public:
  explicit AudioStage(AudioSystem& audio) : m_Audio(audio) {}
  void AfterUpdate() override;

 private:
  AudioSystem& m_Audio;
};

}  // namespace platform
