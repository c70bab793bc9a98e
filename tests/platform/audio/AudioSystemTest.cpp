/// @file Sources on the pooled voices: group routing, stealing, delays, pitch, ends.
#include "platform/audio/AudioSystem.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

/// A clip of `seconds` at 1000 Hz, so lengths are easy to read.
std::shared_ptr<const AudioClip> Clip(const std::string& name, float seconds) {
  // One channel at 1000 Hz means one sample per millisecond, so 1.0 s becomes 1000 samples. The
  // constant 0.25 is never listened to; these tests look at timing and gain.
  return std::make_shared<const AudioClip>(
      name, 1000, 1, std::vector<float>(static_cast<std::size_t>(seconds * 1000.0f), 0.25f));
}

// Runs an AudioSystem on a NullAudioBackend, which records per voice what it was told to play.
// Tests act through m_Audio and look at the result through m_Backend, while time moves only when a
// test calls Update.
class AudioSystemTest : public ::testing::Test {
 protected:
  // The default argument lets the test framework construct the fixture without arguments, giving a
  // pool of four voices.
  explicit AudioSystemTest(int voices = 4) {
    auto backend = std::make_unique<NullAudioBackend>();
    // Must be read before the move on the next line, which leaves the local unique_ptr empty.
    m_Backend = backend.get();
    m_Audio = std::make_unique<AudioSystem>(std::move(backend), voices);
    // Five clips of 1 s for four voices, so one of each is enough to overfill the pool.
    for (const char* name : {"a", "b", "c", "d", "e"}) m_Audio->clips().Add(name, Clip(name, 1.0f));
  }

  // Gives a request with defaults apart from the clip. Left unchanged, it plays in the group that
  // SFXVolume controls.
  PlayParams Params(const std::string& clip) {
    PlayParams params;
    params.clip = m_Audio->clips().Find(clip);
    return params;
  }
  // Looks up the backend's record by voice index alone. A stale handle would therefore show
  // whatever sound took over that voice, and an index out of range throws from at().
  const NullAudioBackend::Voice& Heard(VoiceHandle handle) const {
    return m_Backend->voices().at(static_cast<std::size_t>(handle.voice));
  }

  // Borrowed: m_Audio owns the backend. It may be read only while m_Audio still holds that same
  // backend, so the test that swaps backends leaves it alone.
  NullAudioBackend* m_Backend = nullptr;
  std::unique_ptr<AudioSystem> m_Audio;
};

TEST_F(AudioSystemTest, GroupVolumeIsAppliedToTheSourcesOfThatGroup) {
  PlayParams sfx = Params("a");
  sfx.volume = 0.5f;
  PlayParams music = Params("b");
  music.group = "Music";
  music.loop = true;
  const VoiceHandle sfxVoice = m_Audio->Play(sfx);
  const VoiceHandle musicVoice = m_Audio->Play(music);
  EXPECT_FLOAT_EQ(Heard(sfxVoice).gain, 0.5f) << "its own volume at 0 dB";

  m_Audio->mixer().SetFloat("SFXVolume", -20.0f);
  // The new group volume is checked at the backend after an Update: 0.5 x 0.1 = 0.05.
  m_Audio->Update(0.01f);
  EXPECT_NEAR(Heard(sfxVoice).gain, 0.05f, 1e-5f) << "0.5 x -20 dB";
  EXPECT_FLOAT_EQ(Heard(musicVoice).gain, 1.0f) << "music does not follow SFXVolume";

  m_Audio->mixer().SetFloat("MasterVolume", -6.0206f);
  m_Audio->Update(0.01f);
  EXPECT_NEAR(Heard(musicVoice).gain, 0.5f, 1e-4f) << "master reaches every group";

  m_Audio->mixer().SetMuted(true);
  m_Audio->Update(0.01f);
  EXPECT_EQ(Heard(sfxVoice).gain, 0.0f);
  EXPECT_EQ(Heard(musicVoice).gain, 0.0f);

  m_Audio->mixer().SetMuted(false);
  // No Update follows the unmute. SetVolume alone must send the voice its full gain, with the
  // lifted mute and both group volumes included: 1 x 0.1 x 0.5 = 0.05.
  m_Audio->SetVolume(sfxVoice, 1.0f);
  EXPECT_NEAR(Heard(sfxVoice).gain, 0.05f, 1e-5f) << "1 x -20 dB x -6 dB";
}

TEST_F(AudioSystemTest, AFullPoolStealsTheOldestOneShotAndNeverALoop) {
  // The loop starts first and is thus the oldest sound. If age alone decided, it would be the one
  // to lose its voice.
  PlayParams loop = Params("a");
  loop.loop = true;
  const VoiceHandle looping = m_Audio->Play(loop);
  const VoiceHandle b = m_Audio->Play(Params("b"));
  const VoiceHandle c = m_Audio->Play(Params("c"));
  const VoiceHandle d = m_Audio->Play(Params("d"));
  ASSERT_EQ(m_Audio->activeVoiceCount(), 4);

  // The fifth sound in a pool of four. Both b and e carry the same voice index now, yet only e
  // counts as playing, so a handle must hold more than the index.
  const VoiceHandle e = m_Audio->Play(Params("e"));
  EXPECT_EQ(e.voice, b.voice) << "the oldest one-shot gives up its voice; the older loop stays";
  EXPECT_FALSE(m_Audio->IsPlaying(b)) << "the cut sound's handle is stale";
  EXPECT_TRUE(m_Audio->IsPlaying(looping));
  EXPECT_EQ(Heard(e).clip, "e");

  // By now the one-shots rank c, d, e from oldest to newest, because e counts from its own start
  // and not from that of the voice it took.
  const VoiceHandle again = m_Audio->Play(Params("a"));
  EXPECT_EQ(again.voice, c.voice) << "then the next oldest";
  EXPECT_TRUE(m_Audio->IsPlaying(d));

  m_Audio->Stop(e);
  m_Audio->Stop(e);  // a stale handle is ignored
  // Were stealing tried first, d would lose its voice as the oldest one-shot. Getting e's index
  // back shows that the stopped voice was used.
  EXPECT_EQ(m_Audio->Play(Params("b")).voice, e.voice) << "a free voice is taken before stealing";
}

TEST_F(AudioSystemTest, WhenEveryVoiceLoopsANewSoundIsRefused) {
  // Four loops fill the pool and leave no one-shot to steal from.
  for (int i = 0; i < 4; ++i) {
    PlayParams loop = Params("a");
    loop.loop = true;
    m_Audio->Play(loop);
  }
  // Capturing starts after the loops are playing, so the warning found below belongs to the
  // refused sound.
  LogCapture log;
  EXPECT_FALSE(m_Audio->Play(Params("b"))) << "no voice to give";
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "hold loops"));
  // A hundred times the clip's length, far past the point where a one-shot would have ended.
  m_Audio->Update(100.0f);
  EXPECT_EQ(m_Audio->activeVoiceCount(), 4) << "loops never run out";
}

TEST_F(AudioSystemTest, OneShotsEndAfterTheirLengthAtTheirPitch) {
  PlayParams fast = Params("a");
  fast.pitch = 2.0f;
  const VoiceHandle normal = m_Audio->Play(Params("b"));
  const VoiceHandle pitched = m_Audio->Play(fast);
  EXPECT_FLOAT_EQ(Heard(pitched).pitch, 2.0f);

  // Just short of the pitched clip's 0.5 s. The next step brings the total to 0.55 s, past its end
  // but well inside the normal clip's 1 s, and the last one reaches 1.05 s and ends that too.
  m_Audio->Update(0.45f);
  EXPECT_TRUE(m_Audio->IsPlaying(pitched));
  m_Audio->Update(0.1f);
  EXPECT_FALSE(m_Audio->IsPlaying(pitched)) << "a 1 s clip at pitch 2 lasts 0.5 s";
  EXPECT_TRUE(m_Audio->IsPlaying(normal));
  m_Audio->Update(0.5f);
  EXPECT_FALSE(m_Audio->IsPlaying(normal));
  EXPECT_EQ(m_Audio->activeVoiceCount(), 0);
}

TEST_F(AudioSystemTest, ADelayedSoundStartsWhenItsDelayRunsOut) {
  PlayParams later = Params("a");
  later.delay = 0.25f;
  const VoiceHandle handle = m_Audio->Play(later);
  EXPECT_TRUE(m_Audio->IsPlaying(handle)) << "a waiting sound counts as playing";
  EXPECT_EQ(Heard(handle).starts, 0);

  // The total is 0.2 s, under the 0.25 s delay. The next step makes 0.3 s, and the 0.05 s left
  // over must count as playing time instead of being lost.
  m_Audio->Update(0.2f);
  EXPECT_EQ(Heard(handle).starts, 0);
  m_Audio->Update(0.1f);
  EXPECT_EQ(Heard(handle).starts, 1) << "started in the frame its delay ran out";
  m_Audio->Update(0.9f);
  EXPECT_TRUE(m_Audio->IsPlaying(handle)) << "0.05 s of that frame and 0.9 s: not yet 1 s";
  // 0.05 + 0.9 + 0.06 = 1.01 s of playing, just over the clip's length. Had the leftover been
  // dropped, the sound would still be running at 0.96 s.
  m_Audio->Update(0.06f);
  EXPECT_FALSE(m_Audio->IsPlaying(handle));
}

TEST_F(AudioSystemTest, PausingHoldsDelaysAndPlayingTime) {
  PlayParams later = Params("a");
  later.delay = 0.1f;
  const VoiceHandle handle = m_Audio->Play(later);
  m_Audio->SetPaused(true);
  EXPECT_TRUE(m_Backend->paused());
  // Five seconds would outlast both the delay and the clip if the paused system counted them.
  m_Audio->Update(5.0f);
  EXPECT_EQ(Heard(handle).starts, 0) << "no time passes in the background";
  m_Audio->SetPaused(false);
  // Exactly the full delay, so the sound starts here only if none of it was lost and a delay that
  // reaches zero counts as over.
  m_Audio->Update(0.1f);
  EXPECT_EQ(Heard(handle).starts, 1);
}

TEST_F(AudioSystemTest, APlaceInTheWorldIsKeptWithTheSound) {
  const VoiceHandle placed = m_Audio->PlayAtPoint("a", {3.0f, -2.0f, 0.0f});
  const VoiceHandle plain = m_Audio->PlayOneShot("b");
  // Asserted, not just expected, because the lines below dereference the optional.
  ASSERT_TRUE(m_Audio->PositionOf(placed).has_value());
  EXPECT_EQ(m_Audio->PositionOf(placed)->x, 3.0f);
  EXPECT_EQ(m_Audio->PositionOf(placed)->y, -2.0f);
  // A sound played without a place has no position at all, which differs from one placed at the
  // origin.
  EXPECT_FALSE(m_Audio->PositionOf(plain).has_value());
}

TEST_F(AudioSystemTest, BadRequestsAreReportedAndPlayedSafely) {
  LogCapture log;
  EXPECT_FALSE(m_Audio->PlayOneShot("nope")) << "an unknown clip plays nothing";
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "'nope'"));

  // One request with four bad fields at once. It must still play, with each field replaced by a
  // usable value.
  PlayParams odd = Params("a");
  odd.group = "Voices";
  odd.volume = 3.0f;
  odd.pitch = 0.0f;
  odd.delay = -1.0f;
  const VoiceHandle handle = m_Audio->Play(odd);
  ASSERT_TRUE(handle);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "no mixer group 'Voices'"));
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "pitch 0"));
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "delay -1"));
  EXPECT_EQ(Heard(handle).starts, 1) << "a negative delay starts at once";
  EXPECT_EQ(Heard(handle).pitch, 1.0f);
  EXPECT_EQ(Heard(handle).gain, 1.0f) << "volume clamped to 1, routed to Master";
  m_Audio->mixer().SetFloat("MasterVolume", -20.0f);
  // GainOf follows the mixer change without an Update in between: the volume clamped to 1 x 0.1
  // from Master.
  EXPECT_NEAR(m_Audio->GainOf(handle), 0.1f, 1e-5f) << "an unknown group follows Master";
}

TEST_F(AudioSystemTest, SwappingTheBackendStopsEverything) {
  m_Audio->PlayOneShot("a");
  // Passing null is allowed: a silent backend takes its place, so backend() can still be called
  // afterwards.
  m_Audio->SetBackend(nullptr);
  EXPECT_EQ(m_Audio->activeVoiceCount(), 0);
  EXPECT_TRUE(m_Audio->backend().IsSilent()) << "no backend means the silent one";
}

}  // namespace
}  // namespace platform
