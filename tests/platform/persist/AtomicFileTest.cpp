/*
 * Exercises whole-file writes and reads in a real temporary folder, checking the bytes that arrive
 * and also the exact set of names left behind. Many of the tests write through AtomicFile and look
 * at the result through m_Folder, so a fault in the reader cannot hide one in the writer. Failures
 * are provoked with real conditions: a lowered file size limit, a folder where the target should
 * go, a plain file where a parent should be. In those cases the old files must survive, and the
 * captured log must show an error.
 */
#include "platform/persist/AtomicFile.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

// gtest builds a new fixture object for each test, so the folder and the log capture are new each
// time. The console switch is static and outlives the fixture, which is why TearDown has to turn
// it on again; it does so whatever the setting was before.
class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetConsoleEnabled(false); }
  void TearDown() override { Log::SetConsoleEnabled(true); }

  TempFolder m_Folder;
  LogCapture m_Log;
};

TEST_F(AtomicFileTest, ReadsBackTheExactBytesWritten) {
  std::string contents(1 << 20, '\0');
  // 7919 % 256 is 239, which is odd, so every run of 256 indexes goes through all 256 byte values:
  // 0, 239, 222 and so on.
  for (size_t i = 0; i < contents.size(); ++i) contents[i] = static_cast<char>(i * 7919 % 256);
  ASSERT_TRUE(AtomicFile::Write(m_Folder / "blob", contents));
  const std::optional<std::string> read = AtomicFile::Read(m_Folder / "blob");
  ASSERT_TRUE(read.has_value());
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both megabyte strings on a mismatch.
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
  // The third write tells a rotating backup from one made once and kept: the latter would still
  // read "one".
  ASSERT_TRUE(AtomicFile::Write(path, "three"));
  EXPECT_EQ(m_Folder.Read("save.json"), "three");
  EXPECT_EQ(m_Folder.Read("save.json.bak"), "two") << "the backup is the file just replaced";
  EXPECT_THAT(m_Folder.Names(), ElementsAre("save.json", "save.json.bak"));
}

TEST_F(AtomicFileTest, WritesNoBackupWhenAskedNotTo) {
  const auto path = m_Folder / "log.txt";
  ASSERT_TRUE(AtomicFile::Write(path, "one", false));
  // The second write is the one that matters, since only now is there an earlier file that could
  // be backed up.
  ASSERT_TRUE(AtomicFile::Write(path, "two", false));
  EXPECT_EQ(m_Folder.Read("log.txt"), "two");
  EXPECT_THAT(m_Folder.Names(), ElementsAre("log.txt"));
}

TEST_F(AtomicFileTest, CreatesMissingParentFolders) {
  ASSERT_TRUE(AtomicFile::Write(m_Folder / "a/b/c.txt", "deep"));
  EXPECT_EQ(m_Folder.Read("a/b/c.txt"), "deep");
}

// Files may grow to `bytes` while it lives; a longer write fails with EFBIG, as on a full disk.
class FileSizeLimit {
 public:
  // The limit applies to the whole process, so any other file written while this object lives is
  // capped too; keep its scope small. Only the soft limit is lowered, because an unprivileged
  // process could not raise the hard one again.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &m_Previous);
    // SIGXFSZ ends the process by default. It must be ignored before the limit drops, so that the
    // oversized write returns an error instead.
    m_PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_Previous;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undoes the constructor in reverse: the limit goes up before the handler comes back, so the
  // default action is never paired with the low limit.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_Previous);
    std::signal(SIGXFSZ, m_PreviousHandler);
  }
  // A copy would restore the limit when it died, while the other object still counted on it.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit m_Previous{};
  void (*m_PreviousHandler)(int) = SIG_DFL;
};

TEST_F(AtomicFileTest, FailedWriteLeavesTargetAndBackupAsTheyWereAndRemovesItsTempFile) {
  const auto path = m_Folder / "save.json";
  ASSERT_TRUE(AtomicFile::Write(path, "one"));
  ASSERT_TRUE(AtomicFile::Write(path, "two"));
  // Drops anything logged by the two good writes, so the log checks below can match only the
  // failing one.
  m_Log.Clear();
  // Starts as true so that only a false returned by Write can pass, and sits outside the block so
  // that the checks run with the limit lifted.
  bool written = true;
  {
    // The temp file cannot take the new contents, so the very first step fails.
    FileSizeLimit limit(2);
    // The text has 28 bytes and the limit is 2, so the temp file can never hold all of it.
    written = AtomicFile::Write(path, "three, longer than the limit");
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(m_Folder.Read("save.json"), "two") << "the target keeps its old contents";
  EXPECT_EQ(m_Folder.Read("save.json.bak"), "one") << "the backup is not rotated by a failure";
  EXPECT_THAT(m_Folder.Names(), ElementsAre("save.json", "save.json.bak"))
      << "the failed write removes its own temp file";
  EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "save.json.tmp."))
      << "the error names the file that could not be written";
  EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "was not saved"));
}

// rename() between two names of one file does nothing and reports success, so the staged
// backup name would stay behind; this is what a write that failed after its backup step leaves.
TEST_F(AtomicFileTest, ABackupThatIsAlreadyTheSameFileLeavesNoStagedName) {
  const auto path = m_Folder / "save.json";
  ASSERT_TRUE(AtomicFile::Write(path, "one"));
  // Both names now lead to one file holding "one". The write must give the target a new file;
  // writing in place would change the backup to "two" as well.
  std::filesystem::create_hard_link(path, m_Folder / "save.json.bak");
  ASSERT_TRUE(AtomicFile::Write(path, "two"));
  EXPECT_EQ(m_Folder.Read("save.json"), "two");
  EXPECT_EQ(m_Folder.Read("save.json.bak"), "one");
  EXPECT_THAT(m_Folder.Names(), ElementsAre("save.json", "save.json.bak"));
}

TEST_F(AtomicFileTest, TempNamesAreUniqueToTheProcessAndTheWrite) {
  const auto path = m_Folder / "prefs.json";
  const std::filesystem::path first = AtomicFile::TempPath(path);
  const std::filesystem::path second = AtomicFile::TempPath(path);
  EXPECT_NE(first, second) << "every write has a name of its own";
  const std::string pid = std::to_string(::getpid());
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(first.filename().string().rfind("prefs.json.tmp." + pid + ".", 0), 0u) << first;
  EXPECT_EQ(first.parent_path(), m_Folder.Path()) << "beside the target, so the rename is atomic";
  EXPECT_EQ(AtomicFile::TempWriterPid(path, first), ::getpid());
  EXPECT_EQ(AtomicFile::TempWriterPid(path, m_Folder / "prefs.json.tmp.12.3"), 12);
  // Each name misses the form target, ".tmp.", pid, ".", count in some way: a part absent, a
  // letter or sign for the pid, a number too many, or another file's name in front.
  for (const char* other : {"prefs.json", "prefs.json.bak", "prefs.json.corrupt-1", "prefs.json.tmp",
                            "prefs.json.tmp.", "prefs.json.tmp.12", "prefs.json.tmp.12.", "prefs.json.tmp.x.1",
                            "prefs.json.tmp.1.2.3", "prefs.json.tmp.-1.2", "prefs.json.bak.tmp.12.3",
                            "other.json.tmp.12.3"}) {
    EXPECT_FALSE(AtomicFile::TempWriterPid(path, m_Folder / other).has_value()) << other;
  }
}

TEST_F(AtomicFileTest, ANameLeftByAnEarlierProcessWithThisPidIsSkippedNotTruncated) {
  const auto path = m_Folder / "prefs.json";
  // The very names the next writes will try, as a crashed process with this pid left them.
  const std::filesystem::path next = AtomicFile::TempPath(path);
  std::string name = next.filename().string();
  // The count follows the last dot: a name ending in ".7" gives 7, already used up by the call
  // above, so 8, 9 and 10 are planted and the write has to step past all three.
  const long count = std::stol(name.substr(name.rfind('.') + 1));
  for (long n = count + 1; n <= count + 3; ++n) {
    m_Folder.Write("prefs.json.tmp." + std::to_string(::getpid()) + "." + std::to_string(n), "old");
  }
  ASSERT_TRUE(AtomicFile::Write(path, "new", false));
  EXPECT_EQ(m_Folder.Read("prefs.json"), "new");
  for (long n = count + 1; n <= count + 3; ++n) {
    EXPECT_EQ(m_Folder.Read("prefs.json.tmp." + std::to_string(::getpid()) + "." + std::to_string(n)), "old")
        << "a file the write did not create is neither reused nor removed";
  }
}

TEST_F(AtomicFileTest, RefusesToReplaceAFolder) {
  const auto path = m_Folder / "taken";
  // An empty folder is enough, since rename() will not put a plain file over any folder.
  std::filesystem::create_directory(path);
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
  // On POSIX systems a folder can be opened for reading and fails only when read, so checking the
  // open alone would not catch this.
  EXPECT_FALSE(AtomicFile::Read(m_Folder.Path()).has_value());
  EXPECT_EQ(m_Log.Count(LogLevel::ERROR), 1);
}

}  // namespace
}  // namespace platform
