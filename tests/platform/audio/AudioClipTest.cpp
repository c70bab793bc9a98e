/// @file Clips: measures, bad shapes, named storage and WAV output.
#include "platform/audio/AudioClip.h"

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/WavFile.h"
#include "platform/log/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace platform {
namespace {

TEST(AudioClipTest, MeasuresFramesLengthAndPeak) {
  const AudioClip clip("stereo", 1000, 2, {0.1f, -0.5f, 0.2f, 0.3f});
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

TEST(ClipLibraryTest, MissingNamesAreReportedOnceAndReadAsNull) {
  ClipLibrary library;
  library.Add("pop", std::make_shared<const AudioClip>("pop", 44100, 1, std::vector<float>{0.0f}));
  LogCapture log;
  EXPECT_EQ(library.Find("poop"), nullptr);
  EXPECT_EQ(library.Find("poop"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::WARNING), 1) << "a missing name is reported once, not per play";
  EXPECT_NE(library.Find("pop"), nullptr);
}

TEST(WavFileTest, WritesAPlayable16BitFile) {
  testing::TempDir dir;
  const std::string path = (dir.Path() / "tone.wav").string();
  const AudioClip clip("tone", 22050, 1, {0.0f, 1.0f, -1.0f, 0.5f});
  ASSERT_TRUE(WavFile::Write(clip, path));

  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(bytes.size(), 44u + 8u) << "44-byte header and four 16-bit samples";
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(bytes[24] | (bytes[25] << 8), 22050) << "sample rate";
  EXPECT_EQ(bytes[46] | (bytes[47] << 8), 32767) << "full scale is 32767";
}

TEST(WavFileTest, AnUnwritablePathIsReported) {
  LogCapture log;
  EXPECT_FALSE(WavFile::Write(AudioClip("x", 44100, 1, {0.0f}), "no-such-folder/x/y.wav"));
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "cannot write"));
}

}  // namespace
}  // namespace platform
