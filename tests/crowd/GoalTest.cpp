/// @file The goal: which node it holds, its completion in the GAME phase, where the completed node
/// ends, and its animation triggers; the goal's recap and success bar.
#include "support/EngineFixture.h"

#include "core/config/TemplateAsset.h"
#include "core/phases/FSMManager.h"
#include "core/phases/IdleInputManager.h"
#include "crowd/goals/Goal.h"
#include "crowd/goals/GoalListener.h"
#include "crowd/goals/GoalRecap.h"
#include "crowd/goals/GoalSuccessBar.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/render/components/Animator.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/StructureTypes.h"
#include "structure/nodes/Ball.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace crowdtest {
namespace {

constexpr float c_Step = 0.02f;
/// Where the tests put the goal.
constexpr glm::vec3 c_Centre{0.0f, 10.0f, 0.0f};

/// Stands in for the level manager: records each report and says whether the crowd is in.
class RecordingGoalListener : public platform::Component, public GoalListener {
 public:
  void ReachedGoal(int ballIndex, Goal& goal) override { m_Reports.emplace_back(ballIndex, &goal); }
  bool LevelComplete() const override { return m_Workers > 0 && m_Arrived >= m_Workers; }

  std::vector<std::pair<int, Goal*>> m_Reports;
  int m_Workers = 0;
  int m_Arrived = 0;
};

class GoalTest : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    platform::LayerMask::ResetLayerNames();
    platform::RegisterPhysicsTypes();
    RegisterStructureTypes();
    m_World = std::make_unique<platform::Physics2D>();
    m_World->ApplyProjectSettings();
    m_Engine.AddStage(*m_World);
    m_Listener = platform::SceneManager::CreateObject("LevelManager")->AddComponent<RecordingGoalListener>();
  }

  void TearDown() override {
    platform::Engine::ResetGlobals();
    m_Engine.RemoveStage(*m_World);
    m_World.reset();
    platform::LayerMask::ResetLayerNames();
    platform::Resources::Clear();
    EngineFixture::TearDown();
  }

  void Steps(int count) { RunFrames(count, c_Step); }

  /// The phase machine with the idle input stand-in, in MAIN_MENU after its first frame.
  FSMManager* Phases() {
    static const auto* s_Input = new std::shared_ptr<platform::SceneObject>([] {
      std::shared_ptr<platform::SceneObject> root = platform::SceneObject::CreateTemplate("Input");
      root->AddComponent<IdleInputManager>();
      return root;
    }());
    platform::SceneObject& object = *platform::SceneManager::CreateObject("FSMManager");
    object.SetActive(false);
    FSMManager* fsm = object.AddComponent<FSMManager>();
    fsm->m_DefaultInputManager = TemplateAsset(*s_Input);
    object.SetActive(true);
    Steps(1);
    return fsm;
  }

  /// The shipped goal at `centre`.
  Goal& ShippedGoal(glm::vec3 centre = c_Centre) {
    const std::shared_ptr<platform::SceneObject> authored = platform::Resources::LoadTemplate("Levels/Goal");
    EXPECT_NE(authored, nullptr);
    platform::SceneObject* goal = platform::Instantiate(*authored, centre, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return *goal->GetComponent<Goal>();
  }

  /// A shipped node at `offset` from a goal's centre, floating (no gravity), in slot `index`.
  Ball& Node(glm::vec2 offset, int index, glm::vec3 centre = c_Centre) {
    const std::shared_ptr<platform::SceneObject> authored = platform::Resources::LoadTemplate("Structure/Node");
    EXPECT_NE(authored, nullptr);
    platform::SceneObject* node = platform::Instantiate(
        *authored, centre + glm::vec3(offset, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Ball& ball = *node->GetComponent<Ball>();
    ball.RB()->SetGravityScale(0.0f);
    ball.m_Index = index;
    return ball;
  }

  static float DistanceToCentre(const Ball& ball, glm::vec3 centre = c_Centre) {
    return glm::distance(glm::vec2(ball.transform().position()), glm::vec2(centre));
  }

  std::unique_ptr<platform::Physics2D> m_World;
  RecordingGoalListener* m_Listener = nullptr;
};

// The goal holds the closest node that came in; a node that only stays inside never takes the
// place of the one held, and a node leaving frees the place for the next one staying.
TEST_F(GoalTest, TheClosestNodeThatCameInIsHeld) {
  Phases();
  Goal& goal = ShippedGoal();
  Ball& far = Node({1.2f, 0.0f}, 1);
  Steps(1);
  ASSERT_EQ(goal.CurrentBall(), &far);
  Ball& closer = Node({0.0f, 0.5f}, 2);
  Steps(1);
  EXPECT_EQ(goal.CurrentBall(), &closer) << "a closer node entering replaces the held one";
  Node({-0.9f, 0.0f}, 3);
  Steps(1);
  EXPECT_EQ(goal.CurrentBall(), &closer) << "a farther node entering does not";
  far.transform().SetPosition(c_Centre + glm::vec3(0.1f, 0.0f, 0.0f));
  Steps(3);
  EXPECT_EQ(goal.CurrentBall(), &closer) << "a node staying inside never replaces the held one, however close";
  closer.transform().SetPosition(c_Centre + glm::vec3(8.0f, 0.0f, 0.0f));
  Steps(2);
  ASSERT_NE(goal.CurrentBall(), nullptr) << "a node staying inside is held once the held one left";
  EXPECT_NE(goal.CurrentBall(), &closer);
  EXPECT_FALSE(goal.Complete());
  EXPECT_TRUE(m_Listener->m_Reports.empty());
}

// A node held outside the GAME phase does not complete the goal; in GAME it completes at once,
// is reported once with its slot, and nothing completes it again.
TEST_F(GoalTest, TheGoalCompletesOnceAndOnlyInGame) {
  FSMManager* fsm = Phases();
  Goal& goal = ShippedGoal();
  Ball& ball = Node({0.6f, 0.2f}, 7);
  for (const GamePhase phase : {GamePhase::MAIN_MENU, GamePhase::SHOP, GamePhase::MINIGAME}) {
    fsm->ChangePhase(phase);
    Steps(5);
    EXPECT_FALSE(goal.Complete()) << ToString(phase);
    EXPECT_EQ(goal.CurrentBall(), &ball) << ToString(phase);
  }
  EXPECT_TRUE(m_Listener->m_Reports.empty());
  fsm->ChangePhase(GamePhase::GAME);
  Steps(1);
  EXPECT_TRUE(goal.Complete()) << "in the first GAME frame";
  ASSERT_EQ(m_Listener->m_Reports.size(), 1u);
  EXPECT_EQ(m_Listener->m_Reports[0].first, 7);
  EXPECT_EQ(m_Listener->m_Reports[0].second, &goal);
  Node({-0.3f, 0.0f}, 8);
  Steps(20);
  fsm->ChangePhase(GamePhase::MAIN_MENU);
  fsm->ChangePhase(GamePhase::GAME);
  Steps(5);
  EXPECT_TRUE(goal.Complete());
  EXPECT_EQ(m_Listener->m_Reports.size(), 1u) << "a completed goal ignores further nodes";
}

// The completed node is carried onto the centre and frozen there with its frozen look, whether it
// came in moving or already frozen.
TEST_F(GoalTest, TheCompletedNodeEndsFrozenOnTheCentre) {
  FSMManager* fsm = Phases();
  // Each case at a goal of its own, far from the others.
  const bool frozenBefore[] = {false, true};
  std::vector<std::pair<Goal*, Ball*>> cases;
  for (int i = 0; i < 2; ++i) {
    const glm::vec3 centre = c_Centre + glm::vec3(20.0f * static_cast<float>(i), 0.0f, 0.0f);
    Goal& goal = ShippedGoal(centre);
    Ball& ball = Node({1.1f, -0.4f}, 3 + i, centre);
    ball.RB()->SetVelocity({0.0f, 0.5f});
    if (frozenBefore[i]) ball.Freeze(true, false);
    cases.emplace_back(&goal, &ball);
  }
  Steps(1);
  for (const auto& [goal, ball] : cases) ASSERT_EQ(goal->CurrentBall(), ball);
  fsm->ChangePhase(GamePhase::GAME);
  Steps(30);
  for (int i = 0; i < 2; ++i) {
    const auto& [goal, ball] = cases[static_cast<std::size_t>(i)];
    const glm::vec3 centre = goal->transform().position();
    EXPECT_TRUE(goal->Complete()) << frozenBefore[i];
    EXPECT_LT(DistanceToCentre(*ball, centre), 1e-3f) << "frozen before: " << frozenBefore[i];
    EXPECT_LT(glm::distance(ball->RB()->position(), glm::vec2(centre)), 1e-3f) << frozenBefore[i];
    EXPECT_TRUE(ball->IsFrozen()) << frozenBefore[i];
    EXPECT_EQ(ball->CurrentSprite(), ball->m_FrozenSprite) << frozenBefore[i];
  }
  EXPECT_EQ(m_Listener->m_Reports.size(), 2u);
}

// The goal's own nodes stand in its area from the start; they never complete it.
TEST_F(GoalTest, TheGoalsOwnNodesDoNotCompleteIt) {
  FSMManager* fsm = Phases();
  Goal& goal = ShippedGoal();
  for (const glm::vec2 offset : {glm::vec2(-0.6f, 0.0f), glm::vec2(0.6f, 0.0f), glm::vec2(0.0f, 0.2f)}) {
    Ball& own = Node(offset, 1);
    own.MakeGoalNode();
    own.Freeze(true, true);
  }
  fsm->ChangePhase(GamePhase::GAME);
  Steps(10);
  EXPECT_FALSE(goal.Complete());
  EXPECT_EQ(goal.CurrentBall(), nullptr);
  Node({0.0f, -1.0f}, 9);
  Steps(2);
  EXPECT_TRUE(goal.Complete());
  ASSERT_EQ(m_Listener->m_Reports.size(), 1u);
  EXPECT_EQ(m_Listener->m_Reports[0].first, 9);
}

// A held node destroyed inside the area is gone: it is not reported when play begins, and the
// next node in the area completes the goal.
TEST_F(GoalTest, AHeldNodeDestroyedInsideIsNotReported) {
  FSMManager* fsm = Phases();
  Goal& goal = ShippedGoal();
  Ball& held = Node({0.4f, 0.0f}, 4);
  Steps(1);
  ASSERT_EQ(goal.CurrentBall(), &held);
  platform::Destroy(held.gameObject());
  fsm->ChangePhase(GamePhase::GAME);
  Steps(5);
  EXPECT_FALSE(goal.Complete());
  EXPECT_TRUE(m_Listener->m_Reports.empty());
  Node({-0.4f, 0.0f}, 5);
  Steps(2);
  ASSERT_EQ(m_Listener->m_Reports.size(), 1u);
  EXPECT_EQ(m_Listener->m_Reports[0].first, 5);
}

TEST_F(GoalTest, WithoutAListenerTheGoalStillCompletes) {
  platform::Destroy(m_Listener->gameObject());
  FSMManager* fsm = Phases();
  Goal& goal = ShippedGoal();
  Ball& ball = Node({0.5f, 0.0f}, 2);
  fsm->ChangePhase(GamePhase::GAME);
  platform::LogCapture log;
  Steps(10);
  EXPECT_TRUE(goal.Complete());
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "no level manager listens"));
  EXPECT_LT(DistanceToCentre(ball), 1e-3f);
}

// Each arrival sets "Reached" on every animator; the arrival that brings the whole crowd in also
// sets "Complete". Linking to the goal's nodes sets "Connected".
TEST_F(GoalTest, ArrivalsAndTheConnectionPlayTheirTriggers) {
  platform::SceneObject& root = *platform::SceneManager::CreateObject("Goal");
  root.SetActive(false);
  root.AddComponent<platform::CircleCollider2D>()->SetTrigger(true);
  Goal* goal = root.AddComponent<Goal>();
  std::vector<platform::Animator*> animators = {root.CreateChild("Flag")->AddComponent<platform::Animator>(),
                                                root.CreateChild("Arch")->AddComponent<platform::Animator>()};
  root.SetActive(true);

  m_Listener->m_Workers = 3;
  const bool completeAfter[] = {false, false, true};
  for (int worker = 0; worker < 3; ++worker) {
    m_Listener->m_Arrived = worker + 1;
    goal->Reached(worker);
    for (platform::Animator* animator : animators) {
      EXPECT_TRUE(animator->ConsumeTrigger("Reached")) << worker;
      EXPECT_EQ(animator->ConsumeTrigger("Complete"), completeAfter[worker]) << worker;
      EXPECT_FALSE(animator->IsTriggerSet("Connected"));
    }
  }
  goal->ConnectToChief();
  for (platform::Animator* animator : animators) EXPECT_TRUE(animator->ConsumeTrigger("Connected"));

  m_Listener->m_Workers = 0;
  goal->Reached(0);
  EXPECT_FALSE(animators[0]->IsTriggerSet("Complete")) << "a level without workers is never complete";
}

TEST_F(GoalTest, TheRecapTicksAWorkerTheFrameAfter) {
  platform::SceneObject& root = *platform::SceneManager::CreateObject("Recap");
  root.SetActive(false);
  GoalRecap* recap = root.AddComponent<GoalRecap>();
  for (int i = 0; i < 3; ++i) {
    platform::SceneObject* icon = root.CreateChild("Icon" + std::to_string(i));
    recap->m_CharacterChecklist.emplace_back(icon->AddComponent<platform::SpriteRenderer>());
    icon->SetActive(false);
  }
  root.SetActive(true);
  ASSERT_EQ(recap->m_Checklist, std::vector<bool>(3, false));
  recap->ValidateCharacter(1);
  EXPECT_FALSE(recap->IsValidated(1));
  Steps(1);
  EXPECT_TRUE(recap->IsValidated(1));
  EXPECT_TRUE(recap->m_CharacterChecklist[1]->gameObject().activeSelf());
  EXPECT_FALSE(recap->m_CharacterChecklist[0]->gameObject().activeSelf());
  for (const int outside : {-1, 3}) {
    platform::LogCapture log;
    recap->ValidateCharacter(outside);
    Steps(1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "has no icon for worker")) << outside;
  }
}

TEST_F(GoalTest, TheSuccessBarGrowsIntoPlaceAndFadesIn) {
  platform::SceneObject& root = *platform::SceneManager::CreateObject("Bar");
  root.SetActive(false);
  root.transform().SetLocalScale({2.0f, 0.5f, 1.0f});
  auto* sprite = root.AddComponent<platform::SpriteRenderer>();
  sprite->m_Color = platform::Color(0.2f, 0.8f, 0.4f, 0.8f);
  GoalSuccessBar* bar = root.AddComponent<GoalSuccessBar>();
  bar->m_Sprite = sprite;
  root.SetActive(true);

  struct Case {
    float value;
    float scale;
    float alpha;
  };
  const Case cases[] = {{0.0f, 1.5f, 0.0f}, {1.0f, 1.0f, 0.8f}, {0.5f, 1.25f, 0.4f},
                        {2.0f, 1.0f, 0.8f}, {-1.0f, 1.5f, 0.0f}, {std::nanf(""), 1.5f, 0.0f}};
  for (const Case& c : cases) {
    bar->SetValue(c.value);
    EXPECT_FLOAT_EQ(root.transform().localScale().x, 2.0f * c.scale) << c.value;
    EXPECT_FLOAT_EQ(root.transform().localScale().y, 0.5f * c.scale) << c.value;
    EXPECT_FLOAT_EQ(sprite->m_Color.a, c.alpha) << c.value;
    EXPECT_FLOAT_EQ(sprite->m_Color.g, 0.8f) << c.value;
  }

  // The flash goes to white and, after its second trip, back to the bar's colour.
  bar->SetValue(0.0f);
  bar->ValidateGoal();
  EXPECT_FLOAT_EQ(root.transform().localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(sprite->m_Color.a, 0.8f);
  RunFrames(10, 0.02f);
  EXPECT_NEAR(sprite->m_Color.r, 1.0f, 0.02f) << "white half way";
  EXPECT_NEAR(sprite->m_Color.a, 1.0f, 0.02f);
  RunFrames(15, 0.02f);
  EXPECT_NEAR(sprite->m_Color.r, 0.2f, 1e-4f);
  EXPECT_NEAR(sprite->m_Color.a, 0.8f, 1e-4f);
}

}  // namespace
}  // namespace crowdtest
