#include "core/startup/GameScenes.h"

#include "core/incremental/IncrementalButtonsPanel.h"
#include "core/phases/FSMManager.h"
#include "core/phases/IdleInputManager.h"
#include "core/abtests/ABTestManager.h"
#include "core/remote/RemoteConfigLoader.h"
#include "core/singletons/InterfaceRef.h"
#include "core/screens/ScreenLayout.h"
#include "core/screens/UIManager.h"
#include "core/sdk/LocalSdkDriver.h"
#include "core/shop/ShopManager.h"
#include "core/startup/Preload.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/SortingLayers.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

struct SceneHooks {
  GameScenes::CameraMaker camera;
  std::vector<GameScenes::ScenePart> parts;
};

SceneHooks& Hooks() {
  static SceneHooks s_Hooks;
  return s_Hooks;
}

// A screen is a full-screen panel with its title until its own layout replaces it.
template <class View>
platform::SceneObject* AddScreen(platform::SceneObject& canvas, const char* name, const char* title,
                                 float titleFromTop = ScreenLayout::c_TitleFromTop) {
  platform::SceneObject* screen = ScreenLayout::CreatePanel(canvas, name);
  screen->AddComponent<View>();
  ScreenLayout::AddTitle(*screen, title, titleFromTop);
  return screen;
}

// The shop's screen, shown by the shop manager rather than by a view of the screen manager.
void AddShopScreen(platform::SceneObject& canvas) {
  platform::SceneObject* screen = ScreenLayout::CreatePanel(canvas, "ShopVisual");
  ShopVisual* visual = screen->AddComponent<ShopVisual>();
  ScreenLayout::AddTitle(*screen, "Shop");
  visual->m_CloseButton = ScreenLayout::AddButton(*screen, "ShopCloseButton", "Close");
}

void AddScreens() {
  platform::SceneObject& canvas = *ScreenLayout::CreateCanvas("Canvas", 0);
  IncrementalButtonsPanel::Add(*AddScreen<MainMenuView>(canvas, "MainMenuView", "LINKSPIRE"));
  AddScreen<GameView>(canvas, "GameView", "Build!");
  AddScreen<SuccessView>(canvas, "SuccessView", "LEVEL COMPLETED!");
  AddScreen<FailureView>(canvas, "FailureView", "LEVEL FAILED");
  AddScreen<WorldsView>(canvas, "WorldsView", "Worlds");
  AddScreen<LevelsView>(canvas, "LevelsView", "Levels");
  AddScreen<MinigameView>(canvas, "MinigameView", "Build higher!");
  // Shown together with the game screen: its title sits below the game screen's.
  AddScreen<NodesBarView>(canvas, "NodesBarView", "Nodes", ScreenLayout::c_TitleFromTop + 90.0f);
  AddScreen<LandmarkUnlockView>(canvas, "LandmarkUnlockView", "New landmark");
  AddScreen<LeaderboardView>(canvas, "LeaderboardView", "Leaderboard");
  AddScreen<StructureSkinUnlockView>(canvas, "StructureSkinUnlockView", "New skin");
  AddShopScreen(canvas);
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
std::shared_ptr<platform::SceneObject> IdleInputManagerTemplate() {
  static const auto* s_Template = new std::shared_ptr<platform::SceneObject>([] {
    std::shared_ptr<platform::SceneObject> root = platform::SceneObject::CreateTemplate("InputManager");
    root->AddComponent<IdleInputManager>();
    return root;
  }());
  return *s_Template;
}

// The authored building input; the idle stand-in when it does not load or holds no input
// manager (a build without the structure's types), so the phases still switch input on and off.
TemplateAsset DefaultInputManager() {
  TemplateAsset authored = TemplateAsset::Load(GameScenes::c_DefaultInputManagerTemplate);
  if (authored && FindInterfaceIn<InputControl>(*authored.Get())) return authored;
  platform::Log::Warning("The input manager '{}' holds no input; input stays idle",
                         GameScenes::c_DefaultInputManagerTemplate);
  return TemplateAsset(IdleInputManagerTemplate());
}

// The world's camera (the one that follows the structure when a maker is set), cleared to the
// sky's lowest colour.
void AddMainCamera() {
  platform::SceneObject* object = Hooks().camera ? Hooks().camera() : nullptr;
  platform::Camera* made = object != nullptr ? object->GetComponent<platform::Camera>() : nullptr;
  if (object != nullptr && made == nullptr) {
    platform::Log::Error("The game's camera '{}' has no camera component; a plain camera is used",
                         object->GetName());
    platform::Destroy(*object);
  }
  if (made == nullptr) {
    object = platform::SceneManager::CreateObject("Main Camera");
    object->transform().SetPosition({0.0f, 0.0f, -10.0f});
    made = object->AddComponent<platform::Camera>();
  }
  object->SetTag("MainCamera");
  platform::Camera& camera = *made;
  const std::shared_ptr<GameConfig>& config = RemoteConfigLoader::CurrentGameConfig;
  if (config && config->CurrentSkyZoningConfig() && !config->CurrentSkyZoningConfig()->m_Colors.empty()) {
    camera.m_BackgroundColor = config->CurrentSkyZoningConfig()->m_Colors.front();
  }
}

// The A/B test manager as authored: its sets and this build's cohort. Made before the phase
// manager, which reads the set in force when it wakes.
void AddABTestManager() {
  const std::shared_ptr<platform::SceneObject> authored =
      platform::Resources::LoadTemplate(GameScenes::c_ABTestManagerTemplate);
  if (authored && authored->GetComponent<ABTestManager>() != nullptr) {
    platform::Instantiate(*authored);
    return;
  }
  platform::Log::Error("The A/B test manager '{}' did not load; every A/B value reads inactive",
                       GameScenes::c_ABTestManagerTemplate);
  platform::SceneManager::CreateObject("ABTestManager")->AddComponent<ABTestManager>();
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

void GameScenes::BuildGameScene(platform::Scene& scene) {
  platform::SortingLayers::Set(
      std::vector<std::string>(std::begin(c_SortingLayers), std::end(c_SortingLayers)));
  AddMainCamera();
  AddABTestManager();
  AddScreens();
  platform::SceneManager::CreateObject("UIManager")->AddComponent<UIManager>();
  platform::SceneObject& managers = *platform::SceneManager::CreateObject("Managers");
  AddConfigured<FSMManager>(*managers.CreateChild("FSMManager"), [](FSMManager& fsm) {
    fsm.m_DefaultInputManager = DefaultInputManager();
  });
  managers.CreateChild("ShopManager")->AddComponent<ShopManager>();
  for (const ScenePart& part : Hooks().parts) part(scene);
}

void GameScenes::SetCameraMaker(CameraMaker maker) { Hooks().camera = std::move(maker); }

void GameScenes::AddScenePart(ScenePart part) { Hooks().parts.push_back(std::move(part)); }

void GameScenes::ResetSceneParts() { Hooks() = SceneHooks{}; }
