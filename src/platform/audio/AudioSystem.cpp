/// @file Sound playing on pooled voices.
#include "platform/audio/AudioSystem.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/Resampler.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Turns play requests into voices and keeps their time itself, telling the backend only when to
// start, stop, pause or change gain. A request is checked, given a voice from the pool, and
// started at once or left waiting for Update to run down its delay. Update must be called every
// frame, since it also frees finished one-shots and passes on mixer changes. A voice index means
// the same slot in the pool and in the backend, so both are kept in step.
float CheckedVolume(float volume, const std::string& clip) {
  if (std::isnan(volume)) {
    Log::Warning("Audio: volume NaN for '{}'; using 1", clip);
    return 1.0f;
  }
  return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, int voices) : m_Pool(voices) {
  SetBackend(std::move(backend));
}

AudioSystem::~AudioSystem() {
  StopAll();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Voices are stopped on the old backend while it still exists. On the constructor's call there
  // is none yet.
  if (m_Backend) StopAll();
  m_Backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  // A new backend knows neither the voice count nor a pause already in force, so both are handed
  // over here.
  m_Backend->SetVoiceCount(m_Pool.size());
  m_Backend->SetPaused(m_Paused);
}

// Reads the clip's name for its warnings, so params.clip must not be null; Play makes sure of that
// first.
PlayParams AudioSystem::Checked(const PlayParams& params, int& group) const {
  PlayParams checked = params;
  const std::string& name = params.clip->name();
  checked.volume = CheckedVolume(params.volume, name);
  // Written as a negated comparison so that NaN is caught along with zero and negative pitch.
  if (!(params.pitch > 0.0f)) {
    Log::Warning("Audio: pitch {} for '{}' is not playable; using 1", params.pitch, name);
    checked.pitch = 1.0f;
  }
  // Comes after the replacement above, so NaN never reaches the clamp; an infinite pitch ends up
  // at the maximum.
  checked.pitch = std::clamp(checked.pitch, Resampler::c_MinPitch, Resampler::c_MaxPitch);
  // An infinite delay would never run out and would hold its voice until stopped.
  if (!(params.delay >= 0.0f) || std::isinf(params.delay)) {
    Log::Warning("Audio: delay {} for '{}' is not a wait; starting at once", params.delay, name);
    checked.delay = 0.0f;
  }
  group = m_Mixer.FindGroup(params.group);
  if (group < 0) {
    Log::Warning("Audio: no mixer group '{}' for '{}'; routed to Master", params.group, name);
    group = AudioMixer::c_Master;
  }
  return checked;
}

VoiceHandle AudioSystem::Play(const PlayParams& params) {
  if (!params.clip || params.clip->empty()) return {};
  int group = AudioMixer::c_Master;
  PlayParams checked = Checked(params, group);
  const SourcePool::Claim claim = m_Pool.Acquire();
  if (claim.voice < 0) {
    Log::Warning("Audio: all {} voices hold loops; '{}' is not played", m_Pool.size(),
                 params.clip->name());
    return {};
  }
  // A stolen voice may still be sounding its old clip in the backend, so that is silenced before
  // the slot is reused.
  if (claim.stolen) m_Backend->Stop(claim.voice);
  SourcePool::Voice& voice = m_Pool.voices()[static_cast<std::size_t>(claim.voice)];
  voice.params = std::move(checked);
  voice.group = group;
  voice.delayLeft = voice.params.delay;
  // Pitch changes the playing time: a 2 second clip at pitch 2 is over after 1 second.
  voice.duration = voice.params.clip->length() / voice.params.pitch;
  if (voice.delayLeft <= 0.0f) StartVoice(claim.voice);
  return m_Pool.HandleOf(claim.voice);
}

VoiceHandle AudioSystem::PlayOneShot(std::string_view clip, float volume, std::string_view group) {
  PlayParams params;
  // A missing name gives null, which the library reports and Play answers with an empty handle.
  params.clip = m_Clips.Find(clip);
  params.volume = volume;
  params.group = std::string(group);
  return Play(params);
}

VoiceHandle AudioSystem::PlayAtPoint(std::string_view clip, AudioPosition position, float volume) {
  PlayParams params;
  params.clip = m_Clips.Find(clip);
  params.volume = volume;
  // The position is only stored for PositionOf; StartVoice does not pass it to the backend, so it
  // does not alter the sound.
  params.position = position;
  return Play(params);
}

void AudioSystem::StartVoice(int index) {
  SourcePool::Voice& voice = m_Pool.voices()[static_cast<std::size_t>(index)];
  // From here on, gain changes are sent to the backend; before this they are only stored.
  voice.started = true;
  m_Backend->Start(index, *voice.params.clip, voice.params.pitch, voice.params.loop,
                   VoiceGain(voice));
}

float AudioSystem::VoiceGain(const SourcePool::Voice& voice) const {
  return voice.params.volume * m_Mixer.GroupGain(voice.group);
}

void AudioSystem::Stop(VoiceHandle handle) {
  if (m_Pool.Find(handle) == nullptr) return;
  // The backend is stopped before the slot is released, while the voice still belongs to this
  // sound.
  m_Backend->Stop(handle.voice);
  m_Pool.Release(handle.voice);
}

void AudioSystem::StopAll() {
  for (int i = 0; i < m_Pool.size(); ++i) {
    if (!m_Pool.voices()[static_cast<std::size_t>(i)].inUse) continue;
    if (m_Backend) m_Backend->Stop(i);
    m_Pool.Release(i);
  }
}

bool AudioSystem::IsPlaying(VoiceHandle handle) const {
  return m_Pool.Find(handle) != nullptr;
}

void AudioSystem::SetVolume(VoiceHandle handle, float volume) {
  SourcePool::Voice* voice = m_Pool.Find(handle);
  if (voice == nullptr) return;
  voice->params.volume = CheckedVolume(volume, voice->params.clip->name());
  // A sound still waiting its delay needs no call, because StartVoice works out the gain from the
  // stored volume.
  if (voice->started) m_Backend->SetGain(handle.voice, VoiceGain(*voice));
}

std::optional<AudioPosition> AudioSystem::PositionOf(VoiceHandle handle) const {
  const SourcePool::Voice* voice = m_Pool.Find(handle);
  return voice != nullptr ? voice->params.position : std::nullopt;
}

float AudioSystem::GainOf(VoiceHandle handle) const {
  const SourcePool::Voice* voice = m_Pool.Find(handle);
  return voice != nullptr ? VoiceGain(*voice) : 0.0f;
}

void AudioSystem::Update(float unscaledDelta) {
  // Done before the pause check, so a mute or volume change made while paused still reaches the
  // backend.
  if (m_Mixer.revision() != m_AppliedRevision) ApplyGains();
  // The negated comparison also turns away a NaN delta, which would otherwise spoil every voice's
  // timers.
  if (m_Paused || !(unscaledDelta > 0.0f)) return;
  for (int i = 0; i < m_Pool.size(); ++i) {
    SourcePool::Voice& voice = m_Pool.voices()[static_cast<std::size_t>(i)];
    if (!voice.inUse) continue;
    float played = unscaledDelta;
    if (!voice.started) {
      voice.delayLeft -= unscaledDelta;
      if (voice.delayLeft > 0.0f) continue;
      // With 0.010 s of delay left and a frame of 0.016 s, delayLeft becomes -0.006 and the sound
      // counts as 0.006 s played.
      played = -voice.delayLeft;  // the part of this frame after the delay ran out
      StartVoice(i);
    }
    voice.elapsed += played;
    // A one-shot's voice is freed once its time is up; the device lets the tail finish.
    if (!voice.params.loop && voice.elapsed >= voice.duration) m_Pool.Release(i);
  }
}

void AudioSystem::ApplyGains() {
  m_AppliedRevision = m_Mixer.revision();
  for (int i = 0; i < m_Pool.size(); ++i) {
    const SourcePool::Voice& voice = m_Pool.voices()[static_cast<std::size_t>(i)];
    // Waiting voices are skipped; they pick up the current mixer gain when they start.
    if (voice.inUse && voice.started) m_Backend->SetGain(i, VoiceGain(voice));
  }
}

void AudioSystem::SetPaused(bool paused) {
  if (m_Paused == paused) return;
  m_Paused = paused;
  m_Backend->SetPaused(paused);
}

}  // namespace platform
