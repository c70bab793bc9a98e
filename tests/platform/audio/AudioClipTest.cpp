/// @file Clips: measures and shapes that are not sounds.
#include "platform/audio/AudioClip.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Builds clips straight from sample lists to check their measures, then gives the constructor
// three impossible shapes and expects an empty clip and one logged error for each.
TEST(AudioClipTest, MeasuresFramesLengthAndPeak) {
  const AudioClip clip("stereo", 1000, 2, {0.1f, -0.5f, 0.2f, 0.3f});
  // Four interleaved samples over 2 channels make 2 frames, and 2 / 1000 Hz gives 0.002 s. The
  // peak is taken by magnitude, so -0.5 counts as 0.5.
  EXPECT_EQ(clip.frameCount(), 2u);
  EXPECT_FLOAT_EQ(clip.length(), 0.002f);
  EXPECT_FLOAT_EQ(clip.Peak(), 0.5f);
  EXPECT_NE(clip.id(), AudioClip("other", 1000, 1, {0.0f}).id()) << "every clip has its own id";
}

TEST(AudioClipTest, ShapesThatAreNotSoundsAreReportedAndMadeEmpty) {
  LogCapture log;
  EXPECT_TRUE(AudioClip("odd", 44100, 2, {0.1f, 0.2f, 0.3f}).empty()) << "half a frame";
  EXPECT_TRUE(AudioClip("rate", 0, 1, {0.1f}).empty());
  EXPECT_TRUE(AudioClip("channels", 44100, 0, {0.1f}).empty());
  EXPECT_EQ(log.Count(LogLevel::ERROR), 3);
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "'odd'"));
}

}  // namespace
}  // namespace platform
