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

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr float c_FrameDelta = 1.0f / 60.0f;
constexpr int c_TowerNodes = 300;
/// The sandbox's base is three nodes wide, 1.6 apart; the tower keeps that width.
constexpr float c_Column = 1.6f;
constexpr float c_Row = 1.4f;
constexpr float c_BaseY = 0.35f;

/// Starts each input frame from the injected pointer, as the app's input stage does with SDL.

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
    m_Physics->ApplyProjectSettings();
    m_Engine.AddStage(m_Input);
    m_Engine.AddStage(*m_Physics);
    app::SetUpGameScene(true);
    platform::SceneManager::LoadScene(GameScenes::c_GameScene);
    Frames(2);
    BuildTower(liveTop);
    Frames(30);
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
};

// A finger holds a node just above the top and circles there: every frame the node moves, its
// links are searched and previewed, physics steps, the node manager tracks, the camera waits.
void BM_SandboxFrame(benchmark::State& state) {
  SandboxWorld world(static_cast<int>(state.range(0)));
  const glm::vec2 top = world.Top();
  const glm::vec2 centre{top.x, top.y + 0.5f};
  world.Press(centre);
  world.Frames(1);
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

BENCHMARK_MAIN();
