/// @file What the power-ups cost a frame on the sandbox with a 300-node tower: the frame that
/// builds a fever column with no pause between its nodes, the slowest frame that builds part of
/// a default platform, and frames with 40 idle pick-ups beside the tower.
#include "GameSceneSetup.h"
#include "core/remote/RemoteConfigLoader.h"
#include "core/startup/GameScenes.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/persist/DataPaths.h"
#include "platform/persist/Prefs.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "powerups/PowerUpBase.h"
#include "powerups/PowerUpsScene.h"
#include "powerups/StructurePlatformPowerup.h"
#include "powerups/fever/FeverActivator.h"
#include "powerups/fever/FeverController.h"
#include "powerups/fever/FeverEffect.h"
#include "structure/StructureTypes.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"
#include "structure/placement/ECheckLinkType.h"

#include "support/BenchChecks.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float c_FrameDelta = 1.0f / 60.0f;
constexpr int c_TowerNodes = 300;
constexpr float c_Column = 1.6f;
constexpr float c_Row = 1.4f;
constexpr float c_BaseY = 0.35f;
/// The per-frame budgets these runs are held to.
constexpr double c_BuildFrameBudgetMs = 5.0;
constexpr double c_IdlePickUpsBudgetMs = 0.05;

/// The middle value (the machine is shared: one slow frame says little).
double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

/// The sandbox's game scene with the power-ups, special ones on, and a 300-node tower three
/// wide, frozen below its top 50 as checkpoints leave it.
class PowerUpsWorld {
 public:
  PowerUpsWorld() {
    platform::Log::SetConsoleEnabled(false);
    platform::Engine::ResetGlobals();
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "linkspire-powerups-bench";
    std::filesystem::create_directories(data);
    platform::DataPaths::SetDataDir(data);
    platform::Prefs::Open(data);
    RemoteConfigLoader::RemoteConfigSettings.FeverMode = true;
    RemoteConfigLoader::RemoteConfigSettings.PowerUpsInChunks = true;
    m_Engine.SetRenderEnabled(false);
    platform::Camera::SetScreenSize({540, 960});
    platform::RegisterPhysicsTypes();
    RegisterStructureTypes();
    m_Physics = std::make_unique<platform::Physics2D>();
    m_SettingsApplied = m_Physics->ApplyProjectSettings();
    m_Engine.AddStage(*m_Physics);
    // The bare sandbox with the power-ups' systems, without the powerups content's pick-ups,
    // which the tower would reach.
    app::SetUpGameScene(true);
    GameScenes::AddScenePart(&AddPowerUpsToGameScene);
    platform::SceneManager::LoadScene(GameScenes::c_GameScene);
    Frames(2);
    if (BallManager::Instance() == nullptr) return;
    BuildTower();
    Frames(30);
  }

  ~PowerUpsWorld() {
    GameScenes::ResetSceneParts();
    platform::Engine::ResetGlobals();
    m_Engine.RemoveStage(*m_Physics);
    platform::Prefs::Reset();
    RemoteConfigLoader::ResetStatics();
  }

  std::string Problem() const {
    if (!m_SettingsApplied) return fmt::format("the physics settings did not load from {}", bench::AssetsRoot());
    if (BallManager::Instance() == nullptr) return "the game scene has no node manager";
    if (Nodes() != c_TowerNodes) return fmt::format("the tower holds {} nodes of {}", Nodes(), c_TowerNodes);
    if (FeverController::Instance() == nullptr) return "the game scene has no fever";
    return {};
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) m_Engine.RunFrame(c_FrameDelta);
  }

  /// One frame, in milliseconds.
  double TimedFrame() {
    const auto start = std::chrono::steady_clock::now();
    m_Engine.RunFrame(c_FrameDelta);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

  int Nodes() const {
    int count = 0;
    for (const platform::Ref<Ball>& ball : BallManager::Instance()->m_Balls) count += ball ? 1 : 0;
    return count;
  }

  glm::vec3 Top() const {
    const Ball* top = BallManager::Instance()->HighestBall();
    return top != nullptr ? top->transform().position() : glm::vec3(0.0f);
  }

  /// Takes away every node past the tower (what an effect built), so each run starts alike.
  void RemoveBuilt() {
    BallManager& balls = *BallManager::Instance();
    for (int i = 0; i < balls.BallsCount(); ++i) {
      if (Ball* ball = balls.GetBall(i); ball != nullptr && ball->m_Index >= c_TowerNodes) balls.CancelBall(i, false);
    }
    Frames(1);
  }

 private:
  void BuildTower() {
    BallManager& balls = *BallManager::Instance();
    const int rows = (c_TowerNodes - 3 + 2) / 3;
    for (int row = 1; row <= rows && balls.BallsCount() < c_TowerNodes; ++row) {
      for (int column = -1; column <= 1 && balls.BallsCount() < c_TowerNodes; ++column) {
        const glm::vec3 at{static_cast<float>(column) * c_Column, c_BaseY + static_cast<float>(row) * c_Row, 0.0f};
        const int index = balls.CreateBall(at, false, false, true);
        balls.SetBallPosition(index, at, false, ECheckLinkType::NORMAL);
        balls.ValidateBall(index, false, false, ECheckLinkType::NORMAL, false);
      }
    }
    for (int i = 0; i < balls.BallsCount() - 50; ++i) {
      if (Ball* ball = balls.GetBall(i)) {
        ball->Freeze(true, true);
        ball->FreezeLinks();
      }
    }
  }

  platform::Engine m_Engine;
  std::unique_ptr<platform::Physics2D> m_Physics;
  bool m_SettingsApplied = false;
};

// The frame in which the whole ten-node column is built (after the slow-down, untimed).
void BM_ZeroDelayColumnFrame(benchmark::State& state) {
  PowerUpsWorld world;
  const std::string problem = world.Problem();
  if (!bench::Require(state, problem.empty(), problem)) return;
  FeverEffect* effect = FeverController::Instance()->Activator()->m_FeverBuildingEffect.Get();
  if (!bench::Require(state, effect != nullptr, "the fever has no effect")) return;
  effect->m_DelaitBetweenNode = 0.0f;
  double worst = 0.0;
  std::vector<double> times;
  for (auto _ : state) {
    effect->TriggerFever(10, world.Top());
    int frames = 0;
    while (effect->BuiltCount() == 0 && frames < 120) {
      const double ms = world.TimedFrame();
      if (effect->BuiltCount() > 0) {
        state.SetIterationTime(ms / 1000.0);
        worst = std::max(worst, ms);
        times.push_back(ms);
      }
      ++frames;
    }
    if (!bench::Require(state, effect->BuiltCount() == 10,
                        fmt::format("the column built {} nodes of 10 in one frame", effect->BuiltCount()))) {
      return;
    }
    world.Frames(2);
    world.RemoveBuilt();
  }
  const double median = Median(times);
  state.counters["worst_ms"] = worst;
  state.counters["median_ms"] = median;
  bench::Require(state, median <= c_BuildFrameBudgetMs,
                 fmt::format("the column's frame took {:.2f} ms (median), over {} ms", median, c_BuildFrameBudgetMs));
}
BENCHMARK(BM_ZeroDelayColumnFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The slowest of the frames that build a default platform over the tower's top (the centre,
// then a column pair each; the pauses between them are ordinary frames).
void BM_DefaultPlatformFrame(benchmark::State& state) {
  PowerUpsWorld world;
  const std::string problem = world.Problem();
  if (!bench::Require(state, problem.empty(), problem)) return;
  double worst = 0.0;
  std::vector<double> times;
  for (auto _ : state) {
    platform::SceneObject* made = SpawnPowerUpAt(EPowerUpType::STRUCTURE_PLATFORM, world.Top() + glm::vec3(0.0f, 4.0f, 0.0f));
    auto* platform = made != nullptr ? made->GetComponent<StructurePlatformPowerup>() : nullptr;
    if (!bench::Require(state, platform != nullptr, "no platform power-up to spawn")) return;
    const platform::Ref<StructurePlatformPowerup> held(platform);
    const int before = world.Nodes();
    platform->OnPickup(*BallManager::Instance()->HighestBall());
    double slowest = 0.0;
    for (int frames = 0; held && frames < 600; ++frames) {
      const int nodes = world.Nodes();
      const double ms = world.TimedFrame();
      // The frames that build (the pauses between columns are ordinary frames).
      if (world.Nodes() > nodes) slowest = std::max(slowest, ms);
    }
    state.SetIterationTime(slowest / 1000.0);
    worst = std::max(worst, slowest);
    times.push_back(slowest);
    if (!bench::Require(state, world.Nodes() - before == 17,
                        fmt::format("the platform built {} nodes of 17", world.Nodes() - before))) {
      return;
    }
    world.Frames(2);
    world.RemoveBuilt();
  }
  const double median = Median(times);
  state.counters["worst_ms"] = worst;
  state.counters["median_ms"] = median;
  bench::Require(state, median <= c_BuildFrameBudgetMs,
                 fmt::format("the platform's slowest building frame took {:.2f} ms (median of runs), over {} ms", median,
                             c_BuildFrameBudgetMs));
}
BENCHMARK(BM_DefaultPlatformFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Blocks of frames with the 40 pick-ups beside the tower (where no node reaches them) standing
// and switched off, in turns, so the tower's sway and the machine's load fall on both alike;
// the first frame of a block (which pays for the switch) is not counted. The difference of
// the means is what idle pick-ups cost.
void BM_IdlePickUps(benchmark::State& state) {
  PowerUpsWorld world;
  const std::string problem = world.Problem();
  if (!bench::Require(state, problem.empty(), problem)) return;
  std::vector<platform::Ref<platform::SceneObject>> pickUps;
  const glm::vec3 top = world.Top();
  for (int i = 0; i < 40; ++i) {
    const EPowerUpType type = i % 2 == 0 ? EPowerUpType::MORE_NODES : EPowerUpType::CURRENCY;
    const glm::vec3 at{8.0f + static_cast<float>(i % 4) * 2.5f, top.y - 30.0f + static_cast<float>(i / 4) * 3.0f, 0.0f};
    pickUps.emplace_back(SpawnPowerUpAt(type, at));
  }
  world.Frames(300);
  constexpr int c_Block = 30;
  double sums[2] = {0.0, 0.0};
  int counts[2] = {0, 0};
  int frame = 0;
  for (auto _ : state) {
    const int block = frame / c_Block;
    const bool standing = block % 2 == 0;
    if (frame % c_Block == 0) {
      for (auto& p : pickUps) {
        if (p) p->SetActive(standing);
      }
    }
    const double ms = world.TimedFrame();
    state.SetIterationTime(ms / 1000.0);
    if (frame % c_Block != 0) {
      sums[standing ? 1 : 0] += ms;
      ++counts[standing ? 1 : 0];
    }
    ++frame;
  }
  for (auto& p : pickUps) {
    if (p) p->SetActive(true);
  }
  const int standing =
      static_cast<int>(std::count_if(pickUps.begin(), pickUps.end(), [](const auto& p) { return static_cast<bool>(p); }));
  const double without = sums[0] / std::max(counts[0], 1);
  const double added = sums[1] / std::max(counts[1], 1) - without;
  state.counters["pickups"] = standing;
  state.counters["without_ms"] = without;
  state.counters["added_ms"] = added;
  if (!bench::Require(state, standing == 40 && counts[0] > 0 && counts[1] > 0,
                      fmt::format("{} of the 40 pick-ups stood through the run", standing))) {
    return;
  }
  bench::Require(state, added <= c_IdlePickUpsBudgetMs,
                 fmt::format("40 idle pick-ups added {:.4f} ms a frame, over {} ms", added, c_IdlePickUpsBudgetMs));
}
BENCHMARK(BM_IdlePickUps)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace
