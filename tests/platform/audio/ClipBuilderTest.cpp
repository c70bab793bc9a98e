/// @file Layers, envelopes and the finishing pass that keeps made clips click-free.
#include "platform/audio/ClipBuilder.h"

#include "ClipEdges.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

using platform::testing::EdgePeak;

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
