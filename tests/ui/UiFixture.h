/// @file A headless game run for the cameras: the phase machine, a node manager, injected
/// pointer input and nodes placed by hand where the camera should look.
#pragma once

#include "core/support/CoreFixture.h"
#include "support/InjectedInputStage.h"

#include "core/config/TemplateAsset.h"
#include "level/lifecycle/LevelManager.h"
#include "core/phases/FSMManager.h"
#include "core/phases/IdleInputManager.h"
#include "platform/engine/FrameStage.h"
#include "platform/input/Input.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/StructureTypes.h"
#include "structure/input/InputManager.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"
#include "ui/UiTypes.h"
#include "ui/cameras/MainCamera.h"

#include <glm/vec3.hpp>

#include <memory>

namespace uitest {

/// Starts each input frame from what the test injected, as the app's input stage does with SDL.

class UiFixture : public coretest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    platform::Input::Reset();
    platform::Camera::SetScreenSize({540, 960});
    RegisterStructureTypes();
    RegisterUiTypes();
    m_Engine.AddStage(m_InputStage);
  }

  void TearDown() override {
    m_Engine.RemoveStage(m_InputStage);
    platform::Input::Reset();
    platform::Camera::SetScreenSize({540, 960});
    CoreFixture::TearDown();
  }

  /// Starts the world again, for the next case of a table.
  static void FreshRun() {
    platform::Engine::ResetGlobals();
    platform::Input::Reset();
  }

  /// A camera of orthographic `size` at `position` with the main camera on it, its fields set
  /// before it wakes as a scene file would have them.
  MainCamera* MakeCamera(float size = 10.0f, glm::vec3 position = {0.0f, 0.0f, -MainCamera::c_ZPos}) {
    platform::SceneObject& object = *platform::SceneManager::CreateObject("Main Camera");
    object.SetActive(false);
    object.SetTag("MainCamera");
    object.transform().SetPosition(position);
    object.AddComponent<platform::Camera>()->m_OrthographicSize = size;
    MainCamera* camera = object.AddComponent<MainCamera>();
    camera->m_Speed = 2.0f;
    object.SetActive(true);
    return camera;
  }

  /// The phase machine with the idle input stand-in, in MAIN_MENU after its first frame.
  FSMManager* MakePhases() {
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
    return fsm;
  }

  BallManager* MakeNodeManager() {
    return platform::SceneManager::CreateObject("BallManager")->AddComponent<BallManager>();
  }

  /// The input manager the camera asks for the input mode.
  InputManager* MakeInput(InputManager::InputModes mode) {
    InputManager* input = platform::SceneManager::CreateObject("InputManager")->AddComponent<InputManager>();
    input->m_InputType = mode;
    return input;
  }

  /// A bare node at `position`, for the camera to follow.
  Ball* MakeNode(glm::vec3 position) {
    platform::SceneObject& object = *platform::SceneManager::CreateObject("Node");
    object.transform().SetPosition(position);
    return object.AddComponent<Ball>();
  }

  static void Press() {
    platform::Input::System().InjectPointer(0, platform::PointerAction::PRESS, {270.0f, 480.0f});
  }
  static void Release() {
    platform::Input::System().InjectPointer(0, platform::PointerAction::RELEASE, {270.0f, 480.0f});
  }

  static float Y(const MainCamera& camera) { return camera.transform().position().y; }
  static float X(const MainCamera& camera) { return camera.transform().position().x; }

  platform::testing::InjectedInputStage m_InputStage;
};

}  // namespace uitest
