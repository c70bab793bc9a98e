/*
 * Checks how the process-wide data folder is chosen, claimed and guarded. A test picks a folder
 * through SetDataDir or the environment, may try to claim it, and then asks Writable and MayWrite
 * what is allowed. The chosen folder and the claim outlive a single test, so the fixture clears
 * both, together with the environment variable, before and after each one. A claim that fails does
 * not end the run: it turns the folder read-only and logs the reason.
 */
#include "platform/persist/DataPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "TempFolder.h"
#include "platform/log/Log.h"
#include "platform/persist/DataFolderLock.h"

namespace platform {
namespace {

class DataPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset leaves the environment alone, so the variable is cleared separately; otherwise a value
    // set in one test would decide DataDir in the next.
    DataPaths::Reset();
    ::unsetenv("LINKSPIRE_DATA_DIR");
    Log::SetConsoleEnabled(false);
  }
  void TearDown() override {
    DataPaths::Reset();
    ::unsetenv("LINKSPIRE_DATA_DIR");
    Log::SetConsoleEnabled(true);
  }

  TempFolder m_Folder;
  LogCapture m_Log;
};

TEST_F(DataPathsTest, ChoosesTheSetFolderThenTheEnvironmentThenDataUnderTheWorkingFolder) {
  EXPECT_EQ(DataPaths::DataDir(), "data");
  ::setenv("LINKSPIRE_DATA_DIR", "", 1);
  EXPECT_EQ(DataPaths::DataDir(), "data") << "an empty variable counts as unset";
  ::setenv("LINKSPIRE_DATA_DIR", "from-env", 1);
  EXPECT_EQ(DataPaths::DataDir(), "from-env");
  DataPaths::SetDataDir("from-command-line");
  EXPECT_EQ(DataPaths::DataDir(), "from-command-line");
  EXPECT_EQ(DataPaths::File("prefs.json"), std::filesystem::path("from-command-line/prefs.json"));
  DataPaths::Reset();
  EXPECT_EQ(DataPaths::DataDir(), "from-env") << "Reset forgets only the folder that was set";
}

TEST_F(DataPathsTest, WithoutAClaimEveryPathIsWritable) {
  EXPECT_TRUE(DataPaths::Writable());
  EXPECT_TRUE(DataPaths::MayWrite(m_Folder / "prefs.json"));
}

TEST_F(DataPathsTest, ClaimingAFreeFolderHoldsItsLock) {
  DataPaths::SetDataDir(m_Folder / "data");
  EXPECT_TRUE(DataPaths::ClaimDataDir());
  EXPECT_TRUE(DataPaths::Writable());
  EXPECT_TRUE(DataPaths::MayWrite(m_Folder / "data/prefs.json"));
  EXPECT_TRUE(m_Folder.Has("data/.lock")) << "the claim creates the folder and its lock file";
  // The lock conflicts even within one process, so a second Take here is enough to show that the
  // claim holds it.
  EXPECT_EQ(DataFolderLock::Take(m_Folder / "data").GetState(), DataFolderLock::State::IN_USE)
      << "held for as long as the claim stands";
  EXPECT_TRUE(DataPaths::ClaimDataDir()) << "claiming again only answers";
  EXPECT_EQ(m_Log.Count(LogLevel::WARNING), 0);
  DataPaths::Reset();
  EXPECT_TRUE(DataFolderLock::Take(m_Folder / "data").Held()) << "Reset gives the lock up";
}

TEST_F(DataPathsTest, AFolderInUseIsReadOnlyForThisRunAndSaysSo) {
  // Kept in a named object so that the lock is still held while the claim below is tried.
  const DataFolderLock otherGame = DataFolderLock::Take(m_Folder.Path());
  ASSERT_TRUE(otherGame.Held());
  DataPaths::SetDataDir(m_Folder.Path());

  EXPECT_FALSE(DataPaths::ClaimDataDir());
  EXPECT_FALSE(DataPaths::Writable());
  EXPECT_TRUE(m_Log.Contains(LogLevel::WARNING, "Data folder '" + m_Folder.Path().string() +
                                                    "' is in use by another Linkspire process"));
  EXPECT_TRUE(m_Log.Contains(LogLevel::WARNING, "this run will not save anything"));
  EXPECT_EQ(m_Log.Count(LogLevel::WARNING), 1) << "said once";
  EXPECT_FALSE(DataPaths::MayWrite(m_Folder / "prefs.json"));
  // This path resolves to analytics.jsonl directly inside the folder, so it must be judged by
  // where it leads and not by how it is spelled.
  EXPECT_FALSE(DataPaths::MayWrite(m_Folder / "sub/../analytics.jsonl"));
  EXPECT_FALSE(DataPaths::MayWrite(m_Folder.Path()));
  EXPECT_TRUE(DataPaths::MayWrite(m_Folder.Path().parent_path() / "elsewhere.json"))
      << "only the data folder is off limits";
  // For a folder /tmp/x this is /tmp/x-next/prefs.json: a plain comparison of string prefixes
  // would forbid it, so whole path components have to match.
  EXPECT_TRUE(DataPaths::MayWrite(m_Folder.Path().string() + "-next/prefs.json"))
      << "a folder whose name merely starts the same is another folder";
}

TEST_F(DataPathsTest, AFolderThatIsAFileIsReadOnlyForThisRunAndSaysWhy) {
  // A regular file occupies the folder's name, so neither the folder nor a lock file inside it can
  // be made.
  m_Folder.Write("data", "a file");
  DataPaths::SetDataDir(m_Folder / "data");
  EXPECT_FALSE(DataPaths::ClaimDataDir());
  EXPECT_TRUE(m_Log.Contains(LogLevel::WARNING, "cannot be used (it is not a folder)"));
  EXPECT_TRUE(m_Log.Contains(LogLevel::WARNING, "this run will not save anything"));
  EXPECT_FALSE(DataPaths::MayWrite(m_Folder / "data/prefs.json"));
  EXPECT_EQ(m_Folder.Read("data"), "a file");
}

}  // namespace
}  // namespace platform
