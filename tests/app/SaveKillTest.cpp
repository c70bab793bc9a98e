/// @file Progress survives a kill at any instant: a process that saves the game over and over is
/// killed with SIGKILL at random instants, and after every kill the saved game on disk must read
/// whole and hold at least the level saved before. The game itself then reads the same level.
#include "level/progression/ProgressionManager.h"
#include "level/progression/SavedGameData.h"
#include "platform/engine/Engine.h"
#include "platform/persist/DataPaths.h"
#include "platform/persist/Prefs.h"
#include "platform/persist/PrefsDocument.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace app::save_kill_test {
namespace {

namespace fs = std::filesystem;

/// Kills of the saving process.
constexpr int c_Kills = 200;
/// The game reads the folder after every this many kills.
constexpr int c_GameReadsEvery = 40;
/// Kills of the game itself while it wins level after level (testers' builds).
constexpr int c_GameKills = 12;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

/// What a kill left in the data folder.
struct SavedState {
  /// What is wrong; empty when the files read whole.
  std::string problem;
  int level = 0;
  /// Temporary files of unfinished writes.
  int leftovers = 0;
};

/// The saved game in `file` (a preference file), read as the game reads it.
std::optional<int> SavedLevelIn(const fs::path& file, std::string& problem) {
  const std::string text = ReadAll(file);
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    problem = file.filename().string() + " is not JSON: " + text.substr(0, 80);
    return std::nullopt;
  }
  platform::PrefTable table;
  if (const std::string wrong = platform::PrefsDocument::Decode(document, table); !wrong.empty()) {
    problem = file.filename().string() + ": " + wrong;
    return std::nullopt;
  }
  const auto found = table.find(ProgressionManager::c_GameDataKey);
  if (found == table.end() || !std::holds_alternative<std::string>(found->second)) {
    problem = file.filename().string() + " holds no saved game";
    return std::nullopt;
  }
  const SavedGameRead read = SavedGameData::Read(std::get<std::string>(found->second));
  if (read.Damaged()) {
    problem = file.filename().string() + ": the saved game is damaged: " + read.problems.front();
    return std::nullopt;
  }
  return read.data.m_CurrentLevel;
}

SavedState Inspect(const fs::path& data) {
  SavedState state;
  std::optional<int> level = SavedLevelIn(data / platform::Prefs::c_FileName, state.problem);
  if (level) state.level = *level;
  // The backup is what a damaged main file falls back to: it must read whole too.
  if (fs::exists(data / "prefs.json.bak") && state.problem.empty()) {
    const std::optional<int> backup = SavedLevelIn(data / "prefs.json.bak", state.problem);
    if (backup && *backup > state.level) state.problem = "the backup holds a later level than the file";
  }
  for (const auto& entry : fs::directory_iterator(data)) {
    if (entry.path().filename().string().rfind("prefs.json.tmp", 0) == 0) ++state.leftovers;
  }
  return state;
}

/// A child process that opens the data folder as the game does (claimed, preferences read), makes
/// a progression manager and wins level after level, each saved at once. It writes one byte to
/// `ready` after its first save and never returns.
[[noreturn]] void SaveForever(const fs::path& data, int ready) {
  const int devNull = open("/dev/null", O_WRONLY);
  if (devNull >= 0) {
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
  }
  platform::Engine::ResetGlobals();
  platform::DataPaths::SetDataDir(data);
  if (!platform::DataPaths::ClaimDataDir()) _exit(3);
  platform::Prefs::Reset();
  platform::Prefs::Open(data);
  ProgressionManager* progression =
      platform::SceneManager::CreateObject("ProgressionManager")->AddComponent<ProgressionManager>();
  progression->SetNextLevel();
  const char byte = 1;
  if (write(ready, &byte, 1) != 1) _exit(4);
  for (;;) progression->SetNextLevel();
}

/// Starts a saving child on `data` and kills it `delay` after its first save; false when it did
/// not start or died otherwise.
bool KillWhileSaving(const fs::path& data, std::chrono::microseconds delay, std::string& problem) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    close(pipeEnds[0]);
    SaveForever(data, pipeEnds[1]);
  }
  close(pipeEnds[1]);
  char byte = 0;
  const bool ready = read(pipeEnds[0], &byte, 1) == 1;
  close(pipeEnds[0]);
  if (ready) std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!ready) problem = "the saving process did not get to its first save (status " + std::to_string(status) + ")";
  return ready && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// What the game says of the folder: its state dump's saved level once at the main menu, and
/// what it printed.
std::optional<int> GameReads(const fs::path& data, const fs::path& work, std::string& output) {
  const fs::path script = work / "read.txt";
  const fs::path dump = work / "state.json";
  std::ofstream(script) << "until phase == MAIN_MENU\nframes 2\ndump " << dump.string() << "\n";
  fs::remove(dump);
  const auto run =
      platform::testing::RunGame(LINKSPIRE_GAME_EXE, {"--headless", "--data-dir", data.string(), "--script",
                                                      script.string()});
  if (!run) return std::nullopt;
  output = run->output;
  const nlohmann::json state = nlohmann::json::parse(ReadAll(dump), nullptr, false);
  if (run->status != 0 || !state.is_object() || !state["current_level"].is_number_integer()) return std::nullopt;
  return state["current_level"].get<int>();
}

TEST(SaveKillTest, AKillDuringASaveNeverLosesTheProgressBeforeIt) {
  platform::testing::TempDir dir;
  const fs::path data = dir.Path() / "data";
  std::mt19937 random(20240611u);
  // Most kills come within the first few saves, some much later: a save takes a few ms.
  std::uniform_int_distribution<int> delayUs(0, 12000);
  int previous = 0;
  int killsMidWrite = 0;
  for (int kill = 1; kill <= c_Kills; ++kill) {
    std::string problem;
    ASSERT_TRUE(KillWhileSaving(data, std::chrono::microseconds(delayUs(random)), problem))
        << "kill " << kill << ": " << problem;
    const SavedState state = Inspect(data);
    ASSERT_EQ(state.problem, "") << "after kill " << kill;
    ASSERT_GT(state.level, previous) << "after kill " << kill << ": each run saves at least one level more";
    EXPECT_LE(state.leftovers, 1) << "after kill " << kill << ": the unfinished writes of earlier runs are removed";
    killsMidWrite += state.leftovers;
    previous = state.level;
    if (kill % c_GameReadsEvery == 0) {
      std::string output;
      const std::optional<int> read = GameReads(data, dir.Path(), output);
      ASSERT_TRUE(read.has_value()) << "after kill " << kill << ":\n" << output;
      EXPECT_EQ(*read, state.level) << "the game plays on from the level on disk";
      EXPECT_EQ(output.find("The saved game is damaged"), std::string::npos) << output;
      EXPECT_EQ(output.find("set aside"), std::string::npos) << output;
    }
  }
  // Kills that fell between a temporary file's creation and its rename: without them the test
  // would not have tested a kill during a write.
  EXPECT_GT(killsMidWrite, 0);
  std::cout << "[ measured ] " << c_Kills << " kills, " << killsMidWrite << " during a write, level " << previous
            << " at the end\n";
}

#if LINKSPIRE_TESTER
// The game itself, winning level after level through the testers' action (each win saved), is
// killed at random instants; the next launch plays on from a level at least as far.
TEST(SaveKillTest, TheGameKilledWhileWinningKeepsItsProgress) {
  platform::testing::TempDir dir;
  const fs::path data = dir.Path() / "data";
  const fs::path script = dir.Path() / "win.txt";
  {
    std::ofstream out(script);
    out << "until phase == MAIN_MENU\n";
    for (int i = 0; i < 3000; ++i) out << "debug Progression Win level\nframes 1\n";
  }
  std::mt19937 random(77u);
  std::uniform_int_distribution<int> delayMs(0, 150);
  int previous = 0;
  for (int kill = 1; kill <= c_GameKills; ++kill) {
    platform::testing::GameRunOptions options;
    // The kill waits for a win that moved the saved level past the last run's: an exotic level's
    // win moves only the exotic levels on, and a loaded machine may win just that one in time.
    options.onLine = [previous](std::string_view line) {
      constexpr std::string_view c_Saved = "the saved level is ";
      if (line.find("Won level") == std::string_view::npos) return false;
      const size_t at = line.find(c_Saved);
      return at != std::string_view::npos && std::atoi(std::string(line.substr(at + c_Saved.size())).c_str()) > previous;
    };
    options.endSignal = SIGKILL;
    options.endDelay = std::chrono::milliseconds(delayMs(random));
    const auto run = platform::testing::RunGame(
        LINKSPIRE_GAME_EXE, {"--headless", "--data-dir", data.string(), "--script", script.string()}, options);
    ASSERT_TRUE(run.has_value());
    ASSERT_EQ(run->signal, SIGKILL) << "kill " << kill << ": the game ended before it was killed:\n" << run->output;
    const SavedState state = Inspect(data);
    ASSERT_EQ(state.problem, "") << "after kill " << kill;
    ASSERT_GT(state.level, previous) << "after kill " << kill;
    previous = state.level;
  }
  std::string output;
  const std::optional<int> read = GameReads(data, dir.Path(), output);
  ASSERT_TRUE(read.has_value()) << output;
  EXPECT_EQ(*read, previous);
}
#endif

}  // namespace
}  // namespace app::save_kill_test
