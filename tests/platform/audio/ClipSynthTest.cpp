/// @file The synthesised effects: present, short, click-free, normalised, repeatable.
#include "platform/audio/ClipSynth.h"

#include "platform/audio/ClipBuilder.h"
#include "platform/audio/ClipLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {
namespace {

/// Largest absolute sample among the first (or last) `seconds` of a clip.
float EdgePeak(const AudioClip& clip, float seconds, bool atEnd) {
  const auto count =
      std::min(clip.samples().size(),
               static_cast<std::size_t>(seconds * static_cast<float>(clip.sampleRate())));
  float peak = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t index = atEnd ? clip.samples().size() - 1 - i : i;
    peak = std::max(peak, std::fabs(clip.samples()[index]));
  }
  return peak;
}

class ClipSynthTest : public ::testing::Test {
 protected:
  void SetUp() override { ClipSynth::AddStandardClips(m_Library); }
  ClipLibrary m_Library;
};

TEST_F(ClipSynthTest, EveryStandardEffectIsMade) {
  for (std::string_view name : ClipSynth::StandardNames()) {
    EXPECT_TRUE(m_Library.Contains(name)) << "missing effect '" << name << "'";
  }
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
    EXPECT_NEAR(clip->Peak(), ClipBuilder::c_Peak, 1e-4f) << name << " is not normalised";
  }
}

TEST_F(ClipSynthTest, EffectsStartAndEndAtSilence) {
  for (const std::string& name : m_Library.Names()) {
    const auto clip = m_Library.Find(name);
    EXPECT_LT(std::fabs(clip->samples().front()), 1e-3f) << name << " starts with a click";
    EXPECT_LT(std::fabs(clip->samples().back()), 1e-3f) << name << " ends with a click";
    EXPECT_LT(EdgePeak(*clip, 0.0005f, false), 0.1f) << name << ": first half millisecond is loud";
    EXPECT_LT(EdgePeak(*clip, 0.0005f, true), 0.1f) << name << ": last half millisecond is loud";
  }
}

TEST_F(ClipSynthTest, EffectsAreTheSameEveryRun) {
  const AudioClip again = ClipSynth::Break();
  EXPECT_EQ(again.samples(), m_Library.Find("break")->samples())
      << "noise comes from fixed seeds, so a made clip never changes";
}

TEST(ClipBuilderTest, FinishingPassSilencesTheEdgesOfAnyLayer) {
  // A full-level tone with no envelope of its own would start and stop with a jump.
  ToneLayer tone;
  tone.length = 0.2f;
  tone.startHz = tone.endHz = 1000.0f;
  tone.envelope = {0.0f, 0.0f, 0.0f};
  const AudioClip clip = ClipBuilder(0.2f).Add(tone).Build("tone", 0.5f);
  EXPECT_NEAR(clip.Peak(), 0.5f, 1e-4f);
  EXPECT_LT(EdgePeak(clip, 0.0002f, false), 0.1f);
  EXPECT_LT(EdgePeak(clip, 0.0002f, true), 0.1f);
}

TEST(ClipBuilderTest, EnvelopeRisesFallsAndTapersToZero) {
  const Envelope envelope{0.01f, 0.1f, 0.02f};
  EXPECT_EQ(ClipBuilder::EnvelopeAt(envelope, 0.0f, 1.0f), 0.0f);
  EXPECT_NEAR(ClipBuilder::EnvelopeAt(envelope, 0.01f, 1.0f), 1.0f, 1e-5f) << "full after attack";
  EXPECT_NEAR(ClipBuilder::EnvelopeAt(envelope, 0.11f, 1.0f), std::exp(-1.0f), 1e-4f)
      << "one time constant after the attack";
  EXPECT_NEAR(ClipBuilder::EnvelopeAt(envelope, 1.0f, 1.0f), 0.0f, 1e-7f) << "zero at the end";
  EXPECT_EQ(ClipBuilder::EnvelopeAt(envelope, 1.5f, 1.0f), 0.0f) << "nothing past the layer";
}

TEST(ClipBuilderTest, AnEmptyBuildIsSilentNotBroken) {
  const AudioClip clip = ClipBuilder(0.05f).Build("nothing");
  EXPECT_EQ(clip.Peak(), 0.0f);
  EXPECT_EQ(clip.frameCount(), static_cast<std::size_t>(0.05f * ClipBuilder::c_SampleRate));
}

}  // namespace
}  // namespace platform
