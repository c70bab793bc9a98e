/// @file The synthesised effects: present, short, click-free, normalised, repeatable.
#include "platform/audio/ClipSynth.h"

#include "platform/audio/ClipBuilder.h"
#include "platform/audio/ClipLibrary.h"

#include "ClipEdges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {
namespace {

using platform::testing::EdgePeak;

// Fills a fresh library with the standard synthesised clips before each test, then measures them
// as plain sample data without any audio device. The tests loop over the library's own names, so
// an effect added to the standard set is held to the same limits without a change here.
class ClipSynthTest : public ::testing::Test {
 protected:
  void SetUp() override { ClipSynth::AddStandardClips(m_Library); }
  ClipLibrary m_Library;
};

TEST_F(ClipSynthTest, EveryStandardEffectIsMade) {
  for (std::string_view name : ClipSynth::StandardNames()) {
    EXPECT_TRUE(m_Library.Contains(name)) << "missing effect '" << name << "'";
  }
  // With each standard name found above, equal counts mean that the library holds no extra clips.
  EXPECT_EQ(m_Library.Names().size(), ClipSynth::StandardNames().size());
}

TEST_F(ClipSynthTest, EffectsAreShortMonoAndNormalised) {
  for (const std::string& name : m_Library.Names()) {
    const auto clip = m_Library.Find(name);
    EXPECT_EQ(clip->channels(), 1) << name;
    EXPECT_EQ(clip->sampleRate(), ClipBuilder::c_SampleRate) << name;
    EXPECT_GT(clip->length(), 0.02f) << name << " is too short to hear";
    EXPECT_LT(clip->length(), 1.0f) << name << " should be a short effect";
    EXPECT_LE(clip->Peak(), 1.0f) << name << " clips";
    // Holds the peak to the builder's level from both sides, so a clip that is too quiet fails as
    // well as one that is too loud.
    EXPECT_NEAR(clip->Peak(), ClipBuilder::c_Peak, 1e-4f) << name << " is not normalised";
  }
}

TEST_F(ClipSynthTest, EffectsStartAndEndAtSilence) {
  for (const std::string& name : m_Library.Names()) {
    const auto clip = m_Library.Find(name);
    // The very first and last samples must be almost zero, since a jump from silence is heard as a
    // click.
    EXPECT_LT(std::fabs(clip->samples().front()), 1e-3f) << name << " starts with a click";
    EXPECT_LT(std::fabs(clip->samples().back()), 1e-3f) << name << " ends with a click";
    // Looks beyond the single edge sample: a clip could start at zero and still leap to full level
    // a few samples later. The limit is looser here because the sound is already fading in.
    EXPECT_LT(EdgePeak(*clip, 0.0005f, false), 0.1f) << name << ": first half millisecond is loud";
    EXPECT_LT(EdgePeak(*clip, 0.0005f, true), 0.1f) << name << ": last half millisecond is loud";
  }
}

TEST_F(ClipSynthTest, EffectsAreTheSameEveryRun) {
  // Makes the effect a second time, after SetUp has made the whole set. The samples are compared
  // exactly, so noise that carried on from earlier clips would show as a difference.
  const AudioClip again = ClipSynth::Break();
  EXPECT_EQ(again.samples(), m_Library.Find("break")->samples())
      << "noise comes from fixed seeds, so a made clip never changes";
}

}  // namespace
}  // namespace platform
