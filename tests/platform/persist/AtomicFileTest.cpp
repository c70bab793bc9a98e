/*
 * Writes real files through AtomicFile into a folder made for the test, then checks contents,
 * names and log lines. A successful write replaces the target and, unless the caller declines,
 * keeps the replaced contents in a .bak file beside it. The failing cases put a folder or a plain
 * file where the write needs something else, then check that what was there stays and that an
 * error is logged.
 */
#include "platform/persist/AtomicFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

class AtomicFileTest : public ::testing::Test {
 protected:
  // The console switch is static state shared by every test in the process, so TearDown has to
  // turn it back on. m_Log still captures lines while it is off.
  void SetUp() override { Log::SetConsoleEnabled(false); }
  void TearDown() override { Log::SetConsoleEnabled(true); }

  TempFolder m_Folder;
  LogCapture m_Log;
};

TEST_F(AtomicFileTest, ReadsBackTheExactBytesWritten) {
  std::string contents(1 << 20, '\0');
  // 7919 is odd, so any 256 consecutive values of i give all 256 byte values: i = 0, 1, 2 give 0,
  // 239, 222.
  for (size_t i = 0; i < contents.size(); ++i) contents[i] = static_cast<char>(i * 7919 % 256);
  ASSERT_TRUE(AtomicFile::Write(m_Folder / "blob", contents));
  const std::optional<std::string> read = AtomicFile::Read(m_Folder / "blob");
  ASSERT_TRUE(read.has_value());
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing the whole megabyte.
  EXPECT_TRUE(*read == contents) << "a megabyte with every byte value, NULs included, round trips";
  EXPECT_THAT(m_Folder.Names(), ElementsAre("blob")) << "no temp file is left after a write";
}

TEST_F(AtomicFileTest, KeepsThePreviousContentsAsBackup) {
  const auto path = m_Folder / "save.json";
  ASSERT_TRUE(AtomicFile::Write(path, "one"));
  EXPECT_THAT(m_Folder.Names(), ElementsAre("save.json")) << "a first write has nothing to back up";
  ASSERT_TRUE(AtomicFile::Write(path, "two"));
  EXPECT_EQ(m_Folder.Read("save.json"), "two");
  EXPECT_EQ(m_Folder.Read("save.json.bak"), "one");
  ASSERT_TRUE(AtomicFile::Write(path, "three"));
  EXPECT_EQ(m_Folder.Read("save.json"), "three");
  EXPECT_EQ(m_Folder.Read("save.json.bak"), "two") << "the backup is the file just replaced";
  EXPECT_THAT(m_Folder.Names(), ElementsAre("save.json", "save.json.bak"));
}

TEST_F(AtomicFileTest, WritesNoBackupWhenAskedNotTo) {
  const auto path = m_Folder / "log.txt";
  ASSERT_TRUE(AtomicFile::Write(path, "one", false));
  ASSERT_TRUE(AtomicFile::Write(path, "two", false));
  EXPECT_EQ(m_Folder.Read("log.txt"), "two");
  EXPECT_THAT(m_Folder.Names(), ElementsAre("log.txt"));
}

TEST_F(AtomicFileTest, CreatesMissingParentFolders) {
  ASSERT_TRUE(AtomicFile::Write(m_Folder / "a/b/c.txt", "deep"));
  EXPECT_EQ(m_Folder.Read("a/b/c.txt"), "deep");
}

TEST_F(AtomicFileTest, FailedWriteLeavesTargetAndBackupAsTheyWere) {
  const auto path = m_Folder / "save.json";
  ASSERT_TRUE(AtomicFile::Write(path, "one"));
  // The second write gives target and backup different contents, so a rotation during the failed
  // write would show as "two" in the backup.
  ASSERT_TRUE(AtomicFile::Write(path, "two"));
  // A folder where the temp file must go makes the very first step fail.
  std::filesystem::create_directory(m_Folder / "save.json.tmp");
  // Drops earlier lines, so the log checks below can match only what the failing write reports.
  m_Log.Clear();

  EXPECT_FALSE(AtomicFile::Write(path, "three"));
  EXPECT_EQ(m_Folder.Read("save.json"), "two") << "the target keeps its old contents";
  EXPECT_EQ(m_Folder.Read("save.json.bak"), "one") << "the backup is not rotated by a failure";
  EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "save.json.tmp"))
      << "the error names the file that could not be written";
  EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "was not saved"));
}

TEST_F(AtomicFileTest, RefusesToReplaceAFolder) {
  const auto path = m_Folder / "taken";
  std::filesystem::create_directory(path);
  // With the backup declined, the folder at the target path is what stands in the way of this
  // write.
  EXPECT_FALSE(AtomicFile::Write(path, "x", false));
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_THAT(m_Folder.Names(), ElementsAre("taken")) << "the temp file is removed on failure";
  EXPECT_GE(m_Log.Count(LogLevel::ERROR), 1);
}

TEST_F(AtomicFileTest, FailsWhenTheParentIsAFile) {
  m_Folder.Write("plain", "not a folder");
  EXPECT_FALSE(AtomicFile::Write(m_Folder / "plain/child.txt", "x"));
  EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "plain"));
  EXPECT_EQ(m_Folder.Read("plain"), "not a folder");
}

TEST_F(AtomicFileTest, ReadingAMissingFileIsQuiet) {
  EXPECT_FALSE(AtomicFile::Read(m_Folder / "absent").has_value());
  EXPECT_TRUE(m_Log.Lines().empty()) << "a missing file is normal on a first run, not an error";
}

TEST_F(AtomicFileTest, ReadingAFolderIsAnError) {
  // Unlike a missing file, a path that exists but is a folder must log exactly one error.
  EXPECT_FALSE(AtomicFile::Read(m_Folder.Path()).has_value());
  EXPECT_EQ(m_Log.Count(LogLevel::ERROR), 1);
}

}  // namespace
}  // namespace platform
