/// @file SourcePool: the fixed set of voices sources play on, and which one a new sound takes.
#pragma once

#include "platform/audio/PlayParams.h"

#include <cstdint>
#include <vector>

namespace platform {

/// Names one playing (or waiting) sound. Goes stale when the sound ends, is stopped, or its
/// voice is taken by a newer sound; a stale handle is ignored everywhere.
struct VoiceHandle {
  int voice = -1;
  std::uint32_t generation = 0;
  explicit operator bool() const { return voice >= 0; }
  friend bool operator==(const VoiceHandle&, const VoiceHandle&) = default;
};

/// A fixed number of voices. A new sound takes the lowest free voice; when none is free it takes
/// the voice of the oldest non-looping sound (oldest by when it was asked to play, waiting ones
/// included); when every voice holds a loop, the new sound is refused.
class SourcePool {
 public:
  /// One voice's sound.
  struct Voice {
    bool inUse = false;
    std::uint32_t generation = 0;
    /// Order of the Play call that claimed it; smaller is older.
    std::uint64_t order = 0;
    PlayParams params;
    int group = 0;
    float delayLeft = 0.0f;
    /// Seconds played (after the delay).
    float elapsed = 0.0f;
    /// Seconds it lasts at its pitch; unused for loops.
    float duration = 0.0f;
    bool started = false;
  };

  /// The result of Claim: the voice (or −1 when refused) and whether a sound was cut for it.
  struct Claim {
    int voice = -1;
    bool stolen = false;
  };

  explicit SourcePool(int size);

  /// Picks a voice for a new sound (see the class comment), resets it and marks it in use.
  Claim Acquire();
  /// Frees a voice; its handles go stale.
  void Release(int voice);
  /// The voice a handle names, or null when the handle is stale.
  Voice* Find(VoiceHandle handle);
  const Voice* Find(VoiceHandle handle) const;
  VoiceHandle HandleOf(int voice) const;

  int size() const { return static_cast<int>(m_Voices.size()); }
  int activeCount() const;
  std::vector<Voice>& voices() { return m_Voices; }
  const std::vector<Voice>& voices() const { return m_Voices; }

 private:
  int FreeVoice() const;
  int OldestOneShot() const;

  std::vector<Voice> m_Voices;
  std::uint64_t m_NextOrder = 0;
};

}  // namespace platform
