#include "core/startup/GameScenes.h"

#include "core/phases/FSMManager.h"
#include "core/phases/IdleInputManager.h"
#include "core/abtests/ABTestManager.h"
#include "core/remote/RemoteConfigLoader.h"
#include "core/screens/ScreenLayout.h"
#include "core/screens/UIManager.h"
#include "core/sdk/LocalSdkDriver.h"
#include "core/startup/Preload.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace {

// A screen is a full-screen panel with its title until its own layout replaces it.
template <class View>
void AddScreen(platform::SceneObject& canvas, const char* name, const char* title) {
  platform::SceneObject* screen = ScreenLayout::CreatePanel(canvas, name);
  screen->AddComponent<View>();
  ScreenLayout::AddTitle(*screen, title);
}

void AddScreens() {
  platform::SceneObject& canvas = *ScreenLayout::CreateCanvas("Canvas", 0);
  AddScreen<MainMenuView>(canvas, "MainMenuView", "LINKSPIRE");
  AddScreen<GameView>(canvas, "GameView", "Build!");
  AddScreen<SuccessView>(canvas, "SuccessView", "LEVEL COMPLETED!");
  AddScreen<FailureView>(canvas, "FailureView", "LEVEL FAILED");
  AddScreen<WorldsView>(canvas, "WorldsView", "Worlds");
  AddScreen<LevelsView>(canvas, "LevelsView", "Levels");
  AddScreen<MinigameView>(canvas, "MinigameView", "Build higher!");
  AddScreen<NodesBarView>(canvas, "NodesBarView", "Nodes");
  AddScreen<LandmarkUnlockView>(canvas, "LandmarkUnlockView", "New landmark");
  AddScreen<LeaderboardView>(canvas, "LeaderboardView", "Leaderboard");
  AddScreen<StructureSkinUnlockView>(canvas, "StructureSkinUnlockView", "New skin");
}

// Fields are set before the component wakes, as a scene file would have them.
template <class T, class Configure>
T* AddConfigured(platform::SceneObject& object, Configure&& configure) {
  const bool wasActive = object.activeSelf();
  object.SetActive(false);
  T* component = object.AddComponent<T>();
  configure(*component);
  object.SetActive(wasActive);
  return component;
}

// Never freed: a template is made of scene objects, which must not be freed after the handle
// table at exit.
std::shared_ptr<platform::SceneObject> DefaultInputManagerTemplate() {
  static const auto* s_Template = new std::shared_ptr<platform::SceneObject>([] {
    std::shared_ptr<platform::SceneObject> root = platform::SceneObject::CreateTemplate("InputManager");
    root->AddComponent<IdleInputManager>();
    return root;
  }());
  return *s_Template;
}

// The world's camera, cleared to the sky's lowest colour, until the camera that follows the
// structure takes its place.
void AddMainCamera() {
  platform::SceneObject& object = *platform::SceneManager::CreateObject("Main Camera");
  object.SetTag("MainCamera");
  object.transform().SetPosition({0.0f, 0.0f, -10.0f});
  platform::Camera& camera = *object.AddComponent<platform::Camera>();
  const std::shared_ptr<GameConfig>& config = RemoteConfigLoader::CurrentGameConfig;
  if (config && config->CurrentSkyZoningConfig() && !config->CurrentSkyZoningConfig()->m_Colors.empty()) {
    camera.m_BackgroundColor = config->CurrentSkyZoningConfig()->m_Colors.front();
  }
}

}  // namespace

void GameScenes::Register() {
  platform::SceneManager::RegisterScene(c_StartupScene, &GameScenes::BuildStartupScene);
  platform::SceneManager::RegisterScene(c_GameScene, &GameScenes::BuildGameScene);
}

void GameScenes::BuildStartupScene(platform::Scene&) {
  LocalSdkDriver::EnsureExists();
  if (platform::FindObjectOfExactType<RemoteConfigLoader>() == nullptr) {
    platform::SceneManager::CreateObject("RemoteConfigLoader")->AddComponent<RemoteConfigLoader>();
  }
  platform::SceneManager::CreateObject("Preload")->AddComponent<Preload>();
}

void GameScenes::BuildGameScene(platform::Scene&) {
  AddMainCamera();
  platform::SceneObject& abTests = *platform::SceneManager::CreateObject("ABTestManager");
  abTests.AddComponent<ABTestManager>();
  AddScreens();
  platform::SceneManager::CreateObject("UIManager")->AddComponent<UIManager>();
  platform::SceneObject& managers = *platform::SceneManager::CreateObject("Managers");
  AddConfigured<FSMManager>(*managers.CreateChild("FSMManager"), [](FSMManager& fsm) {
    fsm.m_DefaultInputManager = TemplateAsset(DefaultInputManagerTemplate());
  });
}
