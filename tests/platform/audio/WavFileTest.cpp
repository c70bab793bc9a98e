/// @file WAV output of clips.
#include "platform/audio/WavFile.h"

#include "platform/log/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace platform {
namespace {

// Writes a short clip to a temporary folder, reads the file back as raw bytes and checks header
// fields and a sample at their fixed offsets. A second test expects a failed write to return false
// and log an error.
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
  // The fields are little-endian, low byte first: 34 + 86 x 256 = 22050.
  EXPECT_EQ(bytes[24] | (bytes[25] << 8), 22050) << "sample rate";
  // Samples start at byte 44 and take two bytes each, so byte 46 is the second one, the 1.0.
  EXPECT_EQ(bytes[46] | (bytes[47] << 8), 32767) << "full scale is 32767";
}

TEST(WavFileTest, AnUnwritablePathIsReported) {
  LogCapture log;
  // The parent folders do not exist, and Write is expected to fail instead of creating them.
  EXPECT_FALSE(WavFile::Write(AudioClip("x", 44100, 1, {0.0f}), "no-such-folder/x/y.wav"));
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "cannot write"));
}

}  // namespace
}  // namespace platform
