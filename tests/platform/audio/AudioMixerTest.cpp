/// @file Mixer groups, their dB parameters, the mute switch.
#include "platform/audio/AudioMixer.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform {
namespace {

// Drives a mixer through its named dB parameters and reads back the linear gain of its groups. A
// group's gain is its own parameter multiplied by those of its ancestors, with the mute switch
// laid over the result. Setters report success and raise a revision counter, which the later tests
// use to tell real changes from refused ones.
TEST(AudioMixerTest, StartsWithMasterSfxAndMusicAtZeroDecibels) {
  const AudioMixer mixer;
  for (const char* parameter : {"MasterVolume", "SFXVolume", "MusicVolume"}) {
    // Starts away from 0 so that a GetFloat which wrote nothing would fail the check below.
    float db = -1.0f;
    EXPECT_TRUE(mixer.GetFloat(parameter, db)) << parameter << " should exist";
    EXPECT_EQ(db, 0.0f) << parameter;
  }
  EXPECT_EQ(mixer.FindGroup("Master"), AudioMixer::c_Master);
  EXPECT_GE(mixer.FindGroup("SFX"), 0);
  EXPECT_EQ(mixer.FindGroup("Voices"), -1);
}

TEST(AudioMixerTest, GroupGainMultipliesEveryGroupAboveIt) {
  AudioMixer mixer;
  const int ui = mixer.AddGroup("UI", "SFX", "UIVolume");
  // Gain is 10^(dB / 20), so -6.0206 dB halves and -20 dB gives a tenth. Master is then 0.5, SFX
  // 0.5 x 0.5 = 0.25, and UI 0.25 x 0.1 = 0.025.
  mixer.SetFloat("MasterVolume", -6.0206f);
  mixer.SetFloat("SFXVolume", -6.0206f);
  mixer.SetFloat("UIVolume", -20.0f);
  EXPECT_NEAR(mixer.GroupGain(AudioMixer::c_Master), 0.5f, 1e-4f);
  EXPECT_NEAR(mixer.GroupGain(mixer.FindGroup("SFX")), 0.25f, 1e-4f);
  EXPECT_NEAR(mixer.GroupGain(ui), 0.025f, 1e-5f) << "0.5 x 0.5 x 0.1";
  EXPECT_NEAR(mixer.GroupGain(mixer.FindGroup("Music")), 0.5f, 1e-4f)
      << "a sibling does not feel SFX's volume";
}

TEST(AudioMixerTest, SilentParameterAndMuteSwitchSilence) {
  AudioMixer mixer;
  mixer.SetFloat("MusicVolume", -80.0f);
  EXPECT_EQ(mixer.GroupGain(mixer.FindGroup("Music")), 0.0f) << "-80 dB is silent";
  EXPECT_GT(mixer.GroupGain(mixer.FindGroup("SFX")), 0.0f);

  mixer.SetMuted(true);
  EXPECT_EQ(mixer.GroupGain(mixer.FindGroup("SFX")), 0.0f) << "muted silences every group";
  float db = 1.0f;
  mixer.GetFloat("SFXVolume", db);
  EXPECT_EQ(db, 0.0f) << "muting keeps the parameters";
  mixer.SetMuted(false);
  EXPECT_EQ(mixer.GroupGain(mixer.FindGroup("SFX")), 1.0f);
}

TEST(AudioMixerTest, ValuesAreClampedAndEveryChangeBumpsTheRevision) {
  AudioMixer mixer;
  // Compared as a difference, so the revision a new mixer starts with does not matter. The clamped
  // SetFloat and the SetMuted each add one.
  const auto before = mixer.revision();
  EXPECT_TRUE(mixer.SetFloat("SFXVolume", 40.0f));
  float db = 0.0f;
  mixer.GetFloat("SFXVolume", db);
  EXPECT_EQ(db, 20.0f) << "+40 dB is clamped to +20";
  mixer.SetMuted(true);
  EXPECT_EQ(mixer.revision(), before + 2);
}

TEST(AudioMixerTest, UnknownNamesAndBadValuesAreReportedAndChangeNothing) {
  AudioMixer mixer;
  LogCapture log;
  const auto before = mixer.revision();
  EXPECT_FALSE(mixer.SetFloat("VoiceVolume", -3.0f));
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "VoiceVolume"));
  // NaN is refused outright, unlike +40 dB, which is accepted and clamped.
  EXPECT_FALSE(mixer.SetFloat("SFXVolume", std::numeric_limits<float>::quiet_NaN()));
  float db = 5.0f;
  EXPECT_FALSE(mixer.GetFloat("VoiceVolume", db));
  EXPECT_EQ(db, 5.0f) << "an unknown parameter leaves the output alone";
  EXPECT_EQ(mixer.revision(), before);

  // Two faults in one call: the parent does not exist and SFXVolume is already tied to SFX. The
  // group is still made, with a usable index.
  const int orphan = mixer.AddGroup("Ambience", "Nowhere", "SFXVolume");
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "Nowhere"));
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "already belongs"));
  // With the other parameters at 0 dB, a gain of 0.1 can come only from Master.
  mixer.SetFloat("MasterVolume", -20.0f);
  EXPECT_NEAR(mixer.GroupGain(orphan), 0.1f, 1e-5f) << "an orphan group hangs under Master";
  EXPECT_EQ(mixer.AddGroup("SFX", "Master", "Other"), mixer.FindGroup("SFX"))
      << "a taken group name gives the existing group";
}

}  // namespace
}  // namespace platform
