/// @file Cost of the zoning and sky per frame over a 300 m level (the shipped sets, sky and
/// bands: the two gradient lines and every sky object's clip, drawn on the null device), of
/// laying them out at a level's load, and of the darkness pass at 540x960: its CPU side on the
/// null device and, separately, the whole pass drawn by GL (software where that is all there is).
#include "core/config/GameConfig.h"
#include "core/remote/RemoteConfigLoader.h"
#include "core/zoning/Darkness.h"
#include "core/zoning/SkyZoningObject.h"
#include "level/LevelTypes.h"
#include "level/lifecycle/LevelManager.h"
#include "level/zoning/ZoningManager.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/LoopAnimation.h"
#include "platform/render/components/RenderStage.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/render/device/NullDevice.h"
#include "platform/render/gl/GLDevice.h"
#include "platform/render/texture/TextureLibrary.h"
#include "platform/render/window/Window.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

#include "support/BenchChecks.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr glm::ivec2 c_Screen{540, 960};
constexpr float c_LevelMeters = 300.0f;

/// The shipped zoning over a level from 0 to 300 m, its background laid out; null (the benchmark
/// failed) when the content is not there.
ZoningManager* BuildZoning(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  platform::Engine::ResetGlobals();
  RegisterLevelTypes();
  auto config = platform::Resources::Load<GameConfig>("GameConfigs/ControlGameConfig");
  auto zoningTemplate = platform::Resources::LoadTemplate("Zoning/ZoningManager");
  if (!bench::Require(state, config != nullptr && zoningTemplate != nullptr, "the shipped configuration and zoning load"))
    return nullptr;
  config->Initialize();
  RemoteConfigLoader::CurrentGameConfig = config;
  LevelManager* level = platform::SceneManager::CreateObject("LevelManager")->AddComponent<LevelManager>();
  level->m_CurrentLevelHeight = static_cast<int>(config->FromMeterToUnit(c_LevelMeters));
  ZoningManager* zoning = platform::Instantiate(*zoningTemplate)->GetComponent<ZoningManager>();
  zoning->GenerateNewSet();
  zoning->SetupBackground();
  const std::size_t objects = zoning->SkyObjects().size();
  if (!bench::Require(state, objects >= 5 && zoning->SkyBackground() != nullptr,
                      fmt::format("the sky holds {} objects and its gradient", objects)))
    return nullptr;
  return zoning;
}

/// A frame of the zoning: every sky object's start and clip, then the world drawn with a camera
/// at `height` (the gradients and whatever sky objects it sees).
void BM_ZoningSkyFrame(benchmark::State& state) {
  ZoningManager* zoning = BuildZoning(state);
  if (zoning == nullptr) return;
  {
    platform::NullDevice device;
    platform::TextureLibrary textures(device);
    textures.CreateBuiltIns();
    platform::RenderStage stage(device, textures);
    stage.SetScreenSize(c_Screen);
    platform::SceneObject* cameraObject = platform::SceneManager::CreateObject("Main Camera");
    cameraObject->transform().SetPosition({0.0f, static_cast<float>(state.range(0)), -25.0f});
    cameraObject->AddComponent<platform::Camera>()->m_OrthographicSize = 8.0f;
    std::vector<SkyZoningObject*> sky;
    std::vector<platform::LoopAnimation*> clips;
    for (const auto& object : zoning->SkyObjects()) {
      sky.push_back(object.Get());
      for (platform::LoopAnimation* clip : object->gameObject().GetComponentsInChildren<platform::LoopAnimation>()) clips.push_back(clip);
    }
    platform::Time::deltaTime = platform::Time::unscaledDeltaTime = 1.0f / 60.0f;
    for (auto _ : state) {
      for (SkyZoningObject* object : sky) object->Update();
      for (platform::LoopAnimation* clip : clips) clip->Update();
      stage.Render();
    }
    state.counters["sky_objects"] = static_cast<double>(sky.size());
    state.counters["clips"] = static_cast<double>(clips.size());
    state.counters["draw_calls"] = device.Stats().drawCalls;
    bench::Require(state, device.Stats().drawCalls > 0 && !clips.empty(),
                   fmt::format("the frame drew {} calls and played {} clips", device.Stats().drawCalls, clips.size()));
  }
  platform::Engine::ResetGlobals();
}
// The camera low in the level (the level's gradient), and high in the clouds' band.
BENCHMARK(BM_ZoningSkyFrame)->Arg(10)->Arg(45)->Unit(benchmark::kMicrosecond);

/// What a level's load spends on its background: the gradients and every band's objects.
void BM_ZoningSetupBackground(benchmark::State& state) {
  ZoningManager* zoning = BuildZoning(state);
  if (zoning == nullptr) return;
  for (auto _ : state) {
    zoning->SetupBackground();
    platform::SceneManager::FlushDestroyed();
  }
  state.counters["sky_objects"] = static_cast<double>(zoning->SkyObjects().size());
  platform::Engine::ResetGlobals();
}
BENCHMARK(BM_ZoningSetupBackground)->Unit(benchmark::kMicrosecond);

/// A main camera with the darkness and 30 lights, as a tower of 30 nodes has in a dark level.
Darkness* BuildDark() {
  platform::Engine::ResetGlobals();
  Darkness::SetEnabled(false);
  platform::SceneObject* mainObject = platform::SceneManager::CreateObject("Main Camera");
  mainObject->transform().SetPosition({0, 0, -25});
  mainObject->AddComponent<platform::Camera>()->m_OrthographicSize = 8.0f;
  platform::SceneObject* effect = mainObject->CreateChild("Darkness");
  effect->SetActive(false);
  platform::Camera* mask = platform::SceneManager::CreateObject("Light Mask")->AddComponent<platform::Camera>();
  Darkness* darkness = effect->AddComponent<Darkness>();
  darkness->m_MaskCam = mask;
  effect->SetActive(true);
  for (int i = 0; i < 30; ++i) {
    platform::SceneObject* light = platform::SceneManager::CreateObject("Light");
    light->SetLayer(Darkness::LightLayer());
    light->transform().SetPosition({-3.0f + 0.2f * static_cast<float>(i), -6.0f + 0.45f * static_cast<float>(i), 0});
    auto* disc = light->AddComponent<platform::SpriteRenderer>();
    disc->m_Sprite = "light-soft";
    disc->m_Size = {5.2f, 5.2f};
    disc->m_Blend = platform::BlendMode::ADDITIVE;
  }
  platform::Camera::SetScreenSize(c_Screen);
  Darkness::SetEnabled(true);
  return darkness;
}

/// The darkness's CPU side: the mask camera following, the lights' submit, the pass's quad.
void BM_DarknessCpu(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  platform::NullDevice device;
  platform::TextureLibrary textures(device);
  textures.CreateBuiltIns();
  platform::RenderStage stage(device, textures);
  stage.SetScreenSize(c_Screen);
  Darkness* darkness = BuildDark();
  stage.Render();
  const int withDarkness = device.Stats().passes;
  for (auto _ : state) {
    darkness->LateUpdate();
    stage.Render();
  }
  state.counters["passes"] = device.Stats().passes;
  bench::Require(state, withDarkness == 4,
                 fmt::format("the frame made {} passes (mask, screen, darkness, overlays expected)", withDarkness));
  Darkness::SetEnabled(false);
  platform::Engine::ResetGlobals();
}
BENCHMARK(BM_DarknessCpu)->Unit(benchmark::kMicrosecond);

/// The same frame drawn by GL and waited for; the label names the renderer (llvmpipe: software
/// fill, far slower than a phone's GPU). "without_ms" is the frame with the darkness off.
void BM_DarknessGL(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  platform::WindowSettings settings;
  settings.headless = true;
  settings.size = c_Screen;
  std::unique_ptr<platform::Window> window = platform::Window::Create(settings);
  std::unique_ptr<platform::GLDevice> device =
      window ? platform::GLDevice::Create(window->GL(), window->Dialect(), window->Headless()) : nullptr;
  if (!device) {
    bench::Fail(state, "no GL context can be made here: nothing was drawn");
    return;
  }
  {
    platform::TextureLibrary textures(*device);
    textures.CreateBuiltIns();
    platform::RenderStage stage(*device, textures);
    stage.SetScreenSize(c_Screen);
    Darkness* darkness = BuildDark();
    const auto timeFrames = [&](int frames) {
      stage.Render();
      window->GL().Finish();
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < frames; ++i) {
        stage.Render();
        window->GL().Finish();
      }
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
    };
    Darkness::SetEnabled(false);
    const double without = timeFrames(20);
    Darkness::SetEnabled(true);
    for (auto _ : state) {
      darkness->LateUpdate();
      stage.Render();
      window->GL().Finish();
    }
    state.counters["without_ms"] = without * 1e3;
    state.counters["passes"] = device->Stats().passes;
    state.SetLabel(window->Info().renderer);
    bench::Require(state, device->Stats().passes == 4, fmt::format("the frame made {} passes", device->Stats().passes));
    Darkness::SetEnabled(false);
  }
  platform::Engine::ResetGlobals();
}
BENCHMARK(BM_DarknessGL)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
