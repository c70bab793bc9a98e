/// @file Opens the sound output without holding up the first frames.
#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SdlMixerBackend.h"

#include <atomic>
#include <memory>

struct SDL_Thread;

namespace platform {

/// Opening a sound device can take a third of a second (a sound server that does not answer,
/// drivers probed in turn), so it runs on a worker thread while the game starts silent. Where
/// no thread can be made (a browser build without threads) it opens at once.
class PendingAudioDevice {
 public:
  explicit PendingAudioDevice(AudioDeviceSettings settings = {});
  /// Waits for the worker: a run that quits first still closes the device it opened.
  ~PendingAudioDevice();
  PendingAudioDevice(const PendingAudioDevice&) = delete;
  PendingAudioDevice& operator=(const PendingAudioDevice&) = delete;

  /// The opened output (or the silent one, when no device opened) once the worker is done;
  /// null before, and after it was taken. Never waits.
  std::unique_ptr<AudioBackend> TakeIfReady();

 private:
  static int OpenOnWorker(void* self);
  void Join();

  AudioDeviceSettings m_Settings;
  std::unique_ptr<AudioBackend> m_Backend;
  std::atomic<bool> m_Ready{false};
  SDL_Thread* m_Worker = nullptr;
};

}  // namespace platform
