/// @file Cost of placing a node through the node manager over towers of 100 to 5000 nodes: one
/// SetBallPosition (a frame of dragging) and one ValidateBall (a release, with a full position
/// history), with the live link search and with the step-by-step sector scan in its place.
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/BoxCollider2D.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/LinkSearchReference.h"
#include "structure/StructureTypes.h"
#include "structure/links/Link.h"
#include "structure/links/LinkPreview.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

#include "support/BenchChecks.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <glm/vec3.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using platform::Random;

constexpr int c_Columns = 5;
constexpr float c_Spacing = 1.5f;  // between nodes of a row
constexpr float c_RowHeight = 1.3f;
constexpr int c_TerrainLayer = 8;  // what blocks links
constexpr int c_NodeLayer = 9;
constexpr int c_HistorySize = 9;  // positions a released node remembers
constexpr int c_FlushEvery = 64;  // releases between frames that clear their leftovers

/// A node template like the shipped one where the search is concerned: a weightless body, a
/// circle, a plain link and a preview line.
std::shared_ptr<platform::SceneObject> NodeTemplate() {
  auto link = platform::SceneObject::CreateTemplate("Link");
  Link* linkComponent = link->AddComponent<Link>();
  linkComponent->m_LineRenderer = link->AddComponent<platform::LineRenderer>();
  auto preview = platform::SceneObject::CreateTemplate("Preview");
  LinkPreview* previewComponent = preview->AddComponent<LinkPreview>();
  previewComponent->m_LineRenderer = preview->AddComponent<platform::LineRenderer>();

  auto node = platform::SceneObject::CreateTemplate("Node");
  node->SetLayer(c_NodeLayer);
  node->AddComponent<platform::RigidBody2D>()->SetGravityScale(0.0f);
  node->AddComponent<platform::CircleCollider2D>()->SetRadius(0.25f);
  Ball* ball = node->AddComponent<Ball>();
  ball->m_LinkPrefab = TemplateAsset(link);
  ball->m_LinkPreviewPrefab = TemplateAsset(preview);
  return node;
}

/// An engine with a physics world, ground and a node manager over a tower of `count` placed
/// nodes: rows of 5 about 1.5 units apart, a little out of line, a few slots emptied by
/// cancelled nodes.
class TowerScene {
 public:
  explicit TowerScene(int count, bool reference) {
    platform::Log::SetConsoleEnabled(false);
    platform::Engine::ResetGlobals();
    platform::LayerMask::ResetLayerNames();
    RegisterStructureTypes();
    m_Engine.SetRenderEnabled(false);
    m_Engine.AddStage(m_World);
    m_Template = NodeTemplate();

    platform::SceneObject* ground = platform::SceneManager::CreateObject("Ground");
    ground->SetLayer(c_TerrainLayer);
    ground->transform().SetPosition({0.0f, -1.0f, 0.0f});
    ground->AddComponent<platform::BoxCollider2D>()->SetSize({40.0f, 1.0f});

    platform::SceneObject* object = platform::SceneManager::CreateObject("BallManager");
    object->SetActive(false);
    m_Manager = object->AddComponent<BallManager>();
    m_Manager->m_BallPrefab = TemplateAsset(m_Template);
    m_Manager->m_LinkCollisionMask = platform::LayerMask::Of(c_TerrainLayer);
    object->SetActive(true);
    if (reference) m_Manager->SetCandidateSearch(structuretest::ReferenceLinkSearch);

    Random::InitState(count);
    for (int i = 0; i < count; ++i) {
      const float x = static_cast<float>(i % c_Columns) * c_Spacing + Random::Range(-0.25f, 0.25f);
      const float y = static_cast<float>(i / c_Columns) * c_RowHeight + Random::Range(-0.2f, 0.2f);
      const int index = m_Manager->CreateBall({x, y, 0.0f}, false);
      Ball* ball = m_Manager->GetBall(index);
      ball->EnableCollider(true);
      ball->m_IsLinked = true;
      m_Top = std::max(m_Top, y);
    }
    for (int i = 0; i < count; ++i) {
      if (Random::value() < 0.02f) m_Manager->CancelBall(i, false);
    }
    m_Engine.RunFrame(0.02f);
  }

  ~TowerScene() {
    platform::Engine::ResetGlobals();
    m_Engine.RemoveStage(m_World);
  }

  /// Where the player drags: over the top of the tower, from a little inside it to above it.
  glm::vec3 DragPosition() const {
    return {Random::Range(-1.0f, c_Spacing * c_Columns), m_Top + Random::Range(-1.0f, 2.0f), 0.0f};
  }

  void RunFrame() { m_Engine.RunFrame(0.02f); }

  /// Placed nodes still in the tower (a few slots are emptied on purpose).
  int PlacedCount() const {
    int placed = 0;
    for (int i = 0; i < m_Manager->BallsCount(); ++i) placed += m_Manager->GetBall(i) != nullptr ? 1 : 0;
    return placed;
  }

  /// Fails unless most of the `count` nodes asked for stand in the tower.
  bool RequireBuilt(benchmark::State& state, int count) const {
    const int placed = PlacedCount();
    return bench::Require(state, placed >= count * 9 / 10,
                          fmt::format("the tower holds {} nodes of the {} placed", placed, count));
  }

  platform::Engine m_Engine;
  platform::Physics2D m_World;
  std::shared_ptr<platform::SceneObject> m_Template;
  BallManager* m_Manager = nullptr;
  float m_Top = 0.0f;
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

/// One frame of dragging: the node moves, searches and shows its previews.
void BM_SetBallPosition(benchmark::State& state) {
  TowerScene scene(static_cast<int>(state.range(0)), state.range(1) != 0);
  if (!scene.RequireBuilt(state, static_cast<int>(state.range(0)))) return;
  BallManager& manager = *scene.m_Manager;
  const int dragged = manager.CreateBall(scene.DragPosition(), true);
  std::vector<glm::vec3> positions;
  for (int i = 0; i < 64; ++i) positions.push_back(scene.DragPosition());
  std::size_t next = 0;
  std::size_t candidates = 0;
  for (auto _ : state) {
    manager.SetBallPosition(dragged, positions[next], true, ECheckLinkType::NORMAL);
    next = (next + 1) % positions.size();
    candidates += manager.m_LinkBuffer->size();
  }
  state.counters["candidates"] =
      benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kAvgIterations);
  bench::Require(state, candidates > 0, "the dragged node found no candidate link anywhere over the tower");
}

/// One release: the search from the current position and 9 history positions, then the links
/// and path edges both ways. The node is cancelled afterwards (not timed), and the links it
/// left on its neighbours are cleared by a frame now and then, so the tower stays the same.
void BM_ValidateBall(benchmark::State& state) {
  TowerScene scene(static_cast<int>(state.range(0)), state.range(1) != 0);
  if (!scene.RequireBuilt(state, static_cast<int>(state.range(0)))) return;
  BallManager& manager = *scene.m_Manager;
  int releases = 0;
  std::size_t links = 0;
  for (auto _ : state) {
    const glm::vec3 at = scene.DragPosition();
    const int dragged = manager.CreateBall(at, true);
    Ball* ball = manager.GetBall(dragged);
    manager.SetBallPosition(dragged, at, true, ECheckLinkType::NORMAL);
    ball->m_PositionHistory.clear();
    for (int i = 0; i < c_HistorySize; ++i) {
      ball->m_PositionHistory.push_back(
          at + glm::vec3(Random::Range(-0.9f, 0.9f), Random::Range(-0.9f, 0.9f), 0.0f));
    }
    const Clock::time_point start = Clock::now();
    manager.ValidateBall(dragged, true, false, ECheckLinkType::NORMAL, false);
    const Clock::time_point end = Clock::now();
    state.SetIterationTime(Seconds(start, end));
    links += ball->m_Links.size();
    manager.CancelBall(dragged, false);
    if (++releases % c_FlushEvery == 0) scene.RunFrame();
  }
  state.counters["links"] =
      benchmark::Counter(static_cast<double>(links), benchmark::Counter::kAvgIterations);
  bench::Require(state, links > 0, "no released node made a link");
}

// Second argument: 0 the live search, 1 the step-by-step sector scan in its place.
BENCHMARK(BM_SetBallPosition)
    ->ArgsProduct({{100, 1000, 5000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValidateBall)
    ->ArgsProduct({{100, 1000, 5000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
