/// @file The linkspire executable: reads the command line, wires the backends, runs frames.
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/persist/DataPaths.h"
#include "platform/persist/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cmath>

namespace {

struct Options {
  bool headless = false;
  int frames = 0;
  float fixedDt = 1.0f / 60.0f;
  std::string dataDir;
};

// Headless runs advance by a fixed delta so that a run repeats frame for frame; windowed runs
// measure real time.
int RunFrames(platform::Engine& engine, const Options& options) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  int frame = 0;
  while (!engine.QuitRequested() && (options.frames <= 0 || frame < options.frames)) {
    float delta = options.fixedDt;
    if (!options.headless) {
      const auto now = Clock::now();
      delta = std::chrono::duration<float>(now - last).count();
      last = now;
    }
    engine.RunFrame(delta);
    ++frame;
  }
  return frame;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Linkspire: build a tower of nodes and links, climb to the goal."};
  Options options;
  app.add_flag("--headless", options.headless, "Run without a window, with a fixed frame delta");
  app.add_option("--frames", options.frames, "Stop after N frames (0: run until quit)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--fixed-dt", options.fixedDt, "Frame delta of headless runs, in seconds")
      ->check(CLI::Range(0.0001f, 1.0f));
  app.add_option("--data-dir", options.dataDir, "Folder for preferences and saved files");
  CLI11_PARSE(app, argc, argv);

  if (!options.dataDir.empty()) platform::DataPaths::SetDataDir(options.dataDir);
  platform::Prefs::Open(platform::DataPaths::DataDir());

  if (!options.headless) {
    platform::Log::Warning("No window yet in this build: running headless");
    options.headless = true;
  }

  platform::Engine engine;
  engine.SetRenderEnabled(false);
  platform::SceneManager::RegisterScene("Empty", [](platform::Scene&) {});
  platform::SceneManager::LoadScene(0);

  const int frames = RunFrames(engine, options);
  platform::Prefs::Save();
  platform::Log::Info("Ran {} frames, game time {:.2f} s", frames, platform::Time::time);
  return 0;
}
