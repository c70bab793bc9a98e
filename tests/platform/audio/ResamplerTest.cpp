/// @file Pitch by resampling: lengths, interpolation, channel mapping.
#include "platform/audio/Resampler.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// Makes ramps whose sample values name their own frame, so a resampled clip shows which input
// position each output frame was read from. The tests cover output length, interpolation, channel
// mapping and the step between input frames, ending with pitches that must be replaced or clamped.
AudioClip Ramp(std::size_t frames, int channels = 1) {
  std::vector<float> samples(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The integer division gives all channels of a frame the same value: frame 6 holds 0.006
    // whether mono or stereo.
    samples[i] = static_cast<float>(i / static_cast<std::size_t>(channels)) / 1000.0f;
  }
  return AudioClip("ramp", 44100, channels, std::move(samples));
}

struct LengthCase {
  float pitch;
  std::size_t frames;
  std::size_t expected;
};

TEST(ResamplerTest, PitchScalesTheLengthInverse) {
  // The length is frames / pitch rounded up, so a last partial step still yields a frame: 1001 / 2
  // = 500.5 gives 501, and 10 / 3 gives 4. A single frame at pitch 2 stays one frame and does not
  // vanish.
  const std::vector<LengthCase> cases = {
      {1.0f, 1000, 1000}, {2.0f, 1000, 500}, {2.0f, 1001, 501}, {0.5f, 1000, 2000},
      {4.0f, 1000, 250},  {1.5f, 999, 666},  {3.0f, 10, 4},     {2.0f, 1, 1},
  };
  for (const LengthCase& c : cases) {
    const AudioClip pitched = Resampler::AtPitch(Ramp(c.frames), c.pitch);
    EXPECT_EQ(pitched.frameCount(), c.expected)
        << c.frames << " frames at pitch " << c.pitch << " should give " << c.expected;
    EXPECT_EQ(pitched.sampleRate(), 44100);
  }
}

TEST(ResamplerTest, PitchTwoReadsEveryOtherFrameAndHalfPitchInterpolates) {
  const AudioClip up = Resampler::AtPitch(Ramp(8), 2.0f);
  ASSERT_EQ(up.frameCount(), 4u);
  EXPECT_FLOAT_EQ(up.samples()[3], 0.006f) << "output frame 3 is input frame 6";
  const AudioClip down = Resampler::AtPitch(Ramp(8), 0.5f);
  // Output frame 3 reads at 3 x 0.5 = 1.5, the mean of 0.001 and 0.002.
  EXPECT_FLOAT_EQ(down.samples()[3], 0.0015f) << "output frame 3 lies halfway between 1 and 2";
  // Output frame 15 reads at 7.5, but frame 7 is the last. The missing neighbour counts as 0, so
  // the result is half of 0.007.
  EXPECT_FLOAT_EQ(down.samples()[15], 0.0035f) << "past the last frame fades towards silence";
}

TEST(ResamplerTest, ChannelsAreSpreadOrMixedDown) {
  const std::vector<float> mono = {0.1f, 0.2f};
  EXPECT_EQ(Resampler::Interleaved(mono, 1, 1.0, 2), (std::vector<float>{0.1f, 0.1f, 0.2f, 0.2f}))
      << "mono reaches both speakers";
  const std::vector<float> stereo = {0.2f, 0.4f, -0.2f, 0.0f};
  // Mixing down averages the channels, which keeps the sum in range: (0.2 + 0.4) / 2 = 0.3 and
  // (-0.2 + 0) / 2 = -0.1.
  const std::vector<float> down = Resampler::Interleaved(stereo, 2, 1.0, 1);
  ASSERT_EQ(down.size(), 2u);
  EXPECT_FLOAT_EQ(down[0], 0.3f);
  EXPECT_FLOAT_EQ(down[1], -0.1f);
}

TEST(ResamplerTest, DeviceRateFoldsIntoTheStep) {
  // The step is pitch x clip rate / device rate, in input frames per output frame. One pass thus
  // handles both pitch and rate: 2 x 22050 / 44100 = 1.
  EXPECT_DOUBLE_EQ(Resampler::Step(1.0f, 44100, 48000), 44100.0 / 48000.0);
  EXPECT_DOUBLE_EQ(Resampler::Step(2.0f, 22050, 44100), 1.0) << "an octave up at half the rate";
}

TEST(ResamplerTest, UnplayablePitchIsReportedAndPlaysAtOne) {
  LogCapture log;
  const AudioClip pitched = Resampler::AtPitch(Ramp(100), -1.0f);
  EXPECT_EQ(pitched.frameCount(), 100u);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "not playable"));
  // 1600 / 16 = 100 frames. Without the clamp, 1600 / 1000 would leave just 2.
  EXPECT_EQ(Resampler::AtPitch(Ramp(1600), 1000.0f).frameCount(), 100u) << "pitch is clamped to 16";
}

}  // namespace
}  // namespace platform
