#include "platform/audio/PendingAudioDevice.h"

#include "platform/audio/AudioDevice.h"

#include <SDL2/SDL_thread.h>

namespace platform {

// SDL's own threads, not std::thread: SDL keeps per-thread data (its error text) that it frees
// only when a thread it made ends.
PendingAudioDevice::PendingAudioDevice(AudioDeviceSettings settings) : m_Settings(std::move(settings)) {
  m_Worker = SDL_CreateThread(&PendingAudioDevice::OpenOnWorker, "audio-open", this);
  if (m_Worker == nullptr) OpenOnWorker(this);
}

PendingAudioDevice::~PendingAudioDevice() {
  Join();
}

// The worker writes m_Backend, then publishes it with the release store; the reader only
// touches it after an acquire load has seen the flag.
int PendingAudioDevice::OpenOnWorker(void* self) {
  auto* pending = static_cast<PendingAudioDevice*>(self);
  pending->m_Backend = AudioDevice::Open(pending->m_Settings);
  pending->m_Ready.store(true, std::memory_order_release);
  return 0;
}

void PendingAudioDevice::Join() {
  if (m_Worker == nullptr) return;
  SDL_WaitThread(m_Worker, nullptr);
  m_Worker = nullptr;
}

std::unique_ptr<AudioBackend> PendingAudioDevice::TakeIfReady() {
  if (!m_Ready.load(std::memory_order_acquire)) return nullptr;
  Join();
  return std::move(m_Backend);
}

}  // namespace platform
