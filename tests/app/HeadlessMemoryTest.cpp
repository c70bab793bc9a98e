/// @file A long headless run holds its memory flat: the game is run as a tool runs it, building a
/// tower in the sandbox, and its peak memory after 10 000 frames is compared with its peak after
/// 600.
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace app {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool c_Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool c_Sanitized = true;
#else
constexpr bool c_Sanitized = false;
#endif
#else
constexpr bool c_Sanitized = false;
#endif

// A script of `totalFrames` frames that keeps building on the sandbox's base: rows of two and
// three nodes, 1.39 units apart (the default input holds the node 0.2 above the finger here,
// as in the sandbox's own tower script), the whole tower frozen every four rows so the run
// stays cheap, and the camera following the top. It ends with the state in `dumpFile`.
std::string TowerScript(int totalFrames, const std::string& dumpFile) {
  std::ostringstream script;
  int frames = 0;
  const auto run = [&](int count) {
    count = std::min(count, totalFrames - frames);
    if (count > 0) script << "frames " << count << "\n";
    frames += count;
  };
  run(90);
  for (int row = 0; frames < totalFrames; ++row) {
    const bool wide = row % 2 == 1;
    const float y = 0.34f + 1.39f * static_cast<float>(row);
    const float xs[3] = {wide ? -1.6f : -0.8f, wide ? 0.0f : 0.8f, 1.6f};
    for (int i = 0; i < (wide ? 3 : 2) && frames + 50 <= totalFrames; ++i) {
      script << "world-down " << xs[i] << " " << y - 0.2f << "\n";
      run(6);
      script << "world-move " << xs[i] << " " << y << "\n";
      run(12);
      script << "world-up " << xs[i] << " " << y << "\n";
      run(32);
    }
    if (row % 4 == 3) script << "debug Sandbox Freeze the tower\n";
    if (frames + 50 > totalFrames) run(totalFrames - frames);
  }
  script << "dump " << dumpFile << "\n";
  return script.str();
}

struct TowerRun {
  long peakRssKb = 0;
  int nodes = 0;
};

TowerRun RunTower(const platform::testing::TempDir& folder, int frames) {
  const std::string name = "tower-" + std::to_string(frames);
  const std::string scriptFile = (folder.Path() / (name + ".txt")).string();
  const std::string dumpFile = (folder.Path() / (name + ".json")).string();
  std::ofstream(scriptFile) << TowerScript(frames, dumpFile);
  const auto run = platform::testing::RunGame(
      LINKSPIRE_GAME_EXE, {"--headless", "--sandbox", "--data-dir", (folder.Path() / (name + "-data")).string(), "--script", scriptFile});
  if (!run) {
    ADD_FAILURE() << "the game could not be started";
    return {};
  }
  EXPECT_EQ(run->status, 0) << run->output.substr(run->output.size() > 4000 ? run->output.size() - 4000 : 0);
  std::ifstream dump(dumpFile);
  std::string text((std::istreambuf_iterator<char>(dump)), std::istreambuf_iterator<char>());
  const auto at = text.find("\"nodes\":");
  TowerRun result;
  result.peakRssKb = run->peakRssKb;
  if (at != std::string::npos) result.nodes = std::stoi(text.substr(at + 8));
  return result;
}

// Every frame of a headless run is drawn into an off-screen screen; a driver that is never asked
// to submit those frames keeps them all (it grew by 0.28 MB a frame, 1.65 GB over 6000).
TEST(HeadlessMemoryTest, TenThousandFramesOfBuildingStayWithinFifteenPercentOfTheFirstSixHundred) {
  if (c_Sanitized) GTEST_SKIP() << "the sanitizer's own bookkeeping grows with every allocation";
  platform::testing::TempDir folder;
  const TowerRun early = RunTower(folder, 600);
  const TowerRun late = RunTower(folder, 10000);
  RecordProperty("peak_rss_kb_600", std::to_string(early.peakRssKb));
  RecordProperty("peak_rss_kb_10000", std::to_string(late.peakRssKb));
  RecordProperty("nodes_10000", std::to_string(late.nodes));
  ASSERT_GT(early.peakRssKb, 0);
  EXPECT_GT(late.nodes, early.nodes + 100) << "the long run must have kept building";
  EXPECT_LE(static_cast<double>(late.peakRssKb), 1.15 * static_cast<double>(early.peakRssKb))
      << "peak after 600 frames " << early.peakRssKb << " KB, after 10000 frames " << late.peakRssKb << " KB ("
      << late.nodes << " nodes)";
  std::printf("peak RSS: %ld KB after 600 frames (%d nodes), %ld KB after 10000 frames (%d nodes)\n",
              early.peakRssKb, early.nodes, late.peakRssKb, late.nodes);
}

}  // namespace
}  // namespace app
