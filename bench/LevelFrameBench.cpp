/// @file One whole frame of a generated level without drawing: input with a node held at the
/// tower's top (the link search and previews), physics, the links, the workers, the goal, the
/// level manager and the camera, with a 300-node tower of the default spring node all live and
/// 50 workers made by the level manager.
#include "GameSceneSetup.h"
#include "core/GameBootstrap.h"
#include "core/phases/FSMManager.h"
#include "core/startup/GameScenes.h"
#include "crowd/workers/CrowdCharacter.h"
#include "level/lifecycle/LevelManager.h"
#include "level/progression/ProgressionManager.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/persist/DataPaths.h"
#include "platform/persist/Prefs.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "structure/StructureTypes.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"
#include "structure/nodes/BallData.h"
#include "structure/placement/ECheckLinkType.h"
#include "support/InjectedInputStage.h"

#include "support/BenchChecks.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr float c_FrameDelta = 1.0f / 60.0f;
constexpr int c_TowerNodes = 300;
constexpr int c_Workers = 50;
/// Frames between the tower's building and the timing, and frames timed: a spring tower this tall
/// sinks under its weight over seconds (all its nodes awake, working the solver), so the frame
/// measured is that of the tower the player is building on, in its first seconds.
constexpr int c_WarmFrames = 30;
constexpr int c_TimedFrames = 150;
/// Frames the load may take to reach the main menu.
constexpr int c_LoadFrames = 600;
/// A level tall enough for the tower under its goal (Ridge: 110 units).
constexpr int c_LevelIndex = 20;
/// The tower: five nodes wide, rows offset by half a node, 300 live nodes over a fixed row.
constexpr int c_Columns = 5;
constexpr float c_Column = 1.6f;
constexpr float c_Row = 1.4f;
constexpr float c_NodeRadius = 0.35f;
/// How far to the side of the level's pieces the tower stands, and how high it may reach.
constexpr float c_Height = (c_TowerNodes / c_Columns + 2) * c_Row;

/// The game scene of the shipped game in a headless engine, its first level loaded by the
/// progression and played: a tower built the game's way, the workers made by the level manager.
class LevelWorld {
 public:
  LevelWorld() {
    platform::Log::SetConsoleEnabled(false);
    platform::Engine::ResetGlobals();
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / "linkspire-level-bench";
    std::filesystem::remove_all(data);  // a new player's first level every run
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
    app::SetUpGameScene(false);
    WireLocalServices(data);
    platform::SceneManager::LoadScene(GameScenes::c_GameScene);
    // As a player waits for the play button: the level loaded, the main menu up.
    for (int i = 0; i < c_LoadFrames && !MenuReady(); ++i) Frames(1);
    if (!MenuReady()) return;
    ProgressionManager::Instance()->LoadLevel(c_LevelIndex);
    for (int i = 0; i < c_LoadFrames &&
                    !(MenuReady() && LevelManager::Instance()->m_LevelIndex == c_LevelIndex);
         ++i)
      Frames(1);
    if (!MenuReady()) return;
    FSMManager::Instance()->ChangePhase(GamePhase::GAME);
    Frames(2);
    if (Phase() != GamePhase::GAME) return;
    LevelManager& level = *LevelManager::Instance();
    // A live tower of 300 nodes: checkpoints would freeze it below them as it passes them.
    level.m_UseCheckpoints = false;
    level.m_LoseWhenOffscreen = false;
    level.AddExtraNodes(2 * c_TowerNodes);
    if (!BuildTower()) return;
    m_LevelWorkers = Workers();  // the level's own, made at its load
    level.SpawnPeopleGroup(m_WorkersAt, c_Workers, false);
    Frames(c_WarmFrames);
    for (const auto& worker : level.m_People) {
      if (const CrowdCharacter* character = worker.Get())
        m_WorkerStarts.push_back(character->transform().position());
    }
  }

  ~LevelWorld() {
    GameScenes::ResetSceneParts();
    platform::Engine::ResetGlobals();
    m_Engine.RemoveStage(*m_Physics);
    m_Engine.RemoveStage(m_Input);
    platform::Input::Reset();
    platform::Prefs::Reset();
  }
  LevelWorld(const LevelWorld&) = delete;
  LevelWorld& operator=(const LevelWorld&) = delete;

  /// What is missing for the frame the benchmark claims to time; empty when the level is in
  /// play with its tower standing and its workers made.
  std::string Problem() const {
    if (!m_SettingsApplied) {
      return fmt::format("the physics settings '{}' did not load from {}",
                         platform::Physics2D::c_ProjectSettings, bench::AssetsRoot());
    }
    if (LevelManager::Instance() == nullptr || BallManager::Instance() == nullptr) {
      return fmt::format("the game scene has no level or node manager (assets from {})",
                         bench::AssetsRoot());
    }
    if (LevelManager::Instance()->GetCurrentLevel() == nullptr) {
      return fmt::format("no level was loaded (assets from {})", bench::AssetsRoot());
    }
    if (Phase() != GamePhase::GAME) {
      return fmt::format("the level is in phase {}, not in play", static_cast<int>(Phase()));
    }
    if (!m_TowerProblem.empty()) return m_TowerProblem;
    // A level element may take a node or two (a pick-up, a hazard): that is the level played.
    if (PlacedNodes() < c_TowerNodes - c_TowerNodes / 50) {
      return fmt::format("{} of the {} nodes built are in the structure", PlacedNodes(),
                         c_TowerNodes);
    }
    if (FrozenNodes() > 0) return fmt::format("{} of the tower's nodes are frozen", FrozenNodes());
    if (AwakeNodes() < PlacedNodes()) {
      return fmt::format("{} of the tower's {} nodes are asleep", PlacedNodes() - AwakeNodes(),
                         PlacedNodes());
    }
    // It sinks by a few rows in the frames measured; one that fell is tens of units lower.
    if (Top().y < m_BuiltTop - 0.25f * c_Height) {
      return fmt::format("the tower's top is at {:.2f}, built to {:.2f}", Top().y, m_BuiltTop);
    }
    if (Workers() != m_LevelWorkers + c_Workers) {
      return fmt::format("the level has {} workers: its own {} and {} of the {} asked for",
                         Workers(), m_LevelWorkers, Workers() - m_LevelWorkers, c_Workers);
    }
    return {};
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) m_Engine.RunFrame(c_FrameDelta);
  }
  void Press(glm::vec2 at) { Pointer(platform::PointerAction::PRESS, at); }
  void MoveTo(glm::vec2 at) { Pointer(platform::PointerAction::MOVE, at); }

  static bool MenuReady() {
    const LevelManager* level = LevelManager::Instance();
    return Phase() == GamePhase::MAIN_MENU && level != nullptr && level->m_CurrentLevel &&
           !level->IsLoading();
  }
  static GamePhase Phase() {
    const FSMManager* fsm = FSMManager::Instance();
    return fsm != nullptr ? fsm->currentPhase() : GamePhase::NONE;
  }
  glm::vec2 Top() const {
    const Ball* top = m_TopNode.Get();
    const glm::vec3 p = top != nullptr ? top->transform().position() : glm::vec3(0.0f);
    return {p.x, p.y};
  }
  float BuiltTop() const { return m_BuiltTop; }
  int Nodes() const { return BallManager::Instance()->BallsCount(); }
  /// The tower's nodes still in the structure (linked or frozen in place).
  int PlacedNodes() const {
    return static_cast<int>(
        std::count_if(m_Tower.begin(), m_Tower.end(), [](const platform::Ref<Ball>& node) {
          return node.Get() != nullptr && (node.Get()->m_IsLinked || node.Get()->IsFrozen());
        }));
  }
  int AwakeNodes() const {
    return static_cast<int>(
        std::count_if(m_Tower.begin(), m_Tower.end(), [](const platform::Ref<Ball>& node) {
          return node.Get() != nullptr && node.Get()->RB() != nullptr &&
                 node.Get()->RB()->IsAwake();
        }));
  }
  int FrozenNodes() const {
    return static_cast<int>(
        std::count_if(m_Tower.begin(), m_Tower.end(), [](const platform::Ref<Ball>& node) {
          return node.Get() != nullptr && node.Get()->IsFrozen();
        }));
  }
  int Workers() const {
    const LevelManager* level = LevelManager::Instance();
    if (level == nullptr) return 0;
    return static_cast<int>(
        std::count_if(level->m_People.begin(), level->m_People.end(),
                      [](const auto& worker) { return worker.Get() != nullptr; }));
  }
  /// Workers more than a node's width from where they stood when the timing began.
  int WalkedWorkers() const {
    const LevelManager* level = LevelManager::Instance();
    int walked = 0;
    for (std::size_t i = 0;
         level != nullptr && i < level->m_People.size() && i < m_WorkerStarts.size(); ++i) {
      const CrowdCharacter* worker = level->m_People[i].Get();
      if (worker == nullptr) continue;
      const glm::vec3 d = worker->transform().position() - m_WorkerStarts[i];
      walked += std::sqrt(d.x * d.x + d.y * d.y) > 2.0f * c_NodeRadius ? 1 : 0;
    }
    return walked;
  }
  platform::Engine& Engine() { return m_Engine; }

 private:
  void Pointer(platform::PointerAction action, glm::vec2 at) {
    const glm::vec3 screen = platform::Camera::main()->WorldToScreenPoint({at.x, at.y, 0.0f});
    platform::Input::System().InjectPointer(0, action, {screen.x, screen.y});
  }

  /// A column's x from the tower's middle.
  static float ColumnX(int column) {
    return (static_cast<float>(column) - 0.5f * static_cast<float>(c_Columns - 1)) * c_Column;
  }

  /// The ground under `x`: the first thing a ray from high above meets, or nothing.
  std::optional<float> GroundAt(float x, float above) const {
    const platform::RaycastHit2D hit =
        m_Physics->Raycast({x, above}, {0.0f, -1.0f}, 4.0f * above + 1000.0f);
    if (!hit) return std::nullopt;
    return hit.point.y;
  }

  /// Builds the tower beside the level's pieces: the first place out from the level's middle
  /// where the three columns stand on ground within a row of each other with nothing above
  /// them as high as the tower goes. Row by row, each node searches and links as a released one
  /// does.
  bool BuildTower() {
    BallManager& balls = *BallManager::Instance();
    const Ball* start = balls.HighestBall();
    const float startY = start != nullptr ? start->transform().position().y : 0.0f;
    const float above = startY + c_Height + 200.0f;
    std::optional<float> base;
    float baseX = 0.0f;
    for (float offset = 8.0f; offset <= 40.0f && !base; offset += 2.0f) {
      for (const float side : {-1.0f, 1.0f}) {
        const float x = side * offset;
        float low = above;
        float high = -above;
        bool found = true;
        for (int column = 0; column < c_Columns; ++column) {
          const std::optional<float> ground = GroundAt(x + ColumnX(column), above);
          if (!ground) {
            found = false;
            break;
          }
          low = std::min(low, *ground);
          high = std::max(high, *ground);
        }
        // Ground near the start's height: a piece of the level over a column is met far higher.
        if (found && high - low < 2.0f * c_Row && high < startY + 6.0f) {
          base = high;
          baseX = x;
          break;
        }
      }
    }
    if (!base) {
      m_TowerProblem = fmt::format(
          "no flat ground clear of the level's pieces beside it for a tower {:.0f} high", c_Height);
      return false;
    }
    const int rows = c_TowerNodes / c_Columns + 1;  // the anchors, then the live rows
    const auto place = [&](int row, int column) {
      const float shift = (row % 2 == 1) ? 0.5f * c_Column : 0.0f;
      return glm::vec3{baseX + ColumnX(column) + shift,
                       *base + c_NodeRadius + 0.05f + static_cast<float>(row) * c_Row, 0.0f};
    };
    // Its first row is a shape of its own, fixed to the ground as a starting structure's base
    // is (free, a tower this tall topples off the slope within seconds): the rest links onto it.
    std::vector<BallData> anchors;
    for (int column = 0; column < c_Columns; ++column) {
      const glm::vec3 at = place(0, column);
      anchors.emplace_back(at.x, at.y, true);
    }
    balls.CreateShape(anchors, glm::vec2(0.0f), false, true);
    for (int row = 1; row < rows; ++row) {
      for (int column = 0; column < c_Columns; ++column) {
        const glm::vec3 at = place(row, column);
        const int index = balls.CreateBall(at, false);
        balls.SetBallPosition(index, at, false, ECheckLinkType::NORMAL);
        balls.ValidateBall(index, false, false, ECheckLinkType::NORMAL, false);
        m_Tower.emplace_back(balls.GetBall(index));
        if (row == rows - 1 && column == c_Columns / 2)
          m_TopNode = platform::Ref<Ball>(balls.GetBall(index));
      }
    }
    m_BuiltTop = *base + c_NodeRadius + static_cast<float>(rows - 1) * c_Row;
    m_WorkersAt = {baseX, *base + 1.0f};
    return true;
  }

  platform::Engine m_Engine;
  platform::testing::InjectedInputStage m_Input;
  std::unique_ptr<platform::Physics2D> m_Physics;
  bool m_SettingsApplied = false;
  std::string m_TowerProblem;
  std::vector<platform::Ref<Ball>> m_Tower;
  platform::Ref<Ball> m_TopNode;
  float m_BuiltTop = 0.0f;
  glm::vec2 m_WorkersAt{0.0f};
  int m_LevelWorkers = 0;
  std::vector<glm::vec3> m_WorkerStarts;
};

// A finger holds a node just above the tower's top and circles there, as in the sandbox's
// frame: every frame the node moves and its links are searched and previewed; physics steps
// the whole live tower; the level manager follows the height; the camera follows the structure.
void BM_LevelFrame(benchmark::State& state) {
  LevelWorld world;
  const std::string problem = world.Problem();
  if (!bench::Require(state, problem.empty(), problem)) return;
  const glm::vec2 top = world.Top();
  const glm::vec2 centre{top.x, top.y + 0.5f};
  const int before = world.Nodes();
  world.Press(centre);
  world.Frames(1);
  if (!bench::Require(
          state, world.Nodes() == before + 1 && BallManager::Instance()->HasCandidates(),
          fmt::format(
              "the press above the top made {} nodes of {}, and the held node {} link previews",
              world.Nodes(), before + 1,
              BallManager::Instance()->HasCandidates() ? "shows" : "shows no"))) {
    return;
  }
  std::vector<double> frames;
  float angle = 0.0f;
  for (auto _ : state) {
    angle += 0.05f;
    world.MoveTo(centre + glm::vec2(std::cos(angle), std::sin(angle)) * 0.6f);
    const auto start = std::chrono::steady_clock::now();
    world.Engine().RunFrame(c_FrameDelta);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames.push_back(seconds);
    state.SetIterationTime(seconds);
  }
  std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2),
                   frames.end());
  state.counters["median_ms"] = frames.empty() ? 0.0 : 1000.0 * frames[frames.size() / 2];
  state.counters["nodes"] = world.PlacedNodes();
  state.counters["frozen"] = world.FrozenNodes();
  state.counters["workers"] = world.Workers();
  state.counters["workers_walked"] = world.WalkedWorkers();
  state.counters["top_y"] = world.Top().y;
  state.counters["camera_y"] = platform::Camera::main() != nullptr
                                   ? platform::Camera::main()->transform().position().y
                                   : 0.0f;
  state.counters["built_top_y"] = world.BuiltTop();
  // The frame measured is the level in play with its tower: one that ended, froze or fell
  // during the run measured something else.
  const std::string after = world.Problem();
  bench::Require(state, after.empty(), "after the run: " + after);
}
BENCHMARK(BM_LevelFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(c_TimedFrames);

}  // namespace
