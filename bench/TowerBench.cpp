/// @file Towers built the game's way from the shipped node templates (rigid and the default
/// spring): what a fixed step costs live and with everything below the top 50 frozen, and how
/// many joints the structure holds.
#include "core/config/TemplateAsset.h"
#include "structure/paths/PathNode.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/BoxCollider2D.h"
#include "platform/physics/colliders/EdgeCollider2D.h"
#include "platform/physics/joints/Joint2D.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "structure/StructureTypes.h"
#include "structure/links/FixedJointLink.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"
#include "structure/nodes/BallData.h"
#include "structure/placement/ECheckLinkType.h"

#include "HeapCount.h"
#include "StepSamples.h"
#include "support/BenchChecks.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float c_Dt = 0.02f;
constexpr int c_LiveTop = 50;
constexpr int c_WarmSteps = 10;

// Where the player puts the nodes: a tower three nodes wide, rows offset by half a node, each
// new node dropped at the top, left to right.
constexpr int c_Columns = 3;
constexpr float c_ColumnStep = 1.4f;
constexpr float c_RowStep = 1.2f;
constexpr float c_NodeRadius = 0.35f;  // the shipped node templates' radius

glm::vec3 TowerPosition(int index) {
  const int row = index / c_Columns;
  const int column = index % c_Columns;
  const float shift = (row % 2 == 1) ? 0.5f * c_ColumnStep : 0.0f;
  return {(static_cast<float>(column) - 1.0f) * c_ColumnStep + shift,
          c_NodeRadius + static_cast<float>(row) * c_RowStep, 0.0f};
}

// --- A tower of game nodes -----------------------------------------------------------------------

enum class Kind { RIGID, SPRING };

constexpr const char* c_ManagerTemplate = "Structure/BallManager";

const char* TemplatePath(Kind kind) {
  return kind == Kind::RIGID ? "Structure/NodeRigid" : "Structure/Node";
}

/// A world with a floor, the shipped node manager using the shipped node template of `kind`, a
/// starting shape of one row (not fixed: the tower stands on the floor), then one node after
/// another dropped at the top the way the player's release does it: made, moved to its place
/// (the link search) and validated (links and path edges both ways). Its bodies never sleep:
/// the cost is that of a tower the player is building on (a tower left alone falls asleep and
/// costs little either way).
class GameTower {
 public:
  GameTower(Kind kind, int count) {
    platform::Engine::ResetGlobals();
    platform::RegisterPhysicsTypes();
    RegisterStructureTypes();
    m_World = std::make_unique<platform::Physics2D>();
    m_SettingsApplied = m_World->ApplyProjectSettings();
    platform::SceneObject& floor = *platform::SceneManager::CreateObject("Floor");
    floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<platform::BoxCollider2D>()->SetSize({60.0f, 1.0f});

    const auto manager = platform::Resources::LoadTemplate(c_ManagerTemplate);
    platform::SceneObject* holder = manager ? platform::Instantiate(*manager) : nullptr;
    m_Manager = holder != nullptr ? holder->GetComponent<BallManager>() : nullptr;
    if (m_Manager == nullptr) {
      m_Problem = fmt::format("the node manager '{}' did not load from {}", c_ManagerTemplate,
                              bench::AssetsRoot());
      return;
    }
    const TemplateAsset node = TemplateAsset::Load(TemplatePath(kind));
    if (!node) {
      m_Problem = fmt::format("the node template '{}' did not load from {}", TemplatePath(kind),
                              bench::AssetsRoot());
      return;
    }
    m_Manager->SetBall(node);
    platform::SceneManager::RunStarts();  // the manager's own start-up

    std::vector<BallData> row;
    for (int i = 0; i < std::min(count, c_Columns); ++i) {
      const glm::vec3 at = TowerPosition(i);
      row.emplace_back(at.x, at.y, false);
    }
    m_Manager->CreateShape(row, glm::vec2(0.0f), false, true);
    for (int i = c_Columns; i < count; ++i) {
      const glm::vec3 at = TowerPosition(i);
      const int index = m_Manager->CreateBall(at, false);
      m_Manager->SetBallPosition(index, at, false, ECheckLinkType::NORMAL);
      m_Manager->ValidateBall(index, false, false, ECheckLinkType::NORMAL, false);
    }
    for (int i = 0; i < m_Manager->BallsCount(); ++i) {
      if (Ball* ball = m_Manager->GetBall(i))
        ball->RB()->SetSleepMode(platform::RigidbodySleepMode2D::NEVER_SLEEP);
    }
    platform::SceneManager::RunStarts();
    if (!m_SettingsApplied) {
      m_Problem = fmt::format("the physics settings '{}' did not load from {}",
                              platform::Physics2D::c_ProjectSettings, bench::AssetsRoot());
    } else if (m_Manager->BallsCount() != count) {
      m_Problem = fmt::format("the tower holds {} nodes of the {} placed", m_Manager->BallsCount(), count);
    } else if (MaxDrift() > c_RowStep) {
      m_Problem = fmt::format("a node stands {} units from where it was placed", MaxDrift());
    }
  }
  ~GameTower() {
    // Every object leaves while its world still exists.
    platform::Engine::ResetGlobals();
    m_World.reset();
  }
  GameTower(const GameTower&) = delete;
  GameTower& operator=(const GameTower&) = delete;

  /// What went wrong building it (assets not found, nodes missing); empty when it stands as
  /// planned.
  const std::string& Problem() const { return m_Problem; }

  /// One fixed step of the game: every component's physics step (the links' stress and
  /// breaks), then the world's.
  void Step() {
    platform::SceneManager::RunStarts();
    platform::SceneManager::RunFixedUpdate();
    m_World->FixedStep(c_Dt);
  }

  /// Every node below the top `liveTop` frozen with the node manager's own per-node freeze.
  void FreezeBelowTop(int liveTop) {
    const int count = m_Manager->BallsCount();
    for (int i = 0; i < count - liveTop; ++i) {
      Ball* ball = m_Manager->GetBall(i);
      if (ball == nullptr || ball->IsFrozen()) continue;
      BallManager::FreezeBallAndLinks(*ball);
    }
  }

  /// Joints the structure holds (in Box2D or parked between frozen bodies).
  int JointCount() const {
    int joints = 0;
    for (int i = 0; i < m_Manager->BallsCount(); ++i) {
      if (const Ball* ball = m_Manager->GetBall(i)) {
        for (const platform::Joint2D* joint :
             ball->gameObject().GetComponentsInChildren<platform::Joint2D>(true)) {
          if (joint->IsActive()) ++joints;
        }
      }
    }
    return joints;
  }
  /// Joints the solver works on each step.
  int SolverJointCount() { return m_World->box2d().GetJointCount(); }
  /// Support welds of rigid links.
  int SupportWeldCount() const {
    int welds = 0;
    for (int i = 0; i < m_Manager->BallsCount(); ++i) {
      if (const Ball* ball = m_Manager->GetBall(i)) {
        for (const FixedJointLink* link :
             ball->gameObject().GetComponentsInChildren<FixedJointLink>(true)) {
          for (const auto& weld : link->m_SupportJoints) welds += weld ? 1 : 0;
        }
      }
    }
    return welds;
  }
  /// The farthest any node has moved from where it was placed.
  float MaxDrift() const {
    float drift = 0.0f;
    for (int i = 0; i < m_Manager->BallsCount(); ++i) {
      if (const Ball* ball = m_Manager->GetBall(i)) {
        const glm::vec3 d = ball->transform().position() - TowerPosition(i);
        drift = std::max(drift, std::sqrt(d.x * d.x + d.y * d.y));
      }
    }
    return drift;
  }

 private:
  std::unique_ptr<platform::Physics2D> m_World;
  BallManager* m_Manager = nullptr;
  bool m_SettingsApplied = false;
  std::string m_Problem;
};

// --- Timing --------------------------------------------------------------------------------------

/// Builds the tower (frozen below its top 50 when asked), warms it up, then times fixed steps.
/// Counters: joints (all, and those the solver works on), support welds, the median ms per
/// step, and how far the worst node drifted from where it was placed (a tower the solver blows
/// apart drifts by many units).
void RunTower(benchmark::State& state, Kind kind, bool frozen) {
  platform::Log::SetConsoleEnabled(false);
  const int count = static_cast<int>(state.range(0));
  GameTower tower(kind, count);
  if (!bench::Require(state, tower.Problem().empty(), tower.Problem())) return;
  if (frozen) tower.FreezeBelowTop(c_LiveTop);
  const int joints = tower.JointCount();
  const int welds = tower.SupportWeldCount();
  for (int i = 0; i < c_WarmSteps; ++i) tower.Step();
  const int solverJoints = tower.SolverJointCount();
  if (!bench::Require(state, joints > 0 && solverJoints > 0,
                      fmt::format("the tower of {} nodes holds {} joints, {} of them solved", count,
                                  joints, solverJoints))) {
    return;
  }
  // Few steps per block for the slow rigid towers, more for the quick ones.
  const int block = count >= 200 && kind == Kind::RIGID ? 3 : 25;
  StepSamples steps;
  for (auto _ : state) state.SetIterationTime(steps.Block(tower, block));
  state.counters["nodes"] = count;
  state.counters["joints"] = joints;
  state.counters["solver_joints"] = solverJoints;
  state.counters["support_welds"] = welds;
  state.counters["ms_per_step"] = steps.MedianMs();
  state.counters["max_drift"] = tower.MaxDrift();
}

void BM_RigidTower(benchmark::State& state) {
  RunTower(state, Kind::RIGID, false);
}
void BM_RigidTowerFrozenBelowTop50(benchmark::State& state) {
  RunTower(state, Kind::RIGID, true);
}
void BM_SpringTower(benchmark::State& state) {
  RunTower(state, Kind::SPRING, false);
}
void BM_SpringTowerFrozenBelowTop50(benchmark::State& state) {
  RunTower(state, Kind::SPRING, true);
}

// --- What a step allocates
// -------------------------------------------------------------------------

/// A live tower's steady state: after it has settled into its sway, every step moves the links'
/// capsules (edge colliders following their nodes), and none of that may make a fixture or
/// touch the heap. Counters per step: heap allocations (the whole program: the components,
/// the wrapper, Box2D), fixtures made, and capsules that changed shape (the work measured: a
/// run where the links stand still would prove nothing).
void RunStepAllocations(benchmark::State& state, Kind kind) {
  platform::Log::SetConsoleEnabled(false);
  const int count = static_cast<int>(state.range(0));
  GameTower tower(kind, count);
  if (!bench::Require(state, tower.Problem().empty(), tower.Problem()) ||
      !bench::Require(state, bench::HeapCount::Works(),
                      "heap allocations cannot be counted here")) {
    return;
  }
  for (int i = 0; i < 5 * c_WarmSteps; ++i) tower.Step();
  // Refs: a link that breaks takes its capsule with it, which the checks below report.
  std::vector<platform::Ref<platform::EdgeCollider2D>> capsules;
  for (platform::EdgeCollider2D* capsule : platform::FindObjectsOfType<platform::EdgeCollider2D>())
    capsules.emplace_back(capsule);
  std::vector<platform::Ref<platform::Collider2D>> colliders;
  for (platform::Collider2D* collider : platform::FindObjectsOfType<platform::Collider2D>())
    colliders.emplace_back(collider);
  auto fixturesMade = [&colliders] {
    std::uint64_t made = 0;
    for (const auto& collider : colliders) made += collider ? collider->shapeBuildCount() : 0;
    return made;
  };
  std::vector<std::vector<glm::vec2>> shapes(capsules.size());
  std::uint64_t allocations = 0;
  std::uint64_t fixtures = 0;
  std::uint64_t reshaped = 0;
  std::int64_t steps = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < capsules.size(); ++i) {
      if (capsules[i]) shapes[i] = capsules[i]->points();
    }
    const std::uint64_t fixturesBefore = fixturesMade();
    const std::uint64_t before = bench::HeapCount::Allocations();
    const auto start = std::chrono::steady_clock::now();
    tower.Step();
    const auto end = std::chrono::steady_clock::now();
    allocations += bench::HeapCount::Allocations() - before;
    fixtures += fixturesMade() - fixturesBefore;
    for (std::size_t i = 0; i < capsules.size(); ++i) {
      if (capsules[i]) reshaped += shapes[i] != capsules[i]->points() ? 1 : 0;
    }
    ++steps;
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  const auto broken =
      std::count_if(capsules.begin(), capsules.end(), [](const auto& c) { return !c; });
  const double perStep = 1.0 / static_cast<double>(std::max<std::int64_t>(steps, 1));
  state.counters["capsules"] = static_cast<double>(capsules.size());
  state.counters["reshaped_per_step"] = static_cast<double>(reshaped) * perStep;
  state.counters["allocs_per_step"] = static_cast<double>(allocations) * perStep;
  state.counters["fixtures_per_step"] = static_cast<double>(fixtures) * perStep;
  bench::Require(state, broken == 0,
                 fmt::format("{} of {} links broke: the tower was not in a steady state", broken,
                             capsules.size())) &&
      bench::Require(
          state,
          !capsules.empty() && reshaped >= static_cast<std::uint64_t>(steps) * capsules.size() / 2,
          fmt::format("{} capsules changed shape {} times in {} steps: the links barely moved",
                      capsules.size(), reshaped, steps)) &&
      bench::Require(state, fixtures == 0,
                     fmt::format("{} fixtures were made in {} steps", fixtures, steps)) &&
      bench::Require(state, allocations == 0,
                     fmt::format("{} heap allocations in {} steps", allocations, steps));
}

void BM_SpringTowerStepAllocations(benchmark::State& state) {
  RunStepAllocations(state, Kind::SPRING);
}
void BM_RigidTowerStepAllocations(benchmark::State& state) {
  RunStepAllocations(state, Kind::RIGID);
}
BENCHMARK(BM_SpringTowerStepAllocations)->Arg(36)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_RigidTowerStepAllocations)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

#define TOWER_SIZES(bench)            \
  BENCHMARK(bench)                    \
      ->Arg(50)                       \
      ->Arg(100)                      \
      ->Arg(200)                      \
      ->Arg(400)                      \
      ->UseManualTime()               \
      ->Unit(benchmark::kMillisecond) \
      ->Iterations(4)

TOWER_SIZES(BM_RigidTower);
TOWER_SIZES(BM_RigidTowerFrozenBelowTop50);
TOWER_SIZES(BM_SpringTower);
TOWER_SIZES(BM_SpringTowerFrozenBelowTop50);

}  // namespace
