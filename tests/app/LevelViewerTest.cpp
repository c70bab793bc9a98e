/// @file The level viewer from outside: its options, and the state it reports from a run of the
/// game, whose level hash is the same in every process.
#include "AppOptions.h"

#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace app::level_viewer_test {
namespace {

ParsedOptions ParseViewer(std::vector<const char*> args) {
  args.insert(args.begin(), "linkspire");
  return ParseOptions(static_cast<int>(args.size()), args.data());
}

TEST(LevelViewerTest, OptionsNameTheLevelItsListAndItsSetup) {
  const ParsedOptions parsed =
      ParseViewer({"--demo", "level", "--level", "12", "--level-list", "1", "--level-setup", "LevelSetups/Exotic/Crossing"});
  ASSERT_FALSE(parsed.exitCode);
  EXPECT_EQ(parsed.options.demo, "level");
  EXPECT_EQ(parsed.options.level, 12);
  EXPECT_EQ(parsed.options.levelList, 1);
  EXPECT_EQ(parsed.options.levelSetup, "LevelSetups/Exotic/Crossing");
  EXPECT_FALSE(ParseViewer({"--demo", "level"}).options.levelList) << "the remote setting's list";

  // The list and the setup mean something only to the viewer.
  for (const auto& args : std::vector<std::vector<const char*>>{
           {"--level-list", "1"}, {"--level-setup", "LevelSetups/List2/Ridge"}, {"--demo", "structures", "--level-list", "0"},
           {"--demo", "level", "--level-list", "-1"}, {"--demo", "level", "--level-list", "x"}}) {
    const ParsedOptions refused = ParseViewer(args);
    ASSERT_TRUE(refused.exitCode) << args[0] << " " << args[1];
    EXPECT_NE(*refused.exitCode, 0);
  }
}

/// The state the game dumps after a short headless run of the viewer.
nlohmann::json ViewerState(const std::vector<std::string>& viewerArgs) {
  platform::testing::TempDir dir;
  const std::filesystem::path dump = dir.Path() / "state.json";
  std::vector<std::string> args = {"--headless", "--frames", "3", "--data-dir", (dir.Path() / "data").string(),
                                   "--dump-state", dump.string(), "--demo", "level"};
  args.insert(args.end(), viewerArgs.begin(), viewerArgs.end());
  const auto run = platform::testing::RunGame(LINKSPIRE_GAME_EXE, args);
  if (!run || run->status != 0) {
    ADD_FAILURE() << "the viewer did not run: " << (run ? run->output : std::string("not started"));
    return nullptr;
  }
  std::ifstream in(dump);
  return nlohmann::json::parse(in, nullptr, false);
}

// Two runs of one level report the same hash (other processes, other addresses); another level,
// another list or another setup reports another.
TEST(LevelViewerTest, TheLevelHashIsTheSameInEveryRun) {
  const nlohmann::json first = ViewerState({"--level", "17"});
  const nlohmann::json second = ViewerState({"--level", "17"});
  ASSERT_TRUE(first.is_object());
  ASSERT_TRUE(first["level_hash"].is_string()) << first.dump();
  EXPECT_EQ(first["level_hash"].get<std::string>().size(), 16u);
  EXPECT_EQ(first["level_index"], 17);
  EXPECT_EQ(first["level_hash"], second["level_hash"]);
  for (const std::vector<std::string>& other :
       {std::vector<std::string>{"--level", "18"}, std::vector<std::string>{"--level", "17", "--level-list", "0"},
        std::vector<std::string>{"--level", "17", "--level-setup", "LevelSetups/Exotic/Crossing"}}) {
    EXPECT_NE(ViewerState(other)["level_hash"], first["level_hash"]) << other.back();
  }
}

}  // namespace
}  // namespace app::level_viewer_test
