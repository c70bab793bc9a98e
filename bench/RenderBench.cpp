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

#include "support/BenchChecks.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <memory>

namespace {

constexpr glm::ivec2 c_Screen{540, 960};
constexpr platform::StressSceneSize c_World{2000, 2000, 500};

/// The world of the figures, built fresh for each benchmark; false (the benchmark failed) when
/// its pictures are not all there.
bool BuildWorld(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  platform::Engine::ResetGlobals();
  platform::BuildRenderStressScene(c_World);
  const std::size_t renderers = platform::Renderer::Visible().size();
  return bench::Require(state, renderers > static_cast<std::size_t>(c_World.sprites),
                        fmt::format("the world holds {} renderers for {} pictures, {} link segments "
                                    "and a spline",
                                    renderers, c_World.sprites, c_World.lineSegments));
}

/// Fails unless the frame drew triangles.
void RequireDrawn(benchmark::State& state, const platform::DeviceStats& stats) {
  bench::Require(state, stats.drawCalls > 0 && stats.triangles > 0,
                 fmt::format("the frame made {} draw calls of {} triangles", stats.drawCalls, stats.triangles));
}

/// The CPU side of a frame alone: every renderer's Submit, then sorting and grouping. Keeps its
/// buffers from frame to frame, as the render stage does.
class CpuFrame {
 public:
  explicit CpuFrame(platform::TextureLibrary& textures)
      : m_Textures(textures), m_View(platform::Camera::main()->View()) {}

  /// Indices of the last frame's draw list.
  std::size_t IndexCount() const { return m_List.indices.size(); }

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
  if (!BuildWorld(state)) return;
  platform::NullDevice device;
  platform::TextureLibrary textures(device);
  textures.CreateBuiltIns();
  platform::Camera::SetScreenSize(c_Screen);
  CpuFrame frame(textures);
  frame.Run();
  for (auto _ : state) frame.Run();
  bench::Require(state, frame.IndexCount() > 0, "the frame's draw list is empty");
  platform::Engine::ResetGlobals();
}
BENCHMARK(BM_SubmitSortBuild)->Unit(benchmark::kMillisecond);

// The whole frame through the stage on the null device (its draw only counts and keeps a copy).
void BM_FrameNullDevice(benchmark::State& state) {
  if (!BuildWorld(state)) return;
  platform::NullDevice device;
  platform::TextureLibrary textures(device);
  textures.CreateBuiltIns();
  platform::RenderStage stage(device, textures);
  stage.SetScreenSize(c_Screen);
  for (auto _ : state) stage.Render();
  state.counters["draw_calls"] = device.Stats().drawCalls;
  state.counters["triangles"] = device.Stats().triangles;
  RequireDrawn(state, device.Stats());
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
    bench::Fail(state, "no GL context can be made here: nothing was drawn");
    return;
  }
  if (!BuildWorld(state)) return;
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
    RequireDrawn(state, device->Stats());
  }
  platform::Engine::ResetGlobals();
}
BENCHMARK(BM_FrameGL)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
