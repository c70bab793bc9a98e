#include "GameApp.h"

#include "automation/ScriptRunner.h"
#include "automation/StateDump.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/persist/DataPaths.h"
#include "platform/persist/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

#include <chrono>
#include <fstream>
#include <sstream>

namespace app {
namespace {

platform::PointerAction ToPointerAction(ScriptPointer action) {
  switch (action) {
    case ScriptPointer::DOWN: return platform::PointerAction::PRESS;
    case ScriptPointer::MOVE: return platform::PointerAction::MOVE;
    case ScriptPointer::UP: return platform::PointerAction::RELEASE;
  }
  return platform::PointerAction::MOVE;
}

// Scripted pointers use their own contact id so they never collide with the mouse.
constexpr int c_ScriptPointerId = 0;

}  // namespace

GameApp::GameApp(AppOptions options) : m_Options(std::move(options)) {}

GameApp::~GameApp() {
  StateDump::Reset();
  m_Subscriptions.clear();
  if (m_InputStage) m_Engine.RemoveStage(*m_InputStage);
}

int GameApp::Run() {
  if (!m_Options.dataDir.empty()) platform::DataPaths::SetDataDir(m_Options.dataDir);
  platform::Prefs::Open(platform::DataPaths::DataDir());
  if (!m_Options.headless) {
    platform::Log::Warning("No window in this build yet: running headless");
    m_Options.headless = true;
  }
  WireServices();
  ProvideState();

  platform::SceneManager::RegisterScene("Empty", [](platform::Scene&) {});
  platform::SceneManager::LoadScene(0);

  const int status = m_Options.script.empty() ? (RunUntilDone(), 0) : RunScript();
  const bool finished = Finish();
  platform::Prefs::Save();
  platform::Log::Info("Ran {} frames, game time {:.2f} s", platform::Time::frameCount, platform::Time::time);
  return status != 0 ? status : (finished ? 0 : 1);
}

void GameApp::WireServices() {
  m_Engine.SetRenderEnabled(!m_Options.headless || !m_Options.screenshot.empty());
  m_InputStage = std::make_unique<platform::InputStage>(platform::Input::System());
  m_Subscriptions.push_back(m_InputStage->onQuit.Subscribe([this] { m_Engine.RequestQuit(); }));
  m_Subscriptions.push_back(m_InputStage->onPause.Subscribe([] { platform::Prefs::Save(); }));
  m_Engine.AddStage(*m_InputStage);
}

void GameApp::ProvideState() {
  StateDump::Provide("frame", [] { return platform::Time::frameCount; });
  StateDump::Provide("time", [] { return platform::Time::time; });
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
}

void GameApp::RunUntilDone() {
  for (int frame = 0; !m_Engine.QuitRequested() && (m_Options.frames <= 0 || frame < m_Options.frames); ++frame) {
    RunFrame();
  }
}

int GameApp::RunScript() {
  std::ifstream in(m_Options.script, std::ios::binary);
  if (!in) {
    platform::Log::Error("Cannot read the script '{}'", m_Options.script);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  const ScriptOutcome outcome = ScriptRunner(*this).Run(ParseScript(text.str(), m_Options.script), m_Options.script);
  if (!outcome.passed) {
    platform::Log::Error("Script failed: {}", outcome.message);
    return 1;
  }
  platform::Log::Info("Script '{}' passed", m_Options.script);
  return 0;
}

bool GameApp::Finish() {
  bool ok = true;
  if (!m_Options.dumpState.empty()) ok = WriteStateFile(State(), m_Options.dumpState) && ok;
  if (!m_Options.screenshot.empty()) ok = Screenshot(m_Options.screenshot) && ok;
  return ok;
}

void GameApp::ScreenPointer(ScriptPointer action, glm::vec2 fraction) {
  platform::InputSystem& input = platform::Input::System();
  input.InjectPointer(c_ScriptPointerId, ToPointerAction(action), input.screenMetrics().FromFraction(fraction.x, fraction.y));
}

bool GameApp::WorldPointer(ScriptPointer, glm::vec2) {
  platform::Log::Error("World positions need the game camera, which this build does not have yet");
  return false;
}

bool GameApp::PressButton(const std::string& name) {
  platform::Log::Error("Cannot press '{}': this build has no UI buttons yet", name);
  return false;
}

bool GameApp::Screenshot(const std::string& file) {
  platform::Log::Error("Cannot save the screenshot '{}': this build does not render yet", file);
  return false;
}

nlohmann::json GameApp::State() { return StateDump::Collect(); }

}  // namespace app
