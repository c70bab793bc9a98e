/// @file Frame, renderer and scene numbers drawn with ImGui.
#include "platform/debug/stats/StatsWindow.h"

#include "platform/debug/stats/FrameStats.h"
#include "platform/render/device/RenderDevice.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>

namespace platform {
namespace {

constexpr float c_GraphHeight = 48.0f;
// Upper end of the slider's drag range. The presets write Time::timeScale directly, so this does
// not limit them.
constexpr float c_MaxTimeScale = 4.0f;
constexpr float c_TimeScalePresets[] = {0.0f, 0.25f, 1.0f, 2.0f};

void DrawFrames(const FrameStats& frames) {
  ImGui::Text("FPS %.1f   frame %.2f ms (worst %.2f)", frames.AverageFps(),
              frames.AverageMilliseconds(), frames.WorstMilliseconds());
  // The graph's top is at least 33.3 ms, one frame at 30 FPS, so small jitter is not blown up to
  // full height. Steady 16.7 ms frames reach half way; a worst frame of 50 ms raises the top to
  // 50.
  const float top = std::max(frames.WorstMilliseconds(), 1000.0f / 30.0f);
  // Offset 0 suits a buffer already in time order; the negative width stretches the graph towards
  // the window's right edge.
  ImGui::PlotLines("##frames", frames.Milliseconds(), static_cast<int>(frames.Count()), 0,
                   "frame ms", 0.0f, top, ImVec2(-1.0f, c_GraphHeight));
}

void DrawDevice(const RenderDevice* device) {
  if (device == nullptr) {
    ImGui::TextDisabled("No renderer");
    return;
  }
  const DeviceStats& stats = device->Stats();
  ImGui::Text("Draw calls %d   triangles %d   passes %d", stats.drawCalls, stats.triangles,
              stats.passes);
  ImGui::Text("Texture uploads %d", stats.textureUploads);
}

void DrawTime() {
  ImGui::Text("Frame %lld   game time %.2f s", static_cast<long long>(Time::frameCount),
              static_cast<double>(Time::time));
  // The slider works on a copy that is written back only on an edit, so merely drawing it leaves a
  // scale set elsewhere alone, even one above the slider's range.
  float scale = Time::timeScale;
  if (ImGui::SliderFloat("Time scale", &scale, 0.0f, c_MaxTimeScale, "%.2f")) {
    Time::timeScale = scale;
  }
  for (const float preset : c_TimeScalePresets) {
    // Ids are in hundredths: 0, 25, 100 and 200. A plain cast to int would push 0 for both 0 and
    // 0.25.
    ImGui::PushID(static_cast<int>(preset * 100.0f));
    if (ImGui::SmallButton(fmt::format("x{:g}", preset).c_str())) Time::timeScale = preset;
    ImGui::PopID();
    ImGui::SameLine();
  }
  // Ends the row that the last SameLine left open.
  ImGui::NewLine();
}

}  // namespace

void DrawStats(const FrameStats& frames, const RenderDevice* device) {
  DrawFrames(frames);
  DrawDevice(device);
  ImGui::Text("Live objects %zu", SceneManager::LiveObjectCount());
  DrawTime();
}

}  // namespace platform
