/// @file Opening the sound output: a device when there is one, silence and one warning when not.
#include "platform/audio/AudioDevice.h"

#include "platform/audio/AudioStage.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipSynth.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace platform {
namespace {

// Opens an output by driver name and then plays through it, once with a driver that cannot exist
// and once with SDL's dummy driver. In both cases the backend is checked on its own first, then
// moved into an AudioSystem that plays synthesised clips. The log capture is created before the
// open, so it sees warnings from the opening as well as from the playing.
TEST(AudioDeviceTest, NoSoundDeviceRunsSilentWithExactlyOneWarning) {
  LogCapture log;
  AudioDeviceSettings settings;
  settings.driver = "no-such-driver";
  std::unique_ptr<AudioBackend> backend = AudioDevice::Open(settings);
  ASSERT_NE(backend, nullptr) << "the game always gets an output";
  EXPECT_TRUE(backend->IsSilent());
  EXPECT_EQ(log.Count(LogLevel::WARNING), 1);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "runs silent"));
  EXPECT_EQ(log.Count(LogLevel::ERROR), 0);

  AudioSystem audio(std::move(backend));
  audio.clips().Add("pop", std::make_shared<const AudioClip>(ClipSynth::Pop()));
  EXPECT_TRUE(audio.PlayOneShot("pop")) << "sounds still play, unheard";
  EXPECT_EQ(log.Count(LogLevel::WARNING), 1) << "playing while silent warns no more";
}

TEST(AudioDeviceTest, TheDummyDriverPlaysThroughSdlMixer) {
  LogCapture log;
  AudioDeviceSettings settings;
  settings.driver = "dummy";
  std::unique_ptr<AudioBackend> backend = AudioDevice::Open(settings);
  ASSERT_NE(backend, nullptr);
  EXPECT_EQ(backend->name(), "SDL_mixer");
  EXPECT_EQ(log.Count(LogLevel::WARNING), 0);
  // Taken before the backend is moved into the AudioSystem below. Moving the unique_ptr leaves the
  // object in place, so this pointer stays good while the system holds it.
  auto* mixer = static_cast<SdlMixerBackend*>(backend.get());
  EXPECT_GT(mixer->deviceRate(), 0);

  AudioSystem audio(std::move(backend), 4);
  audio.clips().Add("coin", std::make_shared<const AudioClip>(ClipSynth::Coin()));
  // Pitch 1.5 comes twice on purpose: three plays must leave two cached chunks, because the repeat
  // reuses the converted copy.
  for (float pitch : {1.0f, 1.5f, 1.5f}) {
    PlayParams params;
    params.clip = audio.clips().Find("coin");
    params.pitch = pitch;
    EXPECT_TRUE(audio.Play(params));
  }
  EXPECT_EQ(mixer->cachedChunkCount(), 2u) << "one converted copy per clip and pitch";
  audio.mixer().SetFloat("SFXVolume", 10.0f);  // louder than the device can: clamped there
  audio.Update(0.016f);
  audio.SetPaused(true);
  audio.SetPaused(false);
  audio.StopAll();
  EXPECT_EQ(log.Count(LogLevel::WARNING) + log.Count(LogLevel::ERROR), 0);
}

// The first frames never wait for the sound device: the game plays silent until the device is
// open, then the stage puts it in place on the next frame without losing the mixer's settings.
TEST(AudioDeviceTest, ABackgroundOpeningTakesOverOnTheFrameItIsReady) {
  AudioSystem audio;
  audio.clips().Add("pop", std::make_shared<const AudioClip>(ClipSynth::Pop()));
  AudioStage stage(audio);
  AudioDeviceSettings settings;
  settings.driver = "dummy";
  stage.OpenDeviceInBackground(settings);
  EXPECT_TRUE(audio.PlayOneShot("pop")) << "sounds asked for meanwhile play silent";
  // The opening itself takes milliseconds with the dummy driver; the bound only stops a hang.
  for (int frame = 0; stage.DevicePending() && frame < 5000; ++frame) {
    stage.AfterUpdate();
    if (stage.DevicePending()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_FALSE(stage.DevicePending());
  EXPECT_EQ(audio.backend().name(), "SDL_mixer");
  EXPECT_TRUE(audio.PlayOneShot("pop"));
}

}  // namespace
}  // namespace platform
