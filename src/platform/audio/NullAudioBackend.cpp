/// @file The silent output.
#include "platform/audio/NullAudioBackend.h"

namespace platform {

// Records the latest order for each voice and makes no sound. SetVoiceCount comes first: orders
// for a voice outside its range are dropped.
void NullAudioBackend::SetVoiceCount(int count) {
  m_Voices.assign(static_cast<std::size_t>(count > 0 ? count : 0), Voice{});
}

NullAudioBackend::Voice* NullAudioBackend::Find(int voice) {
  if (voice < 0 || voice >= static_cast<int>(m_Voices.size())) return nullptr;
  return &m_Voices[static_cast<std::size_t>(voice)];
}

void NullAudioBackend::Start(int voice, const AudioClip& clip, float pitch, bool loop, float gain) {
  Voice* state = Find(voice);
  if (state == nullptr) return;
  // Read before the record is replaced, so the count goes on across restarts.
  const int starts = state->starts + 1;
  *state = Voice{true, clip.name(), clip.id(), pitch, loop, gain, starts};
}

void NullAudioBackend::SetGain(int voice, float gain) {
  if (Voice* state = Find(voice)) state->gain = gain;
}

void NullAudioBackend::Stop(int voice) {
  // The other fields stay readable after a stop.
  if (Voice* state = Find(voice)) state->playing = false;
}

}  // namespace platform
