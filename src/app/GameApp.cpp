#include "GameApp.h"

#include "DemoScene.h"
#include "GameSceneSetup.h"
#include "automation/PowerUpsState.h"
#include "packages/incremental/IncrementalCurrency.h"
#include "LevelViewer.h"
#include "StructuresDemo.h"
#include "automation/ElementsState.h"
#include "automation/ScriptFile.h"
#include "automation/ScriptRunner.h"
#include "core/CoreState.h"
#include "core/GameBootstrap.h"
#include "core/singletons/SingletonMB.h"
#include "automation/StateDump.h"
#include "platform/audio/Audio.h"
#include "platform/audio/ClipSynth.h"
#include "platform/assets/Resources.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/components/Camera.h"
#include "platform/render/device/NullDevice.h"
#include "platform/render/gl/GLDevice.h"
#include "platform/render/texture/ImageFile.h"
#include "platform/log/Log.h"
#include "platform/persist/DataPaths.h"
#include "platform/persist/Prefs.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/debug/panel/DebugPanel.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/UIScreen.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/time/Time.h"
#include "platform/math/Rounding.h"
#include "crowd/workers/CrowdCharacter.h"
#include "crowd/workers/WorkerLooks.h"
#include "level/lifecycle/LevelManager.h"
#include "core/startup/GameScenes.h"
#include "elements/ElementsTypes.h"
#include "packages/shop/ShopSaver.h"
#include "structure/StructureTypes.h"
#include "level/LevelTypes.h"
#include "level/pieces/LevelPieces.h"
#include "level/progression/ProgressionManager.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"
#include "ui/cameras/MainCamera.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_stdinc.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace app {
namespace {

platform::PointerAction ToPointerAction(ScriptPointer action) {
  switch (action) {
    case ScriptPointer::DOWN: return platform::PointerAction::PRESS;
    case ScriptPointer::MOVE: return platform::PointerAction::MOVE;
    case ScriptPointer::UP: return platform::PointerAction::RELEASE;
  }
  // Reached just for a value outside the three enumerators; a move neither presses nor releases
  // anything.
  return platform::PointerAction::MOVE;
}

// Scripted pointers use their own contact id so they never collide with the mouse.
constexpr int c_ScriptPointerId = 0;

// Nodes that are part of the structure: linked or frozen in place, not the one being dragged.
int PlacedNodes(const BallManager& balls) {
  int count = 0;
  for (const platform::Ref<Ball>& slot : balls.m_Balls) {
    const Ball* ball = slot.Get();
    // Empty slots are skipped, and a node that is both linked and frozen counts once. With one
    // frozen node, two linked ones and one being dragged, the answer is 3.
    if (ball != nullptr && (ball->m_IsLinked || ball->IsFrozen())) ++count;
  }
  return count;
}

// A node made by a touch and not (yet) part of the structure: the one the finger drags.
bool HoldsNode(const BallManager& balls) {
  for (const platform::Ref<Ball>& slot : balls.m_Balls) {
    const Ball* ball = slot.Get();
    if (ball != nullptr && !ball->m_IsLinked && !ball->IsFrozen()) return true;
  }
  return false;
}

bool CanBePressed(const platform::ui::Button& button) { return button.isActiveAndEnabled() && button.IsInteractable(); }

// The names of the buttons a player could press now, sorted, each once.
nlohmann::json PressableButtons() {
  std::vector<std::string> names;
  for (platform::ui::Button* button : platform::FindObjectsOfType<platform::ui::Button>()) {
    if (CanBePressed(*button)) names.push_back(button->gameObject().GetName());
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace

GameApp::GameApp(AppOptions options) : m_Options(std::move(options)) {}

GameApp::~GameApp() {
  // The state providers and the signal handlers capture `this`, so they are dropped before any
  // member they read.
  StateDump::Reset();
  GameScenes::ResetSceneParts();
  m_Subscriptions.clear();
  // Objects hold textures and sounds of the stages below: they go first.
  platform::Engine::ResetGlobals();
  for (platform::FrameStage* stage : std::initializer_list<platform::FrameStage*>{
           m_InputStage.get(), m_Physics.get(), m_UIStage.get(), m_AudioStage.get(), m_RenderStage.get(),
           m_DebugOverlay.get()}) {
    // A stage pointer is null when Run stopped before WireServices, for example because no window
    // opened.
    if (stage) m_Engine.RemoveStage(*stage);
  }
  // ImGui's GL shutdown needs the context: the overlay goes before the window.
  m_DebugOverlay.reset();
  platform::DebugPanel::Reset();
  // From here on users go before what they use: the stages hold the libraries and the device, the
  // libraries hold the device, and the GL device needs the window's context until it is gone.
  m_Physics.reset();
  m_UIStage.reset();
  m_RenderStage.reset();
  m_Fonts.reset();
  m_Textures.reset();
  m_Device.reset();
  m_Window.reset();
}

int GameApp::Run() {
  if (!m_Options.dataDir.empty()) {
    platform::DataPaths::SetDataDir(m_Options.dataDir);
  } else if (!std::getenv("LINKSPIRE_DATA_DIR")) {
    // The player's own data folder, as the platform names it.
    if (char* pref = SDL_GetPrefPath("Linkspire", "Linkspire")) {
      platform::DataPaths::SetDataDir(pref);
      SDL_free(pref);
    }
  }
  FindAssets();
  // Held until exit; a second game on this folder reads it but saves nothing (warned here).
  platform::DataPaths::ClaimDataDir();
  platform::Prefs::Open(platform::DataPaths::DataDir());
  if (!OpenWindow()) return 1;
  // Until the game sets its own rate, a window runs at a phone's usual 60 frames per second.
  if (!m_Options.headless && platform::Time::targetFrameRate <= 0) platform::Time::targetFrameRate = 60;
  WireServices();
  ProvideState();

  if (m_Options.demo == "structures") {
    platform::SceneManager::LoadScene(RegisterStructuresDemoScene());
  } else if (m_Options.demo == "level") {
    platform::SceneManager::LoadScene(
        RegisterLevelViewerScene({m_Options.level.value_or(0), m_Options.levelList, m_Options.levelSetup}));
  } else if (!m_Options.demo.empty()) {
    platform::SceneManager::LoadScene(RegisterDemoScene());
  } else {
    SetUpGameScene(m_Options.sandbox, m_Options.sandboxContent);
    WireLocalServices(platform::DataPaths::DataDir());
    platform::SceneManager::LoadScene(0);
  }

  const int status = m_Options.script.empty() ? (RunUntilDone(), 0) : RunScript();
  const bool finished = Finish();
  SingletonRegistry::MarkQuitting();
  platform::Prefs::Save();
  platform::Log::Info("Ran {} frames, game time {:.2f} s", platform::Time::frameCount, platform::Time::time);
  return status != 0 ? status : (finished ? 0 : 1);
}

// Runs started from another folder still find the game's data.
void GameApp::FindAssets() {
  platform::Resources::FallBackTo(LINKSPIRE_SOURCE_ASSETS);
}

// Headless runs draw too (through SDL's offscreen driver), so screenshots show what a player
// sees. Without any GL a headless run goes on with the null device; a windowed run cannot.
bool GameApp::OpenWindow() {
  platform::WindowSettings settings;
  settings.headless = m_Options.headless;
  settings.vsync = !m_Options.headless;
  m_Window = platform::Window::Create(settings);
  if (m_Window) {
    m_Options.headless = m_Window->Headless();
    m_Device = platform::GLDevice::Create(m_Window->GL(), m_Window->Dialect(), m_Window->Headless());
  }
  if (!m_Device) {
    if (!m_Options.headless) {
      platform::Log::Error("No window with a GL context could be opened");
      return false;
    }
    platform::Log::Warning("No GL here: running headless without drawing (screenshots are empty)");
    m_Device = std::make_unique<platform::NullDevice>();
  }
  m_Textures = std::make_unique<platform::TextureLibrary>(*m_Device);
  m_Textures->CreateBuiltIns();
  WorkerLooks::AddTo(*m_Textures);
  m_Fonts = std::make_unique<platform::FontLibrary>(*m_Device);
  m_RenderStage = std::make_unique<platform::RenderStage>(*m_Device, *m_Textures);
  return true;
}

void GameApp::WireServices() {
  m_InputStage = std::make_unique<platform::InputStage>(platform::Input::System());
  if (m_Window) m_InputStage->SetWindow(m_Window->SdlWindow());
  m_Subscriptions.push_back(m_InputStage->onQuit.Subscribe([this] {
    SingletonRegistry::MarkQuitting();
    m_Engine.RequestQuit();
  }));
  m_Subscriptions.push_back(m_InputStage->onPause.Subscribe([] {
    platform::Prefs::Save();
    if (ProgressionManager* progression = ProgressionManager::Instance()) progression->OnApplicationPause(true);
    Korvan::Shop::ShopSaver::NotifyApplicationPause(true);
    platform::Audio::System().SetPaused(true);
  }));
  m_Subscriptions.push_back(m_InputStage->onResume.Subscribe([] {
    if (ProgressionManager* progression = ProgressionManager::Instance()) progression->OnApplicationPause(false);
    Korvan::Shop::ShopSaver::NotifyApplicationPause(false);
    platform::Audio::System().SetPaused(false);
  }));
  m_Engine.AddStage(*m_InputStage);

  platform::RegisterPhysicsTypes();
  RegisterStructureTypes();
  RegisterLevelTypes();
  RegisterElementsTypes();
  m_Physics = std::make_unique<platform::Physics2D>();
  m_Physics->ApplyProjectSettings();
  m_Engine.AddStage(*m_Physics);

  // The UI reads input after the input stage and draws over the world as a render overlay.
  m_UIStage = std::make_unique<platform::ui::UIStage>(*m_Device, m_Textures.get(), m_Fonts.get(),
                                                      platform::Input::System());
  m_UIStage->SetDrawsInRender(false);
  m_RenderStage->AddOverlay([this](platform::RenderDevice&) { m_UIStage->Draw(); });
  m_Engine.AddStage(*m_UIStage);

  platform::AudioSystem& audio = platform::Audio::System();
  platform::ClipSynth::AddStandardClips(audio.clips());
  m_AudioStage = std::make_unique<platform::AudioStage>(audio);
  m_AudioStage->OpenDeviceInBackground();
  m_Engine.AddStage(*m_AudioStage);

  m_Engine.AddStage(*m_RenderStage);
  WireDebugOverlay();
}

// Last in the frame: it reads this frame's input and draws over the UI.
void GameApp::WireDebugOverlay() {
  m_DebugOverlay = std::make_unique<platform::DebugOverlay>(platform::Input::System());
  if (m_Window) m_DebugOverlay->AttachWindow(*m_Window);
  m_DebugOverlay->Listen(*m_InputStage);
  m_DebugOverlay->SetRenderDevice(m_Device.get());
  m_DebugOverlay->SetDrawsInRender(false);
  // Added after the UI's overlay, which is what puts it on top.
  m_RenderStage->AddOverlay([this](platform::RenderDevice&) { m_DebugOverlay->Draw(); });
  m_Engine.AddStage(*m_DebugOverlay);
  // The toggle keeps no state of its own. Switching it on writes a notch with y at 68, which the
  // first function reads as on; switching it off writes zeros.
  platform::DebugPanel::AddToggle(
      "Screen", "Fake notch", [] { return platform::ui::UIScreen::DebugNotch().y > 0.0f; },
      [](bool on) { platform::ui::UIScreen::SetDebugNotch(on ? 88.0f : 0.0f, on ? 68.0f : 0.0f); });
}

// Shows the finished frame, then passes on the drawable's size, so a resized window takes effect
// from the next frame. A headless window has nothing to swap, and its size is also given to the
// input system here: a 1080 by 1920 drawable becomes {1080, 1920, 1080, 1920}.
void GameApp::PresentFrame() {
  if (!m_Window) return;
  if (!m_Window->Headless()) m_Window->SwapBuffers();
  const glm::ivec2 drawable = m_Window->DrawableSize();
  m_RenderStage->SetScreenSize(drawable);
  if (m_Window->Headless()) {
    platform::Input::System().SetScreenMetrics({drawable.x, drawable.y, drawable.x, drawable.y});
  }
}

void GameApp::ProvideState() {
  ProvidePowerUpsState();
  ProvideElementsState();
  StateDump::Provide("frame", [] { return platform::Time::frameCount; });
  StateDump::Provide("time", [] { return platform::Time::time; });
  StateDump::Provide("nodes", []() -> nlohmann::json {
    const BallManager* balls = BallManager::Instance();
    if (balls == nullptr) return nullptr;
    return PlacedNodes(*balls);
  });
  StateDump::Provide("coins", [] { return IncrementalFramework::IncrementalCurrency::GetCurrency(); });
  StateDump::Provide("held_node", []() -> nlohmann::json {
    const BallManager* balls = BallManager::Instance();
    if (balls == nullptr) return nullptr;
    return HoldsNode(*balls);
  });
  StateDump::Provide("node_supply", []() -> nlohmann::json {
    const LevelManager* level = LevelManager::Instance();
    if (level == nullptr) return nullptr;
    return level->CurrentNodeCount;
  });
  // The level in play, from its load on; null before the first level and in the sandbox.
  StateDump::Provide("level_index", []() -> nlohmann::json {
    const LevelManager* level = LevelManager::Instance();
    if (level == nullptr || level->m_LevelIndex < 0) return nullptr;
    return level->m_LevelIndex;
  });
  // Hex text over every body's position, angle and velocity bits and the level's counters.
  StateDump::Provide("state_hash", [this]() -> nlohmann::json {
    const std::uint64_t physics = m_Physics ? m_Physics->StateHash() : 0;
    const LevelManager* level = LevelManager::Instance();
    return fmt::format("{:016x}", level != nullptr ? level->StateHash(physics) : physics);
  });
  StateDump::Provide("checkpoint", []() -> nlohmann::json {
    const LevelManager* level = LevelManager::Instance();
    if (level == nullptr || !level->m_CurrentLevel) return nullptr;
    return level->m_CurrentCheckpoint;
  });
  StateDump::Provide("goal_reached", []() -> nlohmann::json {
    const LevelManager* level = LevelManager::Instance();
    if (level == nullptr || !level->m_CurrentLevel) return nullptr;
    return level->ConnectedToChief();
  });
  StateDump::Provide("revives", []() -> nlohmann::json {
    const LevelManager* level = LevelManager::Instance();
    if (level == nullptr || !level->m_CurrentLevel) return nullptr;
    return level->m_ReviveCount;
  });
  // A level's greatest height; the sandbox, which has no level to keep it, its current one.
  StateDump::Provide("max_height_m", []() -> nlohmann::json {
    const LevelManager* level = LevelManager::Instance();
    if (level == nullptr) return nullptr;
    const int units = level->m_CurrentLevel ? level->MaxReachedHeight : level->GetCurrentHighestHeight();
    return platform::TruncToInt(level->ConvertUnitToMeter(static_cast<float>(units)));
  });
  StateDump::Provide("buttons", []() -> nlohmann::json { return PressableButtons(); });
  // The saved game as the progression holds it (written at every change).
  StateDump::Provide("current_level", []() -> nlohmann::json {
    ProgressionManager* progression = ProgressionManager::Instance();
    if (progression == nullptr) return nullptr;
    return progression->GameData().m_CurrentLevel;
  });
  StateDump::Provide("best_score", []() -> nlohmann::json {
    ProgressionManager* progression = ProgressionManager::Instance();
    if (progression == nullptr) return nullptr;
    return progression->GameData().m_BestScore;
  });
  StateDump::Provide("exotic_index", []() -> nlohmann::json {
    ProgressionManager* progression = ProgressionManager::Instance();
    if (progression == nullptr) return nullptr;
    return progression->GameData().m_ExoticLevelIndex;
  });
  // Hex text: a 64-bit number would lose digits in a script's comparison.
  StateDump::Provide("level_hash", []() -> nlohmann::json {
    const LevelManager* level = LevelManager::Instance();
    if (level == nullptr || !level->m_CurrentLevel) return nullptr;
    return fmt::format("{:016x}", LevelPieces::LevelHash(*level));
  });
  // The level's workers, and how many of them have reached the goal.
  StateDump::Provide("workers", []() -> nlohmann::json {
    const LevelManager* level = LevelManager::Instance();
    if (level == nullptr) return nullptr;
    int count = 0;
    for (const platform::Ref<CrowdCharacter>& worker : level->m_People) count += worker ? 1 : 0;
    return count;
  });
  StateDump::Provide("workers_at_exit", []() -> nlohmann::json {
    const LevelManager* level = LevelManager::Instance();
    if (level == nullptr) return nullptr;
    int count = 0;
    for (const platform::Ref<CrowdCharacter>& worker : level->m_People) count += worker && worker->m_ReachedExit ? 1 : 0;
    return count;
  });
  StateDump::Provide("camera", []() -> nlohmann::json {
    const MainCamera* camera = MainCamera::Instance();
    if (camera == nullptr) return nullptr;
    const glm::vec3 position = camera->transform().position();
    return {{"x", position.x}, {"y", position.y}, {"size", camera->m_YSize()}};
  });
  // A headless frame takes no real time, so a frame rate only means something in a window.
  StateDump::Provide("fps", [this]() -> nlohmann::json {
    if (m_Options.headless || m_LastDelta <= 0.0f) return nullptr;
    return 1.0f / m_LastDelta;
  });
}

void GameApp::RunFrame() {
  float delta = m_Options.fixedDt;
  if (!m_Options.headless) {
    const auto now = std::chrono::steady_clock::now();
    if (m_LastFrameAt != std::chrono::steady_clock::time_point{}) {
      delta = std::chrono::duration<float>(now - m_LastFrameAt).count();
    }
    m_LastFrameAt = now;
  }
  m_LastDelta = delta;
  m_Engine.RunFrame(delta);
  PresentFrame();
  m_StartupReport.AfterFrame();
  // A window paces itself to the target frame rate (vsync alone is not always granted).
  if (!m_Options.headless) m_Limiter.WaitForNextFrame();
}

void GameApp::RunUntilDone() {
  // A count of 0 or less means no limit. A count of 3 runs frames 0, 1 and 2 unless a quit comes
  // first.
  for (int frame = 0; !m_Engine.QuitRequested() && (m_Options.frames <= 0 || frame < m_Options.frames); ++frame) {
    RunFrame();
  }
}

int GameApp::RunScript() {
  const ScriptFile file = ReadScriptFile(m_Options.script);
  if (file.error) {
    platform::Log::Error("{}", *file.error);
    return 1;
  }
  const ScriptOutcome outcome = ScriptRunner(*this).Run(ParseScript(file.text, m_Options.script), m_Options.script);
  if (!outcome.passed) {
    platform::Log::Error("Script failed: {}", outcome.message);
    return 1;
  }
  platform::Log::Info("Script '{}' passed", m_Options.script);
  return 0;
}

bool GameApp::Finish() {
  bool ok = true;
  // The call stands left of `&& ok`, so the screenshot is still tried when the state file fails,
  // and one failure is enough to answer false.
  if (!m_Options.dumpState.empty()) ok = WriteStateFile(State(), m_Options.dumpState) && ok;
  if (!m_Options.screenshot.empty()) ok = Screenshot(m_Options.screenshot) && ok;
  return ok;
}

// Turns a fraction of the screen into pixels with the current screen metrics. It runs no frame, so
// the caller has to run one before the game responds.
void GameApp::ScreenPointer(ScriptPointer action, glm::vec2 fraction) {
  platform::InputSystem& input = platform::Input::System();
  input.InjectPointer(c_ScriptPointerId, ToPointerAction(action), input.screenMetrics().FromFraction(fraction.x, fraction.y));
}

bool GameApp::WorldPointer(ScriptPointer action, glm::vec2 world) {
  platform::Camera* camera = platform::Camera::main();
  if (!camera) {
    platform::Log::Error("No main camera to place the world position ({}, {}) on screen", world.x, world.y);
    return false;
  }
  // The point is taken on the z = 0 plane, and the depth of the result is dropped.
  const glm::vec3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
  platform::Input::System().InjectPointer(c_ScriptPointerId, ToPointerAction(action), {screen.x, screen.y});
  return true;
}

// Screens share button names ("RetryButton" on the success and the failure screen): the one
// that can be pressed now, on a shown screen, is the one pressed.
bool GameApp::PressButton(const std::string& name) {
  bool found = false;
  for (platform::ui::Button* button : platform::FindObjectsOfType<platform::ui::Button>()) {
    if (button->gameObject().GetName() != name) continue;
    found = true;
    if (!CanBePressed(*button)) continue;
    return platform::ui::EventSystem::Main().SimulateClick(button->gameObject());
  }
  if (found) {
    // A screen takes touches only once it has faded in: `until buttons == NAME` waits for it.
    platform::Log::Error("The button '{}' is there but cannot be pressed now", name);
  } else {
    platform::Log::Error("No button named '{}'", name);
  }
  return false;
}

bool GameApp::PressKey(const std::string& name) {
  const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
  if (key == SDLK_UNKNOWN) return false;
  // The frame between press and release lets the game see the key held down; the release is seen
  // in the frame after. Unlike the pointer calls, this one moves game time on.
  platform::Input::System().InjectKey(key, true);
  RunFrame();
  platform::Input::System().InjectKey(key, false);
  return true;
}

bool GameApp::RunDebugAction(const std::string& category, const std::string& name) {
  return platform::DebugPanel::RunAction(category, name);
}

// The last frame drawn, read back from the screen's framebuffer.
bool GameApp::Screenshot(const std::string& file) {
  if (!m_Window) {
    platform::Log::Error("Cannot save the screenshot '{}': nothing is drawn without GL", file);
    return false;
  }
  // Draws the current state again without advancing the game, because after a buffer swap the back
  // buffer's content is undefined in GL.
  m_RenderStage->Render();
  return platform::SavePng(m_Device->ReadPixels({}), file);
}

nlohmann::json GameApp::State() {
  nlohmann::json state = StateDump::Collect();
  const nlohmann::json core = CoreStateJson();
  // On equal keys the core's value replaces the one from a provider.
  state.update(core);
  return state;
}

}  // namespace app
