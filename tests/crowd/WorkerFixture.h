/// @file Workers on a small structure: a node manager over frozen, weightless nodes on the node
/// layer whose path edges the test draws, a level and a camera stand-in, worker templates and a
/// goal with its spots.
#pragma once

#include "structure/PlacementFixture.h"

#include "crowd/goals/Goal.h"
#include "crowd/workers/CrowdCharacter.h"
#include "crowd/workers/CrowdLevel.h"
#include "platform/physics/colliders/BoxCollider2D.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"
#include "structure/paths/PathNode.h"
#include "structure/paths/Pathfinding.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace crowdtest {

/// The level manager as the workers see it: the goal event, the goal link and a level picture.
class TestCrowdLevel final : public platform::Component, public CrowdLevel {
 public:
  platform::Signal<int, Goal&>& GoalReachedEvent() override { return m_GoalReached; }
  bool ConnectedToChief() const override { return m_Connected; }
  bool EveryoneCanReachExit() const override { return m_EveryoneCanReach; }
  std::optional<std::string> LevelCharacterSprite() const override { return m_Sprite; }

  platform::Signal<int, Goal&> m_GoalReached;
  bool m_Connected = false;
  bool m_EveryoneCanReach = false;
  std::optional<std::string> m_Sprite;
};

/// How a test worker is made.
struct WorkerSetup {
  float speed = 2.0f;
  bool moveRandom = false;
  /// Pause at every node, seconds (a constant curve).
  float wait = 0.0f;
  float wanderSqrMagnitude = 64.0f;
  float detectionRange = 0.6f;
  int index = 0;
  bool mesh = false;
  /// Without a visual child at all.
  bool bare = false;
};

class WorkerFixture : public structuretest::PlacementFixture {
 protected:
  static constexpr int c_NodeLayer = 8;

  void SetUp() override {
    PlacementFixture::SetUp();
    m_View = platform::SceneManager::CreateObject("View")->AddComponent<structuretest::TestView>();
    m_Level = platform::SceneManager::CreateObject("Level")->AddComponent<TestCrowdLevel>();
    m_Balls = &WorkerManager();
  }

  void TearDown() override {
    Pathfinding::ClearRequests();
    PlacementFixture::TearDown();
  }

  /// A node manager of floating nodes on the node layer, which the workers detect.
  BallManager& WorkerManager() {
    auto node = FloatingNode();
    node->SetLayer(c_NodeLayer);
    return Manager(node);
  }

  /// A connected, frozen node at (x, y); its slot is its m_Index.
  Ball& Node(float x, float y) {
    Ball& ball = Placed(*m_Balls, x, y, true);
    ball.Freeze(true, false);
    ball.m_IsLinked = true;  // tracked by the node manager (highest, below the view)
    return ball;
  }

  /// Path edges both ways, as validation makes them (no physical link: only the graph matters).
  static void Edge(Ball& a, Ball& b) {
    a.m_PathfindingData->ConnectNode(b.m_PathfindingData);
    b.m_PathfindingData->ConnectNode(a.m_PathfindingData);
  }

  static std::shared_ptr<platform::SceneObject> WorkerTemplate(const WorkerSetup& setup = {}) {
    auto root = platform::SceneObject::CreateTemplate("Worker");
    auto* worker = root->AddComponent<CrowdCharacter>();
    worker->m_MovingSpeed = setup.speed;
    worker->m_MoveRandom = setup.moveRandom;
    worker->m_WanderWaitCurve = platform::AnimationCurve::Constant(0.0f, 1.0f, setup.wait);
    worker->m_WanderSqrMagnitude = setup.wanderSqrMagnitude;
    worker->m_GroundDetection = platform::LayerMask::Of(0);
    worker->m_NodeDetection = platform::LayerMask::Of(c_NodeLayer);
    worker->m_NodeDetectionRange = setup.detectionRange;
    worker->m_Index = setup.index;
    if (setup.bare) return root;
    platform::SceneObject* look = root->CreateChild("Look");
    look->transform().SetLocalPosition({0.0f, 0.36f, 0.0f});
    auto* sprite = look->AddComponent<platform::SpriteRenderer>();
    sprite->m_Sprite = "worker-hardhat-crew";
    worker->m_Renderer = sprite;
    if (setup.mesh) look->CreateChild("Mesh")->AddComponent<platform::MeshRenderer>();
    return root;
  }

  CrowdCharacter& Worker(glm::vec2 at, const WorkerSetup& setup = {}) {
    m_WorkerTemplates.push_back(WorkerTemplate(setup));
    platform::SceneObject* object = platform::Instantiate(*m_WorkerTemplates.back(), glm::vec3(at, 0.0f),
                                                          glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* worker = object->GetComponent<CrowdCharacter>();
    worker->m_CharIndex = m_NextIndex++;
    return *worker;
  }

  /// A goal at `centre` with `spots` final spots in a row below it, 1 apart.
  Goal& MakeGoal(glm::vec2 centre, int spots) {
    platform::SceneObject* object = platform::SceneManager::CreateObject("Goal");
    object->transform().SetPosition(glm::vec3(centre, 0.0f));
    Goal* goal = object->AddComponent<Goal>();
    for (int i = 0; i < spots; ++i) {
      platform::SceneObject* spot = object->CreateChild("Spot");
      spot->transform().SetLocalPosition({static_cast<float>(i - 1), -0.5f, 0.0f});
      goal->m_FinalPositions.emplace_back(spot);
    }
    return *goal;
  }

  static glm::vec2 At(const platform::Component& component) {
    const glm::vec3 position = component.transform().position();
    return {position.x, position.y};
  }

  static float Distance(const platform::Component& a, const platform::Component& b) {
    return glm::length(At(a) - At(b));
  }

  /// The scene object of the worker's destination, or null.
  static const platform::SceneObject* Destination(const CrowdCharacter& worker) {
    const PathNode* node = worker.WanderDestination().Get();
    return node != nullptr ? &node->gameObject() : nullptr;
  }

  /// Fills the path queue with `count` requests that are not the workers', so a worker's request
  /// waits about count / 2 frames.
  static void BusyQueue(Ball& a, Ball& b, int count) {
    for (int i = 0; i < count; ++i) {
      auto request = std::make_shared<PathRequest>(a.m_PathfindingData, b.m_PathfindingData);
      Pathfinding::RequestAgain(request);
      s_Filler.push_back(request);
    }
  }

  structuretest::TestView* m_View = nullptr;
  TestCrowdLevel* m_Level = nullptr;
  BallManager* m_Balls = nullptr;
  std::vector<std::shared_ptr<platform::SceneObject>> m_WorkerTemplates;
  int m_NextIndex = 0;
  static inline std::vector<std::shared_ptr<PathRequest>> s_Filler;
};

}  // namespace crowdtest
