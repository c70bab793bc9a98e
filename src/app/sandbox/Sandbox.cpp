#include "sandbox/Sandbox.h"

#include "sandbox/RidingAccessory.h"

#include "level/lifecycle/LevelManager.h"
#include "core/phases/FSMManager.h"
#include "platform/assets/Resources.h"
#include "platform/debug/panel/DebugPanel.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldTraits.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "structure/input/InputManager.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"
#include "structure/nodes/StartingShapeData.h"
#include "ui/cameras/MainCamera.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace app {
namespace {

/// The freeze from the top of the tower takes this long to reach the ground.
constexpr float c_FreezeDuration = 1.5f;

std::shared_ptr<StartingShapeData> TestShape() {
  return platform::Resources::Load<StartingShapeData>(c_SandboxTestShape);
}

void BuildTestShape(BallManager& balls) {
  balls.m_TestShape = TestShape();
  if (!balls.m_TestShape) {
    platform::Log::Error("The sandbox's test shape '{}' did not load; building starts on the bare ground",
                         c_SandboxTestShape);
    return;
  }
  // Connected, unlike the node manager's own start-up build: the camera and the height
  // tracking follow only nodes joined to the starting structure.
  balls.CreateShape(balls.m_TestShape.get(), glm::vec2(0.0f), false, true);
}

void SelectInputMode(InputManager::InputModes mode, const char* name) {
  InputManager* input = InputManager::Instance();
  if (input == nullptr) {
    platform::Log::Warning("No input manager to switch to {}", name);
    return;
  }
  input->m_InputType = mode;
  input->InitInputMode();
  platform::Log::Info("Sandbox input mode: {}", name);
}

}  // namespace

void AddSandboxToGameScene(platform::Scene&) {
  // Named in the sandbox's files; registered here since nothing else links it in.
  platform::ComponentRegistry::Register<RidingAccessory>("RidingAccessory");
  const std::shared_ptr<platform::SceneObject> authored = platform::Resources::LoadTemplate(c_SandboxTemplate);
  if (authored) {
    platform::Instantiate(*authored);
  } else {
    platform::Log::Error("The sandbox's content '{}' did not load; nodes fall without a ground", c_SandboxTemplate);
  }
  LevelManager* level = LevelManager::Instance();
  if (level == nullptr) {
    level = platform::SceneManager::CreateObject("LevelManager")->AddComponent<LevelManager>();
  }
  level->CurrentNodeCount = c_SandboxNodeSupply;
  platform::SceneManager::CreateObject("Sandbox")->AddComponent<SandboxDirector>();
}

void SandboxDirector::Awake() {
  if (BallManager* balls = BallManager::Instance()) {
    BuildTestShape(*balls);
  } else {
    platform::Log::Error("The sandbox has no node manager to build on");
  }
  if (MainCamera* camera = MainCamera::Instance()) camera->MoveTo(glm::vec3(0.0f));
  AddDebugEntries();
}

void SandboxDirector::Start() {
  // The phase machine entered the main menu in its own Start, made before this one.
  if (FSMManager* fsm = FSMManager::Instance()) fsm->ChangePhase(GamePhase::GAME);
}

void SandboxDirector::OnDestroy() { platform::DebugPanel::RemoveCategory(c_SandboxDebugCategory); }

void SandboxDirector::Rebuild() {
  BallManager* balls = BallManager::Instance();
  if (balls == nullptr) return;
  balls->Clear();
  BuildTestShape(*balls);
  if (MainCamera* camera = MainCamera::Instance()) camera->MoveTo(glm::vec3(0.0f));
}

void SandboxDirector::ShowOverview(bool overview) {
  MainCamera* camera = MainCamera::Instance();
  if (camera == nullptr) return;
  // The success pull-back frames the whole tower; the follow rule rests meanwhile, or it would
  // pull the camera back to the top.
  camera->SetEnabled(!overview);
  if (overview) {
    camera->ZoomOut();
  } else {
    camera->MoveTo(glm::vec3(0.0f));
  }
}

void SandboxDirector::AddDebugEntries() {
  for (const auto& [mode, name] : platform::EnumNames<InputManager::InputModes>::c_Values) {
    platform::DebugPanel::AddAction(c_SandboxDebugCategory, fmt::format("Input: {}", name),
                                    [mode = mode, name = name] { SelectInputMode(mode, name); });
  }
  platform::DebugPanel::AddAction(c_SandboxDebugCategory, "Freeze the tower", [] {
    BallManager* balls = BallManager::Instance();
    if (balls != nullptr && balls->HighestBall() != nullptr) {
      balls->FreezeAllBalls(balls->HighestBall(), c_FreezeDuration, false);
    }
  });
  platform::DebugPanel::AddAction(c_SandboxDebugCategory, "Start again", [] { Rebuild(); });
  platform::DebugPanel::AddAction(c_SandboxDebugCategory, "Overview", [] { ShowOverview(true); });
  platform::DebugPanel::AddAction(c_SandboxDebugCategory, "Back to building", [] { ShowOverview(false); });
}

}  // namespace app
