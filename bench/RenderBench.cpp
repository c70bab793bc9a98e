/// @file Cost of drawing a crowded world frame: 2000 pictures, 2000 links and a 500-point spline
/// shape at 540x960, on the GL device (headless, software GL where that is all there is) and on
/// the null device (submit, sort and build only), measured in the same run.
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/camera/CameraView.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/RenderContext.h"
#include "platform/render/components/RenderStage.h"
#include "platform/render/components/Renderer.h"
#include "platform/render/demo/StressScene.h"
#include "platform/render/device/NullDevice.h"
#include "platform/render/gl/GLDevice.h"
#include "platform/render/texture/TextureLibrary.h"
#include "platform/render/window/Window.h"
#include "platform/time/Time.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr glm::ivec2 c_Screen{540, 960};

/// The world of the figures, built fresh for each benchmark.
void BuildWorld() {
  platform::Log::SetConsoleEnabled(false);
  platform::Engine::ResetGlobals();
  platform::BuildRenderStressScene({2000, 2000, 500});
}

/// The CPU side of a frame alone: every renderer's Submit, then sorting and grouping. Keeps its
/// buffers from frame to frame, as the render stage does.
class CpuFrame {
 public:
  explicit CpuFrame(platform::TextureLibrary& textures)
      : m_Textures(textures), m_View(platform::Camera::main()->View()) {}

  void Run() {
    m_Batch.Clear();
    platform::RenderContext context{m_Batch, m_View, m_Textures, platform::Time::time};
    for (platform::Renderer* renderer : platform::Renderer::Visible()) renderer->Submit(context);
    m_Batch.Build(m_List);
    benchmark::DoNotOptimize(m_List.indices.data());
  }

  /// Seconds per frame over `frames` frames, after one to warm the buffers.
  double SecondsPerFrame(int frames) {
    Run();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) Run();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / frames;
  }

 private:
  platform::TextureLibrary& m_Textures;
  platform::CameraView m_View;
  platform::SpriteBatch m_Batch;
  platform::DrawList m_List;
};

// Submit, sort and build: what every frame costs on the main thread before GL sees it.
void BM_SubmitSortBuild(benchmark::State& state) {
  BuildWorld();
  platform::NullDevice device;
  platform::TextureLibrary textures(device);
  textures.CreateBuiltIns();
  platform::Camera::SetScreenSize(c_Screen);
  CpuFrame frame(textures);
  frame.Run();
  for (auto _ : state) frame.Run();
  platform::Engine::ResetGlobals();
}
BENCHMARK(BM_SubmitSortBuild)->Unit(benchmark::kMillisecond);

// The whole frame through the stage on the null device (its draw only counts and keeps a copy).
void BM_FrameNullDevice(benchmark::State& state) {
  BuildWorld();
  platform::NullDevice device;
  platform::TextureLibrary textures(device);
  textures.CreateBuiltIns();
  platform::RenderStage stage(device, textures);
  stage.SetScreenSize(c_Screen);
  for (auto _ : state) stage.Render();
  state.counters["draw_calls"] = device.Stats().drawCalls;
  state.counters["triangles"] = device.Stats().triangles;
  platform::Engine::ResetGlobals();
}
BENCHMARK(BM_FrameNullDevice)->Unit(benchmark::kMillisecond);

// The whole frame drawn by GL and waited for (glFinish), as a headless run or a phone does it.
// "vs_cpu" is this frame's time over the CPU side's, measured just before in the same process.
void BM_FrameGL(benchmark::State& state) {
  platform::WindowSettings settings;
  settings.headless = true;
  settings.size = c_Screen;
  std::unique_ptr<platform::Window> window = platform::Window::Create(settings);
  std::unique_ptr<platform::GLDevice> device =
      window ? platform::GLDevice::Create(window->GL(), window->Dialect(), window->Headless())
             : nullptr;
  if (!device) {
    state.SkipWithError("no GL context can be made here");
    return;
  }
  BuildWorld();
  {
    platform::TextureLibrary textures(*device);
    textures.CreateBuiltIns();
    platform::RenderStage stage(*device, textures);
    stage.SetScreenSize(c_Screen);
    const double cpuSeconds = CpuFrame(textures).SecondsPerFrame(50);
    stage.Render();  // the first frame sizes the buffers
    window->GL().Finish();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
      stage.Render();
      window->GL().Finish();
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    const double frameSeconds = spent.count() / static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpuSeconds * 1e3;
    state.counters["vs_cpu"] = frameSeconds / cpuSeconds;
    state.counters["draw_calls"] = device->Stats().drawCalls;
    state.SetLabel(window->Info().renderer);
  }
  platform::Engine::ResetGlobals();
}
BENCHMARK(BM_FrameGL)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
