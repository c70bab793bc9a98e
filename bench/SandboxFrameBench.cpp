/// @file One whole sandbox frame with a 300-node tower and a node being dragged at its top: the
/// input manager, the link search and previews, physics, the node manager's tracking and the
/// camera; no drawing.
#include "GameSceneSetup.h"
#include "support/InjectedInputStage.h"
#include "core/phases/FSMManager.h"
#include "core/remote/RemoteConfigLoader.h"
#include "core/startup/GameScenes.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameStage.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/persist/DataPaths.h"
#include "platform/persist/Prefs.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "structure/StructureTypes.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

#include "support/BenchChecks.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float c_FrameDelta = 1.0f / 60.0f;
constexpr int c_TowerNodes = 300;
/// The sandbox's base is three nodes wide, 1.6 apart; the tower keeps that width.
constexpr float c_Column = 1.6f;
constexpr float c_Row = 1.4f;
constexpr float c_BaseY = 0.35f;
/// The top of the tower as built: the rows above the base's, full.
constexpr float c_BuiltTopY = c_BaseY + static_cast<float>((c_TowerNodes - 3) / 3) * c_Row;

/// The sandbox's game scene in a headless engine, with a tower built the game's way on its base.
class SandboxWorld {
 public:
  /// `liveTop`: nodes at the top left dynamic; every node below is frozen, as checkpoints
  /// leave a tower. Everything is live when it is at least the tower's size.
  explicit SandboxWorld(int liveTop) {
    platform::Log::SetConsoleEnabled(false);
    platform::Engine::ResetGlobals();
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "linkspire-sandbox-bench";
    std::filesystem::create_directories(data);
    platform::DataPaths::SetDataDir(data);
    platform::Prefs::Open(data);
    m_Engine.SetRenderEnabled(false);
    platform::Camera::SetScreenSize({540, 960});
    platform::RegisterPhysicsTypes();
    RegisterStructureTypes();
    m_Physics = std::make_unique<platform::Physics2D>();
    m_SettingsApplied = m_Physics->ApplyProjectSettings();
    m_Engine.AddStage(m_Input);
    m_Engine.AddStage(*m_Physics);
    app::SetUpGameScene(true);
    platform::SceneManager::LoadScene(GameScenes::c_GameScene);
    Frames(2);
    if (BallManager::Instance() == nullptr) return;
    BuildTower(liveTop);
    Frames(30);
  }

  /// What is missing for the frame the benchmark claims to time (the assets, the tower, its
  /// height); empty when the tower stands as built.
  std::string Problem() const {
    if (!m_SettingsApplied) {
      return fmt::format("the physics settings '{}' did not load from {}",
                         platform::Physics2D::c_ProjectSettings, bench::AssetsRoot());
    }
    if (BallManager::Instance() == nullptr) {
      return fmt::format("the game scene has no node manager (assets from {})", bench::AssetsRoot());
    }
    if (Nodes() != c_TowerNodes) {
      return fmt::format("the sandbox tower holds {} nodes of {} (assets from {})", Nodes(), c_TowerNodes,
                         bench::AssetsRoot());
    }
    // Two rows of sag is settling; more is a tower that did not stand.
    if (Top().y < c_BuiltTopY - 2.0f * c_Row) {
      return fmt::format("the tower's top is at {:.2f}, built to {:.2f}", Top().y, c_BuiltTopY);
    }
    return {};
  }

  ~SandboxWorld() {
    GameScenes::ResetSceneParts();
    platform::Engine::ResetGlobals();
    m_Engine.RemoveStage(*m_Physics);
    m_Engine.RemoveStage(m_Input);
    platform::Input::Reset();
    platform::Prefs::Reset();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) m_Engine.RunFrame(c_FrameDelta);
  }

  /// Presses at the world point `at` (through the main camera) and holds there.
  void Press(glm::vec2 at) { Pointer(platform::PointerAction::PRESS, at); }
  void MoveTo(glm::vec2 at) { Pointer(platform::PointerAction::MOVE, at); }

  glm::vec2 Top() const {
    const Ball* top = BallManager::Instance()->HighestBall();
    const glm::vec3 p = top != nullptr ? top->transform().position() : glm::vec3(0.0f);
    return {p.x, p.y};
  }

  int Nodes() const { return BallManager::Instance()->BallsCount(); }
  platform::Engine& Engine() { return m_Engine; }

 private:
  void Pointer(platform::PointerAction action, glm::vec2 at) {
    const glm::vec3 screen = platform::Camera::main()->WorldToScreenPoint({at.x, at.y, 0.0f});
    platform::Input::System().InjectPointer(0, action, {screen.x, screen.y});
  }

  // Row by row above the base, left to right: each node searches and links as a released one
  // does, so it joins up to five neighbours found around it.
  void BuildTower(int liveTop) {
    BallManager& balls = *BallManager::Instance();
    std::vector<int> placed;
    const int rows = (c_TowerNodes - 3 + 2) / 3;
    for (int row = 1; row <= rows && balls.BallsCount() < c_TowerNodes; ++row) {
      for (int column = -1; column <= 1 && balls.BallsCount() < c_TowerNodes; ++column) {
        const glm::vec3 at{static_cast<float>(column) * c_Column, c_BaseY + static_cast<float>(row) * c_Row, 0.0f};
        const int index = balls.CreateBall(at, false);
        balls.SetBallPosition(index, at, false, ECheckLinkType::NORMAL);
        balls.ValidateBall(index, false, false, ECheckLinkType::NORMAL, false);
        placed.push_back(index);
      }
    }
    const int frozen = static_cast<int>(placed.size()) - liveTop;
    for (int i = 0; i < frozen; ++i) {
      if (Ball* ball = balls.GetBall(placed[static_cast<std::size_t>(i)])) {
        ball->Freeze(true, true);
        ball->FreezeLinks();
      }
    }
  }

  platform::Engine m_Engine;
  platform::testing::InjectedInputStage m_Input;
  std::unique_ptr<platform::Physics2D> m_Physics;
  bool m_SettingsApplied = false;
};

// A finger holds a node just above the top and circles there: every frame the node moves, its
// links are searched and previewed, physics steps, the node manager tracks, the camera waits.
void BM_SandboxFrame(benchmark::State& state) {
  SandboxWorld world(static_cast<int>(state.range(0)));
  const std::string problem = world.Problem();
  if (!bench::Require(state, problem.empty(), problem)) return;
  const glm::vec2 top = world.Top();
  const glm::vec2 centre{top.x, top.y + 0.5f};
  world.Press(centre);
  world.Frames(1);
  if (!bench::Require(state, world.Nodes() == c_TowerNodes + 1 && BallManager::Instance()->HasCandidates(),
                      fmt::format("the press above the top made {} nodes of {}, and the held node "
                                  "{} link previews",
                                  world.Nodes(), c_TowerNodes + 1,
                                  BallManager::Instance()->HasCandidates() ? "shows" : "shows no"))) {
    return;
  }
  float angle = 0.0f;
  for (auto _ : state) {
    angle += 0.05f;
    world.MoveTo(centre + glm::vec2(std::cos(angle), std::sin(angle)) * 0.6f);
    world.Engine().RunFrame(c_FrameDelta);
  }
  state.counters["nodes"] = world.Nodes();
  // A top far below where it was built means the tower fell during the run.
  state.counters["top_y"] = world.Top().y;
  state.counters["built_top_y"] = top.y;
  state.counters["previews"] = BallManager::Instance()->HasCandidates() ? 1 : 0;
}
// Argument: nodes at the top left live (300: the whole tower).
BENCHMARK(BM_SandboxFrame)->Arg(0)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
