/// @file SDL_mixer output.
#include "platform/audio/SdlMixerBackend.h"

#include "platform/audio/PcmConvert.h"
#include "platform/audio/Resampler.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// Pitches within a thousandth share one converted copy.
int PitchKey(float pitch) {
  // 1.0004 and 1.0 both give 1000; 1.0006 gives 1001.
  return static_cast<int>(std::lround(pitch * 1000.0f));
}

int MixerVolume(float gain) {
  // The mixer can only attenuate, so gains above 1 play at full volume. 0.5 gives 64 of 128.
  return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// One clip converted at one pitch for the open device, found by clipId and pitchKey together. Each
// is held by its own unique_ptr, so its address stays put when m_Cache grows and m_VoiceChunks can
// keep raw pointers.
struct SdlMixerBackend::CachedChunk {
  std::uint64_t clipId = 0;
  int pitchKey = 0;
  std::vector<std::int16_t> pcm;  // SDL_mixer plays from this memory; it must outlive the chunk
  Mix_Chunk* chunk = nullptr;
  std::uint64_t lastUse = 0;
};

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(const AudioDeviceSettings& settings,
                                                       std::string& error) {
  if (!settings.driver.empty()) {
    // Override priority makes the forced driver win over the environment variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, settings.driver.c_str(), SDL_HINT_OVERRIDE);
  }
  const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // Read before any further SDL call can replace the message.
  if (!initialised) error = SDL_GetError();
  // The forced driver is for this opening only; later openings choose afresh.
  if (!settings.driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!initialised) return nullptr;
  // 16-bit samples always (SDL converts for the device); rate and channels as the device likes.
  if (Mix_OpenAudioDevice(settings.sampleRate, AUDIO_S16SYS, 2, settings.bufferFrames, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
      0) {
    error = Mix_GetError();
    // Balances the successful init above, so a failed opening leaves no audio reference behind.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The device may have changed the rate or channel count asked for, so clips are converted to
  // what was really opened.
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(rate, channels));
}

SdlMixerBackend::SdlMixerBackend(int rate, int channels) : m_Rate(rate), m_Channels(channels) {}

SdlMixerBackend::~SdlMixerBackend() {
  // The order matters: channels stop first because they read the cached samples, then the chunks
  // go, then their memory, and the mixer closes last.
  Mix_HaltChannel(-1);
  for (const auto& cached : m_Cache) Mix_FreeChunk(cached->chunk);
  m_Cache.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::SetVoiceCount(int count) {
  Mix_HaltChannel(-1);
  Mix_AllocateChannels(std::max(count, 0));
  m_VoiceChunks.assign(static_cast<std::size_t>(std::max(count, 0)), nullptr);
}

void SdlMixerBackend::Start(int voice, const AudioClip& clip, float pitch, bool loop, float gain) {
  if (voice < 0 || voice >= static_cast<int>(m_VoiceChunks.size())) return;
  CachedChunk* cached = ChunkFor(clip, pitch);
  if (cached == nullptr) return;
  // Set before playing, so the sound does not begin at the channel's previous volume.
  Mix_Volume(voice, MixerVolume(gain));
  Mix_PlayChannel(voice, cached->chunk, loop ? -1 : 0);
  // Remembered so that eviction can tell which chunks a channel may still be reading.
  m_VoiceChunks[static_cast<std::size_t>(voice)] = cached;
}

void SdlMixerBackend::SetGain(int voice, float gain) {
  if (voice < 0 || voice >= static_cast<int>(m_VoiceChunks.size())) return;
  Mix_Volume(voice, MixerVolume(gain));
}

void SdlMixerBackend::Stop(int voice) {
  if (voice < 0 || voice >= static_cast<int>(m_VoiceChunks.size())) return;
  Mix_HaltChannel(voice);
  m_VoiceChunks[static_cast<std::size_t>(voice)] = nullptr;
}

void SdlMixerBackend::SetPaused(bool paused) {
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

SdlMixerBackend::CachedChunk* SdlMixerBackend::ChunkFor(const AudioClip& clip, float pitch) {
  const int key = PitchKey(pitch);
  // Counts lookups, not time; a larger lastUse means a more recent request.
  ++m_UseClock;
  for (const auto& cached : m_Cache) {
    if (cached->clipId == clip.id() && cached->pitchKey == key) {
      cached->lastUse = m_UseClock;
      return cached.get();
    }
  }
  // Runs before the new chunk joins the cache, so the pointer returned below cannot be evicted by
  // this call.
  if (m_Cache.size() >= c_MaxCachedChunks) EvictUnused();
  auto cached = std::make_unique<CachedChunk>();
  cached->clipId = clip.id();
  cached->pitchKey = key;
  cached->lastUse = m_UseClock;
  // The pitch is rebuilt from the key, so the copy is the same whichever of the pitches sharing it
  // came first.
  const double step = Resampler::Step(static_cast<float>(key) / 1000.0f, clip.sampleRate(), m_Rate);
  cached->pcm = PcmConvert::ToInt16(
      Resampler::Interleaved(clip.samples(), clip.channels(), step, m_Channels));
  // No frames came out, so nothing is cached and Start leaves the voice as it was.
  if (cached->pcm.empty()) return nullptr;
  // The chunk borrows the pcm buffer. Moving the unique_ptr into the cache below does not move
  // that buffer, so the pointer holds.
  cached->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(cached->pcm.data()),
                                    static_cast<Uint32>(cached->pcm.size() * sizeof(std::int16_t)));
  if (cached->chunk == nullptr) return nullptr;
  m_Cache.push_back(std::move(cached));
  return m_Cache.back().get();
}

bool SdlMixerBackend::IsPlayingChunk(const CachedChunk* chunk) const {
  for (std::size_t voice = 0; voice < m_VoiceChunks.size(); ++voice) {
    // A one-shot that ends by itself leaves its pointer in m_VoiceChunks, so the mixer is asked as
    // well.
    if (m_VoiceChunks[voice] == chunk && Mix_Playing(static_cast<int>(voice)) != 0) return true;
  }
  return false;
}

void SdlMixerBackend::EvictUnused() {
  // Drop the least recently used quarter of the chunks that no channel is playing.
  std::vector<CachedChunk*> idle;
  for (const auto& cached : m_Cache) {
    if (!IsPlayingChunk(cached.get())) idle.push_back(cached.get());
  }
  std::sort(idle.begin(), idle.end(),
            [](const CachedChunk* a, const CachedChunk* b) { return a->lastUse < b->lastUse; });
  // The list is sorted oldest first, so cutting its end keeps the oldest: 96 / 4 = 24 at most, or
  // all of them if fewer are idle.
  idle.resize(std::min(idle.size(), std::max<std::size_t>(1, c_MaxCachedChunks / 4)));
  for (CachedChunk* chunk : idle) {
    // Finished voices may still point here; clear them before the chunk is destroyed.
    for (CachedChunk*& voiceChunk : m_VoiceChunks) {
      if (voiceChunk == chunk) voiceChunk = nullptr;
    }
    // The mixer's chunk goes before the erase below, which destroys the CachedChunk and its
    // samples.
    Mix_FreeChunk(chunk->chunk);
    std::erase_if(m_Cache, [chunk](const auto& cached) { return cached.get() == chunk; });
  }
}

}  // namespace platform
