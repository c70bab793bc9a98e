/// @file Cost of the crowd in one frame: 50 workers of the shipped templates on a 300-node tower
/// three nodes wide, their frame step and smoothing plus the path service, while they wander
/// and while every one of them asks for a path it cannot get (each asks again every frame, the
/// service runs its two searches over the whole tower). Heap allocations per frame are counted:
/// a crowd asking in a steady state must allocate nothing.
#include "core/config/TemplateAsset.h"
#include "crowd/goals/Goal.h"
#include "crowd/workers/CrowdCharacter.h"
#include "crowd/workers/CrowdLevel.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "structure/StructureTypes.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"
#include "structure/paths/PathNode.h"
#include "structure/paths/Pathfinding.h"

#include "HeapCount.h"
#include "support/BenchChecks.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int c_Nodes = 300;
constexpr int c_Width = 3;
constexpr int c_Workers = 50;
constexpr float c_Dt = 1.0f / 60.0f;
constexpr const char* c_Templates[] = {"Crowd/WorkerTeal", "Crowd/WorkerRose", "Crowd/WorkerOchre", "Crowd/WorkerLilac"};

/// The level manager as the workers read it.
class BenchLevel final : public platform::Component, public CrowdLevel {
 public:
  platform::Signal<int, Goal&>& GoalReachedEvent() override { return m_Goal; }
  bool ConnectedToChief() const override { return false; }
  platform::Signal<int, Goal&> m_Goal;
};

struct Crowd {
  std::unique_ptr<platform::Physics2D> world;
  BallManager* balls = nullptr;
  std::vector<Ball*> nodes;
  Ball* unreachable = nullptr;
  std::vector<CrowdCharacter*> workers;
  Goal* goal = nullptr;
  BenchLevel* level = nullptr;
};

/// A tower of frozen shipped nodes, three wide, rows 1.4 apart; each node joined to its left,
/// lower and lower diagonal neighbours both ways, as placement joins them. Workers stand on the
/// bottom row and are stepped until every one is on the structure.
bool Build(benchmark::State& state, platform::Engine& engine, Crowd& crowd) {
  platform::RegisterPhysicsTypes();
  RegisterStructureTypes();
  crowd.world = std::make_unique<platform::Physics2D>();
  if (!bench::Require(state, crowd.world->ApplyProjectSettings(), "no physics settings under " + bench::AssetsRoot())) {
    return false;
  }
  engine.AddStage(*crowd.world);
  crowd.level = platform::SceneManager::CreateObject("Level")->AddComponent<BenchLevel>();
  const TemplateAsset node = TemplateAsset::Load("Structure/Node");
  if (!bench::Require(state, static_cast<bool>(node), "no node template under " + bench::AssetsRoot())) return false;
  platform::SceneObject* managerObject = platform::SceneManager::CreateObject("BallManager");
  managerObject->SetActive(false);
  crowd.balls = managerObject->AddComponent<BallManager>();
  crowd.balls->m_BallPrefab = node;
  managerObject->SetActive(true);
  for (int i = 0; i <= c_Nodes; ++i) {
    const float row = static_cast<float>(i / c_Width);
    const float x = (static_cast<float>(i % c_Width) - 1.0f) * 1.6f + (i / c_Width % 2 == 0 ? 0.0f : 0.8f);
    const bool spare = i == c_Nodes;  // off the tower: the target no path reaches
    const int index = crowd.balls->CreateBall({spare ? 30.0f : x, spare ? 0.0f : row * 1.4f, 0.0f}, false, false, true);
    Ball* ball = crowd.balls->GetBall(index);
    if (!bench::Require(state, ball != nullptr, "a node was not made")) return false;
    ball->Freeze(true, false);
    ball->EnableCollider(true);
    ball->m_IsLinked = true;
    if (spare) {
      crowd.unreachable = ball;
    } else {
      crowd.nodes.push_back(ball);
    }
  }
  auto join = [&](int a, int b) {
    crowd.nodes[a]->m_PathfindingData->ConnectNode(crowd.nodes[b]->m_PathfindingData);
    crowd.nodes[b]->m_PathfindingData->ConnectNode(crowd.nodes[a]->m_PathfindingData);
  };
  for (int i = 0; i < c_Nodes; ++i) {
    const int column = i % c_Width;
    if (column > 0) join(i, i - 1);
    if (i >= c_Width) join(i, i - c_Width);
    if (i >= c_Width && column > 0) join(i, i - c_Width - 1);
    if (i >= c_Width && column + 1 < c_Width) join(i, i - c_Width + 1);
  }
  platform::SceneObject* goalObject = platform::SceneManager::CreateObject("Goal");
  goalObject->transform().SetPosition({30.0f, 0.0f, 0.0f});
  crowd.goal = goalObject->AddComponent<Goal>();
  for (int i = 0; i < c_Workers; ++i) {
    const TemplateAsset look = TemplateAsset::Load(c_Templates[i % 4]);
    if (!bench::Require(state, static_cast<bool>(look), "no worker template under " + bench::AssetsRoot())) return false;
    const glm::vec3 at = crowd.nodes[static_cast<std::size_t>(i % c_Width)]->transform().position();
    platform::SceneObject* object = platform::Instantiate(*look.m_Object, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    crowd.workers.push_back(object->GetComponent<CrowdCharacter>());
    crowd.workers.back()->m_CharIndex = i;
  }
  for (int frame = 0; frame < 600; ++frame) engine.RunFrame(c_Dt);
  int onStructure = 0;
  for (const CrowdCharacter* worker : crowd.workers) onStructure += worker->WanderDestination() ? 1 : 0;
  return bench::Require(state, onStructure == c_Workers,
                        fmt::format("{} of {} workers stepped onto the tower", onStructure, c_Workers));
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

/// One crowd frame as the engine runs it: every worker's step, the service, every worker's
/// smoothing.
void CrowdFrame(const Crowd& crowd) {
  platform::Time::deltaTime = c_Dt;
  for (CrowdCharacter* worker : crowd.workers) worker->Update();
  if (Pathfinding* service = Pathfinding::Instance()) service->Update();
  for (CrowdCharacter* worker : crowd.workers) worker->LateUpdate();
}

// range(0): 0 wandering, 1 every worker asking for a path it cannot get.
void BM_CrowdFrame(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  platform::Engine::ResetGlobals();
  platform::LayerMask::ResetLayerNames();
  const bool asking = state.range(0) != 0;
  {
    platform::Engine engine;
    engine.SetRenderEnabled(false);
    Crowd crowd;
    if (!Build(state, engine, crowd)) {
      platform::Engine::ResetGlobals();
      return;
    }
    if (asking) {
      crowd.level->m_Goal.Invoke(crowd.unreachable->m_Index, *crowd.goal);
      // Every request answered once, the queue and the buffers at their size.
      for (int frame = 0; frame < 120; ++frame) CrowdFrame(crowd);
    }
    std::uint64_t allocations = 0;
    std::int64_t frames = 0;
    int answered = 0;
    for (auto _ : state) {
      const std::uint64_t before = bench::HeapCount::Allocations();
      const auto start = std::chrono::steady_clock::now();
      CrowdFrame(crowd);
      state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start));
      allocations += bench::HeapCount::Allocations() - before;
      ++frames;
    }
    for (const CrowdCharacter* worker : crowd.workers) {
      answered += worker->Path() != nullptr && worker->Path()->m_Result.has_value() ? 1 : 0;
    }
    state.counters["allocs/frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["pending"] = static_cast<double>(Pathfinding::PendingRequests().size());
    if (asking) {
      bench::Require(state, answered == c_Workers, fmt::format("{} of {} workers had an answer", answered, c_Workers));
      bench::Require(state, Pathfinding::PendingRequests().size() >= c_Workers / 2,
                     "the workers stopped asking: the searches were not timed");
      if (bench::HeapCount::Works()) {
        bench::Require(state, allocations == 0, fmt::format("{} allocations in {} frames of asking", allocations, frames));
      }
    }
    Pathfinding::ClearRequests();
    platform::Engine::ResetGlobals();
    engine.RemoveStage(*crowd.world);
  }
  platform::LayerMask::ResetLayerNames();
}
BENCHMARK(BM_CrowdFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace
