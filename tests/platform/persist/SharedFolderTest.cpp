/// @file Two game processes on one data folder: the atomic writer's temp files never collide, a
/// load never removes the temp file of a save still under way, and the process that cannot
/// claim the folder reads it but writes nothing.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "platform/log/Log.h"
#include "platform/persist/AtomicFile.h"
#include "platform/persist/DataFolderLock.h"
#include "platform/persist/DataPaths.h"
#include "platform/persist/Prefs.h"
#include "platform/persist/SaveFile.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

class SharedFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsoleEnabled(false);
    DataPaths::Reset();
    Prefs::Reset();
  }
  void TearDown() override {
    Prefs::Reset();
    DataPaths::Reset();
    Log::SetConsoleEnabled(true);
  }

  // Every file in the folder with its bytes, to show that nothing changed.
  std::vector<std::pair<std::string, std::string>> Snapshot() const {
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& name : m_Folder.Names()) {
      files.emplace_back(name, std::filesystem::is_directory(m_Folder / name) ? "<folder>" : m_Folder.Read(name));
    }
    return files;
  }

  TempFolder m_Folder;
  LogCapture m_Log;
};

// What a game does with its preferences, over and over: open (which tidies the folder), save.
// The child's exit status is the number of saves that failed, at most 100.
[[noreturn]] void OpenAndSaveRepeatedly(const std::filesystem::path& path, int rounds) {
  int failed = 0;
  for (int i = 0; i < rounds; ++i) {
    SaveFile::Load(path);
    const nlohmann::json document = {{"writer", static_cast<int>(::getpid())}, {"round", i}};
    if (!SaveFile::Save(path, document)) ++failed;
  }
  ::_exit(failed > 100 ? 100 : failed);
}

TEST_F(SharedFolderTest, TwoProcessesSavingOneFileNeverFailAndLeaveNoTempFiles) {
  const auto path = m_Folder / "prefs.json";
  constexpr int c_Rounds = 150;
  std::vector<pid_t> writers;
  for (int n = 0; n < 2; ++n) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << "fork failed";
    if (child == 0) OpenAndSaveRepeatedly(path, c_Rounds);
    writers.push_back(child);
  }
  for (const pid_t child : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the writer died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed in one writer";
  }
  EXPECT_THAT(m_Folder.Names(), ElementsAre("prefs.json", "prefs.json.bak"))
      << "no temp file of either writer is left behind";
  for (const char* name : {"prefs.json", "prefs.json.bak"}) {
    const nlohmann::json document = nlohmann::json::parse(m_Folder.Read(name), nullptr, false);
    ASSERT_TRUE(document.is_object()) << name << " is one writer's whole document";
    EXPECT_TRUE(document.contains("writer") && document.contains("round")) << name;
  }
}

constexpr const char* c_FirstGamesPrefs = R"({"version": 1, "ints": {"coins": 5}})";

// The game that has the folder: it claimed it first and saved its preferences.
void SetUpFirstGame(const TempFolder& folder) {
  DataPaths::SetDataDir(folder.Path());
  ASSERT_TRUE(DataPaths::ClaimDataDir());
  Prefs::Open(folder.Path());
  Prefs::SetInt("coins", 5);
  ASSERT_TRUE(Prefs::Save());
  Prefs::Reset();
}

TEST_F(SharedFolderTest, TheSecondHolderReadsTheFolderButWritesNothing) {
  // The first game's lock, taken as a second game process would meet it: flock belongs to the
  // open file, so this conflicts with a claim made later in this very process.
  const DataFolderLock firstGame = DataFolderLock::Take(m_Folder.Path());
  ASSERT_TRUE(firstGame.Held());
  m_Folder.Write("prefs.json", c_FirstGamesPrefs);
  m_Folder.Write("shop.json", "{broken");
  m_Folder.Write("shop.json.bak", R"({"items": [1]})");
  m_Folder.Write("analytics.jsonl", "{\"seq\":1}\n");
  m_Folder.Write("prefs.json.tmp." + std::to_string(TempFolder::c_GonePid) + ".1", "of a process that is gone");
  m_Folder.Write("prefs.json.tmp", "of an older version");
  const auto before = Snapshot();

  DataPaths::SetDataDir(m_Folder.Path());
  EXPECT_FALSE(DataPaths::ClaimDataDir());
  EXPECT_TRUE(m_Log.Contains(LogLevel::WARNING, "is in use by another Linkspire process"));

  Prefs::Open(m_Folder.Path());
  EXPECT_EQ(Prefs::GetInt("coins"), 5) << "reading still works";
  Prefs::SetInt("coins", 9);
  EXPECT_FALSE(Prefs::Save()) << "the change is not saved";
  EXPECT_EQ(Prefs::GetInt("coins"), 9) << "but the game plays on with it";

  const SaveFile::Loaded shop = SaveFile::Load(m_Folder / "shop.json");
  ASSERT_TRUE(shop.document.has_value()) << "a damaged file still falls back to its backup";
  EXPECT_EQ(shop.source, SaveFile::Source::BACKUP);
  EXPECT_TRUE(shop.setAside.empty()) << "but it is not moved aside";
  EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "left in place"));
  EXPECT_FALSE(SaveFile::Save(m_Folder / "shop.json", {{"items", {1, 2}}}));
  EXPECT_TRUE(SaveFile::SetAside(m_Folder / "shop.json").empty());
  EXPECT_FALSE(AtomicFile::Write(m_Folder / "new.json", "x"));
  EXPECT_FALSE(AtomicFile::Write(m_Folder / "sub/new.json", "x")) << "no folder is made either";

  EXPECT_EQ(Snapshot(), before) << "not one file in the folder is created, changed or removed";
}

TEST_F(SharedFolderTest, ASecondGameProcessLeavesTheFirstOnesDataUnchanged) {
  SetUpFirstGame(m_Folder);
  const auto before = Snapshot();

  const pid_t second = ::fork();
  ASSERT_GE(second, 0) << "fork failed";
  if (second == 0) {
    // What a second game on the folder does: claim, open, change, save, tidy.
    DataPaths::Reset();
    DataPaths::SetDataDir(m_Folder.Path());
    int wrote = 0;
    if (DataPaths::ClaimDataDir()) wrote |= 1;
    Prefs::Open(m_Folder.Path());
    if (Prefs::GetInt("coins") != 5) wrote |= 2;
    Prefs::SetInt("coins", 99);
    if (Prefs::Save()) wrote |= 4;
    if (AtomicFile::Write(m_Folder / "prefs.json", "{}")) wrote |= 8;
    ::_exit(wrote);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(second, &status, 0), second);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status) & 1, 0) << "the second process could not claim the folder";
  EXPECT_EQ(WEXITSTATUS(status) & 2, 0) << "but it read the first one's preferences";
  EXPECT_EQ(WEXITSTATUS(status) & 12, 0) << "and saved nothing";
  EXPECT_EQ(Snapshot(), before) << "the first process's data is unchanged";

  Prefs::Open(m_Folder.Path());
  EXPECT_EQ(Prefs::GetInt("coins"), 5);
  Prefs::SetInt("coins", 6);
  EXPECT_TRUE(Prefs::Save()) << "the first process still saves";
}

}  // namespace
}  // namespace platform
