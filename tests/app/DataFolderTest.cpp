/// @file The game and its data folder, seen from outside: two games on one folder, a damaged
/// preference file, a folder that cannot be used. Each case runs the built game in a child
/// process for a few frames and checks its exit status, what it said and what it left on disk.
/// In every case the game plays on and ends with status 0; only what it saves changes.
#include "platform/persist/DataFolderLock.h"

#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace app::data_folder_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* c_InUse = "is in use by another Linkspire process";
constexpr const char* c_SavesNothing = "this run will not save anything";
// A player with a coin balance: an ordinary run reads it and writes nothing back.
constexpr const char* c_GoodPrefs = R"({"version": 1, "ints": {"IncrementalCurrency": 60, "coins": 4}})";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Every file under `folder` with its bytes: equal snapshots mean nothing was created, changed or
// removed.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
    const std::string name = fs::relative(entry.path(), folder).string();
    files[name] = entry.is_directory() ? "<folder>" : ReadAll(entry.path());
  }
  return files;
}

// A short headless run of the game on `data`.
platform::testing::GameRun RunOn(const fs::path& data, const std::string& frames = "30") {
  const auto run = platform::testing::RunGame(
      LINKSPIRE_GAME_EXE, {"--headless", "--frames", frames, "--data-dir", data.string()});
  if (!run) {
    ADD_FAILURE() << "the game could not be started";
    return {};
  }
  return *run;
}

bool Contains(const std::string& text, const std::string& fragment) {
  return text.find(fragment) != std::string::npos;
}

// A folder the first game left: preferences whose main copy is damaged (so a game that may write
// would set it aside and save again) and an analytics file whose last line a crash tore.
void ArrangeUsedFolder(const fs::path& data) {
  fs::create_directories(data);
  WriteAll(data / "prefs.json", "{\"version\": 1, \"ints\": {\"co");
  WriteAll(data / "prefs.json.bak", c_GoodPrefs);
  WriteAll(data / "analytics.jsonl", "{\"event\":\"design\",\"seq\":1}\n{\"event\":\"de");
}

TEST(DataFolderTest, ASecondGameOnALockedFolderWarnsPlaysAndWritesNothing) {
  platform::testing::TempDir dir;
  const fs::path data = dir.Path() / "data";
  ArrangeUsedFolder(data);
  // This test process stands in for the first game: it holds the folder's lock as a game does.
  const platform::DataFolderLock firstGame = platform::DataFolderLock::Take(data);
  ASSERT_TRUE(firstGame.Held()) << firstGame.Problem();
  const auto before = Snapshot(data);

  const platform::testing::GameRun second = RunOn(data);
  EXPECT_EQ(second.status, 0) << "the game still plays\n" << second.output;
  EXPECT_EQ(second.signal, 0);
  EXPECT_TRUE(Contains(second.output, "Data folder '" + data.string() + "' " + c_InUse)) << second.output;
  EXPECT_TRUE(Contains(second.output, c_SavesNothing)) << second.output;
  EXPECT_TRUE(Contains(second.output, "left in place")) << "the damaged file is reported, not moved\n"
                                                        << second.output;
  EXPECT_EQ(Snapshot(data), before) << "not one file is created, changed or removed";
}

// The process id a running game wrote into `data`'s lock file, once it has; 0 on time-out.
pid_t WaitForHolder(const fs::path& data, std::chrono::seconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < until) {
    const std::string text = ReadAll(data / platform::DataFolderLock::c_FileName);
    if (!text.empty() && text.back() == '\n') return static_cast<pid_t>(std::stol(text));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return 0;
}

// The state letter of /proc/<pid>/stat ('T' when stopped), or 0 when the process is gone.
char ProcessState(pid_t pid) {
  const std::string stat = ReadAll("/proc/" + std::to_string(pid) + "/stat");
  const size_t close = stat.rfind(')');
  return close != std::string::npos && close + 2 < stat.size() ? stat[close + 2] : '\0';
}

// Whether `pid` is a game started on `data` (so never signal a stranger that reused the id).
bool IsGameOn(pid_t pid, const fs::path& data) {
  std::string command = ReadAll("/proc/" + std::to_string(pid) + "/cmdline");
  for (char& c : command) {
    if (c == '\0') c = ' ';
  }
  return Contains(command, "--data-dir " + data.string());
}

// Stops a running game so the second one is sure to meet its lock, and lets it go on however
// the test ends.
class PausedGame {
 public:
  explicit PausedGame(pid_t pid) : m_Pid(pid) {}
  ~PausedGame() { Resume(); }
  PausedGame(const PausedGame&) = delete;
  PausedGame& operator=(const PausedGame&) = delete;

  // True once the game is stopped; false when it had already ended.
  bool Pause() {
    if (::kill(m_Pid, SIGSTOP) != 0) return false;
    m_Stopped = true;
    for (int i = 0; i < 5000; ++i) {
      const char state = ProcessState(m_Pid);
      if (state == 'T' || state == 't') return true;
      if (state == '\0' || state == 'Z' || state == 'X') return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  void Resume() {
    if (m_Stopped) ::kill(m_Pid, SIGCONT);
    m_Stopped = false;
  }

 private:
  pid_t m_Pid;
  bool m_Stopped = false;
};

// Two real games on one folder: the first is held still while it owns the folder, the second
// runs meanwhile.
TEST(DataFolderTest, TwoGamesOnOneFolderTheSecondWarnsAndWritesNothing) {
  for (int attempt = 1;; ++attempt) {
    platform::testing::TempDir dir;
    const fs::path data = dir.Path() / "data";
    fs::create_directories(data);
    WriteAll(data / "prefs.json", c_GoodPrefs);

    platform::testing::GameRun first;
    std::thread firstRun([&] { first = RunOn(data, "300"); });
    const pid_t holder = WaitForHolder(data, std::chrono::seconds(60));
    bool paused = false;
    std::map<std::string, std::string> before;
    std::map<std::string, std::string> after;
    platform::testing::GameRun second;
    {
      PausedGame pause(holder);
      paused = holder > 0 && IsGameOn(holder, data) && pause.Pause();
      if (paused) {
        before = Snapshot(data);
        second = RunOn(data);
        after = Snapshot(data);
      }
    }
    firstRun.join();
    ASSERT_GT(holder, 0) << "the first game never took the folder's lock\n" << first.output;
    if (!paused) {
      // The first game ended before it could be held still (a very loaded machine): again.
      ASSERT_LT(attempt, 3) << "the first game could not be caught while running";
      continue;
    }
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_FALSE(Contains(first.output, c_InUse)) << first.output;
    EXPECT_EQ(second.status, 0) << "the second game still plays\n" << second.output;
    EXPECT_TRUE(Contains(second.output, c_InUse)) << second.output;
    EXPECT_TRUE(Contains(second.output, "(process " + std::to_string(holder) + ")"))
        << "the warning names the game that has the folder\n" << second.output;
    EXPECT_TRUE(Contains(second.output, c_SavesNothing)) << second.output;
    EXPECT_EQ(after, before) << "the second game wrote nothing to the first one's folder";
    // The first game saves its own keys as it ends (the options a new player gets); what it
    // found there is kept.
    const nlohmann::json kept = nlohmann::json::parse(ReadAll(data / "prefs.json"), nullptr, false);
    ASSERT_TRUE(kept.is_object()) << ReadAll(data / "prefs.json");
    // Held here: a range-for keeps only the items' view alive, not the parsed document under it.
    const nlohmann::json found = nlohmann::json::parse(c_GoodPrefs);
    for (const auto& [key, value] : found["ints"].items()) {
      EXPECT_EQ(kept["ints"].value(key, nlohmann::json()), value) << "and the first one's data is unchanged: " << key;
    }
    return;
  }
}

TEST(DataFolderTest, ADamagedPreferenceFileIsSetAsideAndTheBackupUsed) {
  platform::testing::TempDir dir;
  const fs::path data = dir.Path() / "data";
  ArrangeUsedFolder(data);
  const std::string damaged = ReadAll(data / "prefs.json");

  const platform::testing::GameRun run = RunOn(data);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Contains(run.output, "set aside as")) << run.output;
  EXPECT_TRUE(Contains(run.output, "Using the backup")) << run.output;
  EXPECT_EQ(ReadAll(data / "prefs.json.corrupt-1"), damaged) << "the damaged bytes are kept as they were";
  EXPECT_EQ(ReadAll(data / "prefs.json.bak"), c_GoodPrefs);
  const nlohmann::json saved = nlohmann::json::parse(ReadAll(data / "prefs.json"), nullptr, false);
  ASSERT_TRUE(saved.is_object()) << "the store rebuilt from the backup is saved as the main file";
  EXPECT_EQ(saved["ints"]["coins"], 4);
}

// A folder the game cannot use: it says so once, clearly, and plays without saving.
void ExpectUnusableFolder(const fs::path& data, const std::string& reason) {
  const platform::testing::GameRun run = RunOn(data);
  EXPECT_EQ(run.status, 0) << "the game still plays\n" << run.output;
  EXPECT_EQ(run.signal, 0);
  EXPECT_TRUE(Contains(run.output, "Data folder '" + data.string() + "' cannot be used (" + reason))
      << run.output;
  EXPECT_TRUE(Contains(run.output, c_SavesNothing)) << run.output;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_FALSE(Contains(line, "[error]") && Contains(line, data.string()))
        << "one warning, not an error for every file: " << line;
  }
}

TEST(DataFolderTest, ADataFolderThatIsAFileIsReportedAndLeftAlone) {
  platform::testing::TempDir dir;
  const fs::path data = dir.Path() / "data";
  WriteAll(data, "a file, not a folder");
  ExpectUnusableFolder(data, "it is not a folder");
  EXPECT_EQ(ReadAll(data), "a file, not a folder");
  ExpectUnusableFolder(data / "inside", "it cannot be created");
}

TEST(DataFolderTest, ADataFolderThatIsNotWritableIsReported) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  platform::testing::TempDir dir;
  const fs::path data = dir.Path() / "data";
  fs::create_directories(data);
  WriteAll(data / "prefs.json", c_GoodPrefs);
  fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
  ExpectUnusableFolder(data, "it is not writable");
  fs::permissions(data, fs::perms::owner_all);
  EXPECT_EQ(Snapshot(data), (std::map<std::string, std::string>{{"prefs.json", c_GoodPrefs}}));
}

}  // namespace
}  // namespace app::data_folder_test
