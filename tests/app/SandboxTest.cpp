/// @file The sandbox: the game scene with the structure's and the sandbox's parts, straight into
/// building on the frozen base, with every input mode on the debug panel.
#include "core/support/CoreFixture.h"
#include "support/ChildRun.h"

#include "GameSceneSetup.h"
#include "level/lifecycle/LevelManager.h"
#include "core/config/TemplateAsset.h"
#include "core/phases/FSMManager.h"
#include "core/startup/GameScenes.h"
#include "platform/debug/panel/DebugPanel.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "sandbox/Sandbox.h"
#include "structure/StructureTypes.h"
#include "structure/input/InputManager.h"
#include "structure/manager/BallManager.h"
#include "structure/placement/ECheckLinkType.h"
#include "structure/nodes/Ball.h"
#include "ui/cameras/MainCamera.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace app {
namespace {

class SandboxTest : public coretest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    platform::LayerMask::ResetLayerNames();
    platform::RegisterPhysicsTypes();
    RegisterStructureTypes();
    m_World = std::make_unique<platform::Physics2D>();
    m_World->ApplyProjectSettings();
    m_Engine.AddStage(*m_World);
    SetUpGameScene(true);
  }

  void TearDown() override {
    GameScenes::ResetSceneParts();
    platform::Engine::ResetGlobals();
    m_Engine.RemoveStage(*m_World);
    m_World.reset();
    platform::LayerMask::ResetLayerNames();
    CoreFixture::TearDown();
  }

  /// Drops ten nodes of `nodeTemplate` onto the base, a few frames apart so each placement
  /// searches links among nodes that are still moving, lets the tower sway for two seconds and
  /// returns the physics world's hash (every body's position, angle and velocities, bit for bit).
  std::uint64_t BuildAndSway(const char* nodeTemplate) {
    platform::SceneManager::LoadScene(GameScenes::c_GameScene);
    RunFrames(2);
    BallManager* balls = BallManager::Instance();
    if (balls == nullptr) return 0;
    balls->SetBall(TemplateAsset::Load(nodeTemplate));
    const glm::vec2 places[] = {{-0.8f, 1.5f}, {0.8f, 1.5f},  {-1.6f, 2.7f}, {0.0f, 2.7f}, {1.6f, 2.7f},
                                {-0.8f, 3.9f}, {0.8f, 3.9f},  {-1.6f, 5.1f}, {0.0f, 5.1f}, {1.6f, 5.1f}};
    for (const glm::vec2 at : places) {
      const glm::vec3 position(at, 0.0f);
      const int index = balls->CreateBall(position, false);
      balls->SetBallPosition(index, position, false, ECheckLinkType::NORMAL);
      balls->ValidateBall(index, false, false, ECheckLinkType::NORMAL, false);
      RunFrames(3);
    }
    RunFrames(120);
    m_Nodes = 0;
    for (const platform::Ref<Ball>& slot : balls->m_Balls) m_Nodes += slot ? 1 : 0;
    return m_World->StateHash();
  }

  std::unique_ptr<platform::Physics2D> m_World;
  int m_Nodes = 0;
};

// The three node kinds the game ships; each makes its joints its own way (welds along the path
// graph, springs, rope segments), so each is checked for a build that repeats.
constexpr const char* c_NodeTemplates[] = {"Structure/Node", "Structure/NodeRigid", "Structure/NodeRope"};

TEST_F(SandboxTest, StartsBuildingOnTheFrozenBaseWithALargeSupply) {
  platform::SceneManager::LoadScene(GameScenes::c_GameScene);
  RunFrames(2);

  ASSERT_NE(FSMManager::Instance(), nullptr);
  EXPECT_EQ(FSMManager::Instance()->currentPhase(), GamePhase::GAME) << "no menu in the way";
  ASSERT_NE(LevelManager::Instance(), nullptr);
  EXPECT_EQ(LevelManager::Instance()->CurrentNodeCount, c_SandboxNodeSupply);

  BallManager* balls = BallManager::Instance();
  ASSERT_NE(balls, nullptr);
  int frozen = 0;
  for (const platform::Ref<Ball>& slot : balls->m_Balls) {
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->m_IsConnected) << "the base is the structure the tower joins";
    frozen += slot->IsFrozen() ? 1 : 0;
  }
  EXPECT_EQ(frozen, 3);
  ASSERT_NE(balls->HighestBall(), nullptr) << "the camera has a top to follow from the start";

  MainCamera* camera = MainCamera::Instance();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(balls->m_Cam.Get(), static_cast<StructureCamera*>(camera));
  RunFrames(240);
  EXPECT_NEAR(camera->transform().position().y,
              balls->HighestBall()->transform().position().y + camera->m_MovingOffset, 0.05f)
      << "settled on the base";

  // Three nodes lie still on the ground: nothing fell through it.
  for (const platform::Ref<Ball>& slot : balls->m_Balls) {
    EXPECT_NEAR(slot->transform().position().y, 0.35f, 0.01f);
  }
}

TEST_F(SandboxTest, TheDebugPanelSelectsEveryInputMode) {
  platform::SceneManager::LoadScene(GameScenes::c_GameScene);
  RunFrames(2);
  InputManager* input = InputManager::Instance();
  ASSERT_NE(input, nullptr) << "the building input of the default template";
  for (const auto& [mode, name] : platform::EnumNames<InputManager::InputModes>::c_Values) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(platform::DebugPanel::RunAction(c_SandboxDebugCategory, std::string("Input: ") + name));
    EXPECT_EQ(input->m_InputType, mode);
  }
}

TEST_F(SandboxTest, StartingAgainLeavesTheBaseAlone) {
  platform::SceneManager::LoadScene(GameScenes::c_GameScene);
  RunFrames(2);
  for (const auto& entry : platform::EnumNames<InputManager::InputModes>::c_Values) {
    EXPECT_NE(platform::DebugPanel::Find(c_SandboxDebugCategory, std::string("Input: ") + entry.second), nullptr)
        << entry.second;
  }
  BallManager::Instance()->CreateBall({0.0f, 3.0f, 0.0f}, false);
  ASSERT_TRUE(platform::DebugPanel::RunAction(c_SandboxDebugCategory, "Start again"));
  RunFrames(1);
  int nodes = 0;
  for (const platform::Ref<Ball>& slot : BallManager::Instance()->m_Balls) nodes += slot ? 1 : 0;
  EXPECT_EQ(nodes, 3) << "the base again, nothing more";
}

// Run by the next test in a child process: prints the hash of each node kind's tower.
TEST_F(SandboxTest, DISABLED_PrintTowerHashes) {
  for (const char* nodeTemplate : c_NodeTemplates) {
    const std::uint64_t hash = BuildAndSway(nodeTemplate);
    std::printf("tower hash %s: %llu\n", nodeTemplate, static_cast<unsigned long long>(hash));
  }
}

// Bodies and joints are made in an order that depends on nothing but the inputs, so the same
// placements give the same tower in another process, where every object has other addresses.
TEST_F(SandboxTest, TheSamePlacementsBuildTheSameTowerInAnotherProcess) {
  const std::optional<std::string> childOutput =
      platform::testing::RunTestInChildProcess("SandboxTest.DISABLED_PrintTowerHashes");
  ASSERT_TRUE(childOutput) << "cannot run this test program again";

  for (const char* nodeTemplate : c_NodeTemplates) {
    SCOPED_TRACE(nodeTemplate);
    const std::uint64_t hash = BuildAndSway(nodeTemplate);
    EXPECT_EQ(m_Nodes, 13) << "the base and ten placed nodes, none lost";
    const std::string expected =
        std::string("tower hash ") + nodeTemplate + ": " + std::to_string(hash) + "\n";
    EXPECT_NE(childOutput->find(expected), std::string::npos)
        << "this process: " << expected << "the other printed:\n" << *childOutput;
  }
}

}  // namespace
}  // namespace app
