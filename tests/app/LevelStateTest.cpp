/// @file The level's state keys from outside: a run of the game that starts the first level and
/// places a few nodes reports its checkpoint, goal link, revives, height and a state hash that
/// repeats in every process and changes with the game.
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace app::level_state_test {
namespace {

/// Starts the first level and drags two nodes onto its starting structure, then runs `frames`.
std::string Script(int frames) {
  std::string script =
      "until phase == MAIN_MENU\n"
      "until buttons == PlayButton\n"
      "press PlayButton\n"
      "until phase == GAME\n";
  for (const char* x : {"-0.8", "0.8"}) {
    script += std::string("world-down ") + x + " -11.9\nframes 6\nworld-move " + x + " -11.6\nframes 12\nworld-up " + x +
              " -11.6\nframes 12\n";
  }
  return script + "frames " + std::to_string(frames) + "\n";
}

/// The state the game dumps at the end of `script`, played on a new player's data folder.
nlohmann::json StateAfter(const std::string& script) {
  platform::testing::TempDir dir;
  const std::filesystem::path file = dir.Path() / "level.txt";
  const std::filesystem::path dump = dir.Path() / "state.json";
  std::ofstream(file) << script;
  const std::vector<std::string> args = {"--headless",    "--data-dir",   (dir.Path() / "data").string(),
                                         "--script",      file.string(), "--dump-state",
                                         dump.string()};
  const auto run = platform::testing::RunGame(LINKSPIRE_GAME_EXE, args);
  if (!run || run->status != 0) {
    ADD_FAILURE() << "the game did not run: " << (run ? run->output : std::string("not started"));
    return nullptr;
  }
  std::ifstream in(dump);
  return nlohmann::json::parse(in, nullptr, false);
}

TEST(LevelStateTest, TheLevelsKeysAreReportedAndTheStateHashRepeatsInEveryRun) {
  const nlohmann::json first = StateAfter(Script(30));
  ASSERT_TRUE(first.is_object());
  EXPECT_EQ(first["phase"], "GAME");
  EXPECT_EQ(first["level_index"], 0);
  EXPECT_EQ(first["checkpoint"], 1) << "the first checkpoint is the next";
  EXPECT_EQ(first["goal_reached"], false);
  EXPECT_EQ(first["revives"], 0);
  EXPECT_EQ(first["node_supply"], 28) << "30 given, two placed";
  ASSERT_TRUE(first["max_height_m"].is_number_integer()) << first.dump();
  EXPECT_GT(first["max_height_m"].get<int>(), 0);
  ASSERT_TRUE(first["state_hash"].is_string()) << first.dump();
  EXPECT_EQ(first["state_hash"].get<std::string>().size(), 16u);

  const nlohmann::json second = StateAfter(Script(30));
  EXPECT_EQ(second["state_hash"], first["state_hash"]) << "the same inputs give the same game, bit for bit";
  EXPECT_NE(StateAfter(Script(31))["state_hash"], first["state_hash"]) << "one frame later the tower has moved";
}

}  // namespace
}  // namespace app::level_state_test
