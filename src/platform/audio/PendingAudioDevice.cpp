#include "platform/audio/PendingAudioDevice.h"

#include "platform/audio/AudioDevice.h"

namespace platform {

PendingAudioDevice::PendingAudioDevice(AudioDeviceSettings settings) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  m_Backend = AudioDevice::Open(settings);
  m_Ready = true;
#else
  // The worker writes m_Backend, then publishes it with the release store; the reader only
  // touches it after an acquire load has seen the flag.
  m_Worker = std::thread([this, settings] {
    m_Backend = AudioDevice::Open(settings);
    m_Ready.store(true, std::memory_order_release);
  });
#endif
}

PendingAudioDevice::~PendingAudioDevice() {
  if (m_Worker.joinable()) m_Worker.join();
}

std::unique_ptr<AudioBackend> PendingAudioDevice::TakeIfReady() {
  if (!m_Ready.load(std::memory_order_acquire)) return nullptr;
  if (m_Worker.joinable()) m_Worker.join();
  return std::move(m_Backend);
}

}  // namespace platform
