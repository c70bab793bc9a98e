/// @file Voice claiming and stealing.
#include "platform/audio/SourcePool.h"

namespace platform {

// Hands out voices from a list whose size is set here, at least one. Acquire claims a voice,
// HandleOf names it and Find turns the name back into the voice. Claiming a voice and releasing
// one in use each raise its generation, so older handles no longer match.
SourcePool::SourcePool(int size) : m_Voices(static_cast<std::size_t>(size > 0 ? size : 1)) {}

SourcePool::Claim SourcePool::Acquire() {
  Claim claim;
  claim.voice = FreeVoice();
  if (claim.voice < 0) {
    claim.voice = OldestOneShot();
    claim.stolen = claim.voice >= 0;
  }
  if (claim.voice < 0) return claim;
  Voice& voice = m_Voices[static_cast<std::size_t>(claim.voice)];
  // Kept across the reset below; starting again from zero could make an old handle match a new
  // sound.
  const std::uint32_t generation = voice.generation + 1;
  voice = Voice{};
  voice.inUse = true;
  voice.generation = generation;
  voice.order = ++m_NextOrder;
  return claim;
}

void SourcePool::Release(int voice) {
  if (voice < 0 || voice >= size()) return;
  Voice& state = m_Voices[static_cast<std::size_t>(voice)];
  if (!state.inUse) return;
  state.inUse = false;
  // Gives up the pool's share of the clip at once, without waiting for the voice to be claimed
  // again.
  state.params.clip.reset();
  ++state.generation;
}

SourcePool::Voice* SourcePool::Find(VoiceHandle handle) {
  return const_cast<Voice*>(static_cast<const SourcePool*>(this)->Find(handle));
}

const SourcePool::Voice* SourcePool::Find(VoiceHandle handle) const {
  if (handle.voice < 0 || handle.voice >= size()) return nullptr;
  const Voice& voice = m_Voices[static_cast<std::size_t>(handle.voice)];
  return voice.inUse && voice.generation == handle.generation ? &voice : nullptr;
}

VoiceHandle SourcePool::HandleOf(int voice) const {
  if (voice < 0 || voice >= size()) return {};
  const Voice& state = m_Voices[static_cast<std::size_t>(voice)];
  return state.inUse ? VoiceHandle{voice, state.generation} : VoiceHandle{};
}

int SourcePool::activeCount() const {
  int count = 0;
  for (const Voice& voice : m_Voices) count += voice.inUse ? 1 : 0;
  return count;
}

int SourcePool::FreeVoice() const {
  for (std::size_t i = 0; i < m_Voices.size(); ++i) {
    if (!m_Voices[i].inUse) return static_cast<int>(i);
  }
  return -1;
}

// Does not look at inUse, so it is right only when no voice is free, as in Acquire. Returns −1
// when every voice loops.
int SourcePool::OldestOneShot() const {
  int oldest = -1;
  for (std::size_t i = 0; i < m_Voices.size(); ++i) {
    const Voice& voice = m_Voices[i];
    if (voice.params.loop) continue;
    if (oldest < 0 || voice.order < m_Voices[static_cast<std::size_t>(oldest)].order) {
      oldest = static_cast<int>(i);
    }
  }
  return oldest;
}

}  // namespace platform
