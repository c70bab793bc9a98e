/// @file Time to build a level as the load does (the previous level unloaded, the template copied,
/// generated and initialised), over the shipped levels 0 to 199 of each level list: the median
/// and the worst level, in milliseconds.
#include "core/config/TemplateAsset.h"
#include "level/lifecycle/LevelManager.h"
#include "level/LevelScene.h"
#include "level/LevelTypes.h"
#include "level/generation/LevelGeneration.h"
#include "level/generation/ProceduralLevel.h"
#include "level/progression/ProgressionManager.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "structure/StructureScene.h"
#include "structure/StructureTypes.h"

#include "support/BenchChecks.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr int c_Levels = 200;

/// A headless engine with a physics world and the shipped node manager and level managers.
class LevelScene {
 public:
  LevelScene() {
    platform::Log::SetConsoleEnabled(false);
    platform::Engine::ResetGlobals();
    platform::LayerMask::ResetLayerNames();
    platform::RegisterPhysicsTypes();
    RegisterStructureTypes();
    RegisterLevelTypes();
    m_Engine.SetRenderEnabled(false);
    m_World.ApplyProjectSettings();
    m_Engine.AddStage(m_World);
    if (auto balls = platform::Resources::LoadTemplate(c_BallManagerTemplate)) platform::Instantiate(*balls);
    AddLevelManagersToScene(platform::SceneManager::GetActiveScene());
  }

  ~LevelScene() {
    platform::Engine::ResetGlobals();
    m_Engine.RemoveStage(m_World);
    platform::Log::SetConsoleEnabled(true);
  }

  /// Builds ordinary level `index` of list `list`; answers how many pieces its setup placed
  /// (-1 when it could not be built).
  int Build(int index, int list) {
    ProgressionManager* progression = ProgressionManager::Instance();
    LevelManager* manager = LevelManager::Instance();
    if (progression == nullptr || manager == nullptr) return -1;
    const TemplateAsset* levelTemplate = progression->TemplateForIndex(index);
    const std::shared_ptr<ProceduralLevel> setup = progression->GetOrdinaryLevel(index, list);
    if (levelTemplate == nullptr || setup == nullptr) return -1;
    if (LevelGeneration::BuildLevel(*manager, *levelTemplate, index, setup, false) == nullptr) return -1;
    return static_cast<int>(setup->m_PlacedPieces.size());
  }

  /// One frame, which frees what the last build destroyed.
  void Frame() { m_Engine.RunFrame(1.0f / 60.0f); }

 private:
  platform::Engine m_Engine;
  platform::Physics2D m_World;
};

void BM_GenerateLevel(benchmark::State& state) {
  const int list = static_cast<int>(state.range(0));
  LevelScene scene;
  std::vector<double> millis;
  millis.reserve(c_Levels);
  long pieces = 0;
  for (auto _ : state) {
    millis.clear();
    for (int index = 0; index < c_Levels; ++index) {
      const auto start = std::chrono::steady_clock::now();
      const int placed = scene.Build(index, list);
      const auto end = std::chrono::steady_clock::now();
      if (!bench::Require(state, placed > 0,
                          fmt::format("level {} of list {} placed no piece (assets in '{}')", index, list,
                                      bench::AssetsRoot()))) {
        return;
      }
      pieces += placed;
      millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
      scene.Frame();
    }
    double total = 0.0;
    for (const double ms : millis) total += ms;
    state.SetIterationTime(total / 1000.0);
  }
  std::sort(millis.begin(), millis.end());
  state.counters["median_ms"] = millis[millis.size() / 2];
  state.counters["worst_ms"] = millis.back();
  state.counters["pieces_per_level"] =
      static_cast<double>(pieces) / (static_cast<double>(state.iterations()) * static_cast<double>(c_Levels));
}

}  // namespace

BENCHMARK(BM_GenerateLevel)->ArgName("list")->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
