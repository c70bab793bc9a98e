/// @file What the level elements cost a frame beside a tall tower: a 300-node spring tower
/// frozen below its top 50, standing in wind and in water, 20 lethal effects travelling along
/// its frozen part, 50 workers they check, and 10 moving parts (sliding platforms and turning
/// arms). Timed: the elements' own hooks of one frame (the wind's and the water's physics step
/// with their queries and pushes, the moving parts' runs and moves, the spread's travel and its
/// worker checks); the world's step runs between frames, untimed.
#include "core/config/TemplateAsset.h"
#include "core/phases/FSMManager.h"
#include "core/phases/IdleInputManager.h"
#include "crowd/workers/CrowdCharacter.h"
#include "elements/ElementsTypes.h"
#include "elements/hazards/LethalObstacle.h"
#include "elements/hazards/Water.h"
#include "elements/hazards/WindArea.h"
#include "elements/mechanisms/RotatingMecanism.h"
#include "elements/mechanisms/TranslatingMecanism.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/BoxCollider2D.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "structure/StructureTypes.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"
#include "structure/nodes/BallData.h"
#include "structure/paths/PathNode.h"
#include "structure/placement/ECheckLinkType.h"

#include "support/BenchChecks.h"

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// Serves both as the delta time given to the elements' hooks and as the length of the world step
// that follows them, so the two advance by the same 20 ms.
constexpr float c_Dt = 0.02f;
constexpr int c_Nodes = 300;
// The live nodes are the last 50 by index: nodes 0 to 249 are frozen once the tower stands, and
// 250 to 299, from row 83 up, stay free.
constexpr int c_LiveTop = 50;
constexpr int c_Effects = 20;
constexpr int c_Workers = 50;
constexpr int c_MovingParts = 10;
/// The frame budget the elements must stay within here.
constexpr double c_TargetMs = 0.2;
/// Frames between restarts of the effects: they cross a link in 0.3 s (18 frames) and then wait.
constexpr int c_EffectRestart = 18;

constexpr int c_Columns = 3;
constexpr float c_ColumnStep = 1.4f;
constexpr float c_RowStep = 1.2f;
constexpr float c_NodeRadius = 0.35f;

// Nodes fill rows from left to right and from the ground up, odd rows shifted by half a column.
// Node 4 is row 1, column 1, so x = 0 + 0.7 and y = 0.35 + 1.2 = 1.55. Node 299 is row 99, column
// 2, at (2.1, 119.15), and its height is the top from which the elements are placed.
glm::vec3 TowerPosition(int index) {
  const int row = index / c_Columns;
  const int column = index % c_Columns;
  const float shift = (row % 2 == 1) ? 0.5f * c_ColumnStep : 0.0f;
  return {(static_cast<float>(column) - 1.0f) * c_ColumnStep + shift,
          c_NodeRadius + static_cast<float>(row) * c_RowStep, 0.0f};
}

/// The tower, its elements and the phase machine in GAME (the water rises only in play).
class ElementsScene {
 public:
  // The tower comes first because the wind, water and moving parts are placed from its top and the
  // effects run along its links. A step that fails leaves m_Problem set and the later pointers
  // null, so Frame() and the counting methods may be called only once Problem() has been found
  // empty.
  ElementsScene() {
    platform::Engine::ResetGlobals();
    platform::RegisterPhysicsTypes();
    RegisterStructureTypes();
    RegisterElementsTypes();
    m_World = std::make_unique<platform::Physics2D>();
    if (!m_World->ApplyProjectSettings()) {
      m_Problem = fmt::format("the physics settings did not load from {}", bench::AssetsRoot());
      return;
    }
    platform::SceneObject& floor = *platform::SceneManager::CreateObject("Floor");
    // The box is 1 high and centred at -0.5, so its upper face is at y = 0 and the bottom row,
    // centred one radius up, rests on it. It reaches x = 30, which leaves ground under the last
    // worker at 22.7.
    floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<platform::BoxCollider2D>()->SetSize({60.0f, 1.0f});
    if (!BuildTower() || !MakePhases()) return;
    const float top = TowerPosition(c_Nodes - 1).y;
    MakeWind(top);
    MakeWater(top);
    MakeMovingParts(top);
    MakeWorkers();
    m_Obstacle = platform::SceneManager::CreateObject("Spikes")->AddComponent<LethalObstacle>();
    platform::SceneManager::RunStarts();
    platform::Time::deltaTime = c_Dt;
    // The first of these frames starts the effects, since m_Frame is still 0, and the five
    // together give the water and the moving parts something to show. Check() would find no
    // effects without them.
    for (int i = 0; i < 5; ++i) Frame();
    Check();
  }
  ~ElementsScene() {
    // The globals are reset while the physics world still exists; the world is released after
    // that, explicitly, rather than with the other members.
    platform::Engine::ResetGlobals();
    m_World.reset();
  }
  ElementsScene(const ElementsScene&) = delete;
  ElementsScene& operator=(const ElementsScene&) = delete;

  const std::string& Problem() const { return m_Problem; }

  /// One frame's element work, timed; returns seconds.
  double Frame() {
    platform::Time::deltaTime = c_Dt;
    // The counter is read before it is incremented, so restarts fall on frames 0, 18, 36 and so
    // on, counting the constructor's five. The restart stays ahead of the clock's start, which
    // keeps its cost out of the result.
    if (m_Frame++ % c_EffectRestart == 0) RestartEffects();
    const auto start = std::chrono::steady_clock::now();
    m_Wind->FixedUpdate();
    m_Water->FixedUpdate();
    for (TweeningMecanism* part : m_Parts) part->FixedUpdate();
    m_Obstacle->Update();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Stepped after the clock has been read, so the solver's work on the live nodes is not
    // counted. The bodies it moves are what the next frame's wind and water queries meet.
    m_World->FixedStep(c_Dt);
    return seconds;
  }

  int Effects() const { return static_cast<int>(m_Obstacle->SpreadEffects().size()); }
  int LiveWorkers() const {
    int live = 0;
    for (const platform::Ref<CrowdCharacter>& worker : m_People) live += worker && !worker->IsDead() ? 1 : 0;
    return live;
  }
  int WaterBodies() const { return m_Water->m_CollisionCount; }
  // Sums each part's straight distance from its starting point, not the length of its path: a part
  // that has swung back to its start adds nothing. Check() therefore asks for a total above zero
  // soon after the start, when the parts have just set off.
  float PartsTravel() const {
    float travel = 0.0f;
    for (std::size_t i = 0; i < m_Parts.size(); ++i) {
      const glm::vec2 now(m_Parts[i]->transform().position());
      travel += glm::length(now - m_PartStarts[i]);
    }
    return travel;
  }

 private:
  bool BuildTower() {
    const auto manager = platform::Resources::LoadTemplate("Structure/BallManager");
    platform::SceneObject* holder = manager ? platform::Instantiate(*manager) : nullptr;
    m_Manager = holder != nullptr ? holder->GetComponent<BallManager>() : nullptr;
    const TemplateAsset node = TemplateAsset::Load("Structure/Node");
    if (m_Manager == nullptr || !node) {
      m_Problem = fmt::format("the node manager or node template did not load from {}", bench::AssetsRoot());
      return false;
    }
    m_Manager->SetBall(node);
    platform::SceneManager::RunStarts();
    std::vector<BallData> row;
    // The bottom row is made as one shape, so the nodes placed singly afterwards have something
    // beneath them to link to.
    for (int i = 0; i < c_Columns; ++i) row.emplace_back(TowerPosition(i).x, TowerPosition(i).y, false);
    m_Manager->CreateShape(row, glm::vec2(0.0f), false, true);
    // Indices rise with height, so the row below is complete before a node is placed. Each node is
    // created, positioned with a link check and then validated, in that order, using the index
    // CreateBall returned.
    for (int i = c_Columns; i < c_Nodes; ++i) {
      const glm::vec3 at = TowerPosition(i);
      const int index = m_Manager->CreateBall(at, false);
      m_Manager->SetBallPosition(index, at, false, ECheckLinkType::NORMAL);
      m_Manager->ValidateBall(index, false, false, ECheckLinkType::NORMAL, false);
    }
    // Freezing waits until the whole tower is linked. It goes by index, so it relies on the nodes
    // being numbered in the order they were placed.
    for (int i = 0; i < c_Nodes - c_LiveTop; ++i) {
      if (Ball* ball = m_Manager->GetBall(i)) BallManager::FreezeBallAndLinks(*ball);
    }
    for (int i = 0; i < m_Manager->BallsCount(); ++i) {
      // Keeps a settled tower from falling asleep during the run, so the bodies the elements act
      // on stay awake from the first frame to the last.
      if (Ball* ball = m_Manager->GetBall(i)) ball->RB()->SetSleepMode(platform::RigidbodySleepMode2D::NEVER_SLEEP);
    }
    if (m_Manager->BallsCount() != c_Nodes) {
      m_Problem = fmt::format("the tower holds {} nodes of the {} placed", m_Manager->BallsCount(), c_Nodes);
      return false;
    }
    return true;
  }

  bool MakePhases() {
    // Built once per process and never freed: later scenes reuse the same template, and no
    // destructor runs for it at exit.
    static const auto* s_Input = new std::shared_ptr<platform::SceneObject>([] {
      std::shared_ptr<platform::SceneObject> root = platform::SceneObject::CreateTemplate("Input");
      root->AddComponent<IdleInputManager>();
      return root;
    }());
    platform::SceneObject& object = *platform::SceneManager::CreateObject("FSMManager");
    // The object stays inactive until its input template is assigned, so the component is not
    // activated with that field empty. The wind, the water and the moving parts are set up the
    // same way.
    object.SetActive(false);
    m_Fsm = object.AddComponent<FSMManager>();
    m_Fsm->m_DefaultInputManager = TemplateAsset(*s_Input);
    object.SetActive(true);
    platform::SceneManager::RunStarts();
    m_Fsm->ChangePhase(GamePhase::GAME);
    if (m_Fsm->currentPhase() != GamePhase::GAME) {
      m_Problem = "the phase machine did not enter GAME";
      return false;
    }
    return true;
  }

  void MakeWind(float top) {
    platform::SceneObject* object = platform::SceneManager::CreateObject("Wind");
    object->SetActive(false);
    object->transform().SetPosition({0.0f, top - 6.0f, 0.0f});
    m_Wind = object->AddComponent<WindArea>();
    m_Wind->m_AreaOfEffect = {8.0f, 14.0f};
    m_Wind->m_WindForce = {3.0f, 0.0f};
    m_Wind->m_UsePatterns = true;
    m_Wind->m_DelaiBetweenPatterns = 0.5f;
    // The strength curve climbs from 0 to 1 at time 1 and falls back to 0 at time 2, so the frames
    // timed cover both weak and strong wind.
    m_Wind->m_Patterns = {platform::AnimationCurve({{0, 0}, {1, 1}, {2, 0}})};
    object->SetActive(true);
  }

  void MakeWater(float top) {
    platform::SceneObject* object = platform::SceneManager::CreateObject("Water");
    object->SetActive(false);
    m_Water = object->AddComponent<Water>();
    // Standing just under the top: the query covers the live top and the frozen nodes below it.
    m_Water->m_WaterStartHeight = top - 1.0f;
    // With the top at 119.15 the surface is set at 118.15, between row 98 (117.95) and row 99
    // (119.15). A depth of 30 is well over the 19.2 units between row 83, where the live nodes
    // begin, and the top.
    m_Water->m_WaterDepth = 30.0f;
    m_Water->m_WaterMinSpeed = 0.0f;
    m_Water->m_WaterSpeedIncreaseByDistance = 0.0f;
    // Far longer than the run, which is 1005 frames of 0.02 s, or about 20 s.
    m_Water->m_UnderWaterMaxDuration = 1e9f;
    object->SetActive(true);
  }

  void MakeMovingParts(float top) {
    for (int i = 0; i < c_MovingParts; ++i) {
      platform::SceneObject* object = platform::SceneManager::CreateObject("Part");
      object->SetActive(false);
      const float side = i % 2 == 0 ? -6.0f : 6.0f;
      // The integer division puts the parts in pairs, one on each side at the same height: parts 0
      // and 1 at the top, 2 and 3 four units lower, down to 8 and 9 at 16 below.
      object->transform().SetPosition({side, top - 4.0f * static_cast<float>(i / 2), 0.0f});
      auto* body = object->AddComponent<platform::RigidBody2D>();
      body->SetBodyType(platform::RigidbodyType2D::KINEMATIC);
      object->AddComponent<platform::BoxCollider2D>()->SetSize({2.0f, 0.4f});
      TweeningMecanism* part = nullptr;
      // Whole pairs alternate in kind: parts 0, 1, 4, 5, 8 and 9 slide, while 2, 3, 6 and 7 turn,
      // which makes six platforms and four arms.
      if (i % 4 < 2) {
        auto* slide = object->AddComponent<TranslatingMecanism>();
        slide->m_MovementTarget = {0.0f, 2.0f};
        part = slide;
      } else {
        auto* arm = object->AddComponent<RotatingMecanism>();
        arm->m_TargetAngle = 60.0f;
        arm->m_PivotPoint = {-1.0f, 0.0f};
        part = arm;
      }
      part->m_StartActive = true;
      part->m_Loops = -1;
      part->m_LoopType = MecanismLoopType::Yoyo;
      part->m_MovementDuration = 2.0f;
      object->SetActive(true);
      m_Parts.push_back(part);
      // Recorded before any frame has run and in step with m_Parts, because PartsTravel() matches
      // the two lists by index.
      m_PartStarts.emplace_back(object->transform().position());
    }
  }

  void MakeWorkers() {
    for (int i = 0; i < c_Workers; ++i) {
      platform::SceneObject* object = platform::SceneManager::CreateObject("Worker");
      // On the ground beside the tower, out of the effects' reach: every check counts, none kills.
      object->transform().SetPosition({8.0f + 0.3f * static_cast<float>(i), 0.3f, 0.0f});
      m_People.emplace_back(object->AddComponent<CrowdCharacter>());
    }
  }

  /// 20 effects along edges of the frozen part, past the cap so they cross and stay (a spread
  /// that went on would take the tower apart over the run).
  void RestartEffects() {
    LethalObstacle& obstacle = *m_Obstacle;
    obstacle.OnDestroy();  // ends the effects left
    int started = 0;
    // Starting at 3 and stepping by 11 visits 23 nodes below 250, so up to three can be skipped
    // and 20 effects still start. The step is no multiple of the three columns, so the starts move
    // across them: nodes 3, 14 and 25 are in columns 0, 2 and 1.
    for (int i = c_Columns; i < c_Nodes - c_LiveTop && started < c_Effects; i += 11) {
      Ball* ball = m_Manager->GetBall(i);
      if (ball == nullptr || !ball->m_PathfindingData) continue;
      const auto& neighbours = ball->m_PathfindingData->m_ConnectedNodes;
      if (neighbours.empty() || !neighbours[0]) continue;
      obstacle.StartEffect(ball->m_PathfindingData, neighbours[0]);
      ++started;
    }
    obstacle.m_DestroyedNodes = LethalObstacle::c_MaxDestroyedNodes;
  }

  // Confirms after the warm-up frames that the scene holds the load the benchmark claims to time.
  // The first condition that fails supplies the message.
  void Check() {
    if (Effects() != c_Effects) {
      m_Problem = fmt::format("{} effects travel, not {}", Effects(), c_Effects);
    } else if (LiveWorkers() != c_Workers) {
      m_Problem = fmt::format("{} workers are checked, not {}", LiveWorkers(), c_Workers);
    } else if (WaterBodies() < c_LiveTop) {
      m_Problem = fmt::format("the water holds {} colliders, not the tower's top", WaterBodies());
    } else if (static_cast<int>(m_Parts.size()) != c_MovingParts || PartsTravel() <= 0.0f) {
      m_Problem = "the moving parts do not move";
    }
  }

  std::unique_ptr<platform::Physics2D> m_World;
  // These raw pointers refer to components owned by their scene objects; nothing here deletes
  // them.
  BallManager* m_Manager = nullptr;
  FSMManager* m_Fsm = nullptr;
  WindArea* m_Wind = nullptr;
  Water* m_Water = nullptr;
  LethalObstacle* m_Obstacle = nullptr;
  std::vector<TweeningMecanism*> m_Parts;
  std::vector<glm::vec2> m_PartStarts;
  std::vector<platform::Ref<CrowdCharacter>> m_People;
  int m_Frame = 0;
  std::string m_Problem;
};

void BM_ElementsBesideA300NodeTower(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  ElementsScene scene;
  // Leaving before the loop matters: after a failed build, Frame() would go through null pointers.
  if (!bench::Require(state, scene.Problem().empty(), scene.Problem())) return;
  std::vector<double> samples;
  // Holds the lowest count seen after any frame, so a single frame with fewer effects fails the
  // run even if later ones have all 20.
  int effectsSeen = c_Effects;
  for (auto _ : state) {
    double total = 0.0;
    for (int i = 0; i < 25; ++i) {
      const double seconds = scene.Frame();
      samples.push_back(seconds);
      total += seconds;
      effectsSeen = std::min(effectsSeen, scene.Effects());
    }
    // The library is given the mean of 25 frames, while the target is judged on the median of all
    // the single frames, which a few slow ones barely move.
    state.SetIterationTime(total / 25.0);
  }
  // Puts the middle sample in place without a full sort. The 40 fixed iterations give 1000
  // samples, so element 500 is read; the list must not be empty here.
  std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
  const double medianMs = 1000.0 * samples[samples.size() / 2];
  state.counters["ms_per_frame"] = medianMs;
  state.counters["target_ms"] = c_TargetMs;
  state.counters["effects"] = effectsSeen;
  state.counters["workers"] = scene.LiveWorkers();
  state.counters["water_colliders"] = scene.WaterBodies();
  if (!bench::Require(state, effectsSeen == c_Effects,
                      fmt::format("only {} effects travelled in some frame", effectsSeen))) {
    return;
  }
  bench::Require(state, medianMs <= c_TargetMs,
                 fmt::format("the elements took {:.3f} ms a frame, over the {} ms target", medianMs, c_TargetMs));
}
// Manual time is required because each iteration also runs untimed world steps and restarts, which
// the library's own clock would include.
BENCHMARK(BM_ElementsBesideA300NodeTower)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
