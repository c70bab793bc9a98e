/// @file The running game: wires the engine's stages and backends, runs frames, answers scripts.
#pragma once

#include "AppOptions.h"
#include "StartupReport.h"
#include "automation/AutomationHost.h"
#include "platform/engine/Engine.h"
#include "platform/audio/AudioStage.h"
#include "platform/debug/DebugOverlay.h"
#include "platform/input/InputStage.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/components/RenderStage.h"
#include "platform/render/device/RenderDevice.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/texture/TextureLibrary.h"
#include "platform/ui/UIStage.h"
#include "platform/render/window/Window.h"
#include "platform/scene/Signal.h"
#include "platform/time/FrameLimiter.h"

#include <chrono>
#include <memory>
#include <vector>

namespace app {

/// Owns the engine and every stage for one run of the executable.
class GameApp final : public AutomationHost {
 public:
  explicit GameApp(AppOptions options);
  ~GameApp() override;

  /// Runs to the end (frame count, script end, or quit); answers the process exit status.
  int Run();

  // AutomationHost
  void RunFrame() override;
  // Scripts get the fixed step from the options, whatever m_LastDelta holds.
  float FrameDelta() const override { return m_Options.fixedDt; }
  void ScreenPointer(ScriptPointer action, glm::vec2 fraction) override;
  bool WorldPointer(ScriptPointer action, glm::vec2 world) override;
  bool PressButton(const std::string& name) override;
  bool PressKey(const std::string& name) override;
  bool RunDebugAction(const std::string& category, const std::string& name) override;
  bool Screenshot(const std::string& file) override;
  nlohmann::json State() override;

 private:
  void FindAssets();
  bool OpenWindow();
  void WireServices();
  void PresentFrame();
  void WireDebugOverlay();
  void ProvideState();
  int RunScript();
  void RunUntilDone();
  bool Finish();

  // Members are built in this order and destroyed in reverse, so the options come first and
  // outlast all the rest.
  AppOptions m_Options;
  // Declared ahead of the window, device and stages, so unless they are released earlier, they are
  // destroyed while the engine still exists.
  platform::Engine m_Engine;
  std::unique_ptr<platform::Window> m_Window;
  // Follows the window so that the device is destroyed before it; the texture and font libraries
  // follow the device for the same reason.
  std::unique_ptr<platform::RenderDevice> m_Device;
  std::unique_ptr<platform::TextureLibrary> m_Textures;
  std::unique_ptr<platform::FontLibrary> m_Fonts;
  std::unique_ptr<platform::RenderStage> m_RenderStage;
  std::unique_ptr<platform::ui::UIStage> m_UIStage;
  std::unique_ptr<platform::InputStage> m_InputStage;
  std::unique_ptr<platform::Physics2D> m_Physics;
  std::unique_ptr<platform::AudioStage> m_AudioStage;
  std::unique_ptr<platform::DebugOverlay> m_DebugOverlay;
  // Declared after the engine and the stages, so the tokens are destroyed before them; moving this
  // up would reverse that.
  std::vector<platform::SignalToken> m_Subscriptions;
  float m_LastDelta = 0.0f;
  // Starts at the clock's epoch, which is not a real frame time, so a difference taken from it
  // before the first assignment means nothing.
  std::chrono::steady_clock::time_point m_LastFrameAt{};
  platform::FrameLimiter m_Limiter;
  // Counts from the static start time, so work done before this object was constructed is included
  // in the launch time.
  StartupReport m_StartupReport{StartupReport::ProcessStart()};
};

}  // namespace app
