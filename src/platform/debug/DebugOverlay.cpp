/// @file The debug overlay's frame: toggle, ImGui input, windows, shapes and the hit area.
#include "platform/debug/DebugOverlay.h"

#include "platform/debug/DeferredChanges.h"
#include "platform/debug/draw/DebugDraw.h"
#include "platform/debug/draw/DebugDrawView.h"
#include "platform/debug/inspector/SceneTreeWindow.h"
#include "platform/debug/panel/PanelsWindow.h"
#include "platform/debug/stats/StatsWindow.h"
#include "platform/input/InputStage.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/render/components/Camera.h"
#include "platform/time/Time.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>

namespace platform {
namespace {

constexpr float c_Margin = 8.0f;
constexpr float c_Width = 380.0f;
constexpr float c_HeightShare = 0.6f;

}  // namespace

DebugOverlay::DebugOverlay(InputSystem& input) : m_Input(input) {}

DebugOverlay::~DebugOverlay() = default;

bool DebugOverlay::AttachWindow(Window& window) {
  return m_Backend.AttachWindow(window);
}

void DebugOverlay::Listen(InputStage& stage) {
  m_EventToken =
      stage.onSdlEvent.Subscribe([this](const SDL_Event& event) { m_Backend.ProcessEvent(event); });
}

void DebugOverlay::SetOpen(bool open) {
  if (open == m_Open) return;
  m_Open = open;
  if (!m_Open) m_HitArea.Clear();
  // Text typed while it was closed, and the key that opened it, must not land in a field.
  m_Backend.ClearTypedText();
  Log::Info("Debug overlay {}", m_Open ? "opened" : "closed");
}

bool DebugOverlay::WantsPointer() const {
  return WantsPointer(m_Input.mousePosition());
}

bool DebugOverlay::WantsPointer(ScreenPoint pixel) const {
  return m_Open && m_HitArea.Contains(pixel);
}

void DebugOverlay::PlatformEvents() {
  if (m_Toggle.Update(m_Input, WantsKeyboard())) Toggle();
  // No frame reads the typed text while closed; drop it rather than let it pile up.
  if (!m_Open) m_Backend.ClearTypedText();
  // Without a render pass nothing shows the shapes; they still expire, on last frame's delta
  // (the clock has not moved on yet here).
  if (!m_ShapesExpired) DebugDraw::Advance(Time::unscaledDeltaTime);
  m_ShapesExpired = false;
}

void DebugOverlay::AfterUpdate() {
  m_Frames.AddFrame(Time::unscaledDeltaTime);
}

void DebugOverlay::Render() {
  if (m_DrawsInRender) Draw();
  // Every shape was just on screen; those whose time is up go before anything adds new ones.
  DebugDraw::Advance(Time::unscaledDeltaTime);
  m_ShapesExpired = true;
}

void DebugOverlay::Draw() {
  std::optional<CameraView> camera;
  if (m_ShowShapes && !DebugDraw::Shapes().empty()) camera = WorldCamera();
  if (!m_Open && !camera) return;
  if (!m_Backend.HasWindow()) {
    const ScreenMetrics& metrics = m_Input.screenMetrics();
    m_Backend.SetDisplaySize(
        {static_cast<float>(metrics.pixelWidth), static_cast<float>(metrics.pixelHeight)});
  }
  m_Backend.BeginFrame(Time::unscaledDeltaTime);
  FeedPointer();
  ImGui::NewFrame();
  if (camera) DrawDebugShapes(*camera, m_Backend.PixelScale());
  DeferredChanges changes;
  if (m_Open) DrawWindow(changes);
  m_Backend.EndFrame();
  RecordHitArea();
  m_TypingText = ImGui::GetIO().WantTextInput;
  changes.ApplyAll();
}

void DebugOverlay::FeedPointer() {
  ImGuiIO& io = ImGui::GetIO();
  // Our input stream already merges mouse, touch and scripted pointers (SDL makes no mouse
  // events from touches here), so ImGui follows it rather than SDL's mouse.
  if (!m_Open) {
    io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[0] = false;
    return;
  }
  const glm::vec2 scale = m_Backend.PixelScale();
  const ScreenPoint pointer = m_Input.mousePosition();
  io.MousePos = ImVec2(pointer.x / scale.x, pointer.y / scale.y);
  // A tap pressed and released within one frame still counts as a press for that frame.
  io.MouseDown[0] = m_Input.GetPointer(0) || m_Input.GetPointerDown(0);
}

void DebugOverlay::DrawWindow(DeferredChanges& changes) {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos(ImVec2(c_Margin, c_Margin), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(
      ImVec2(std::min(c_Width, display.x - 2.0f * c_Margin), display.y * c_HeightShare),
      ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Debug")) {
    if (ImGui::BeginTabBar("##tabs")) {
      if (BeginTab("Stats", DebugTab::STATS)) {
        DrawStats(m_Frames, m_Device);
        ImGui::Checkbox("Debug shapes", &m_ShowShapes);
        ImGui::EndTabItem();
      }
      if (BeginTab("Panels", DebugTab::PANELS)) {
        DrawDebugPanels(changes);
        ImGui::EndTabItem();
      }
      if (BeginTab("Scene", DebugTab::SCENE)) {
        DrawSceneTree(changes);
        ImGui::EndTabItem();
      }
      ImGui::EndTabBar();
    }
  }
  m_RequestedTab.reset();
  ImGui::End();
}

std::optional<CameraView> DebugOverlay::WorldCamera() const {
  if (m_Camera) return m_Camera();
  if (const Camera* camera = Camera::main()) return camera->View();
  return std::nullopt;
}

bool DebugOverlay::BeginTab(const char* label, DebugTab tab) const {
  const ImGuiTabItemFlags flags = m_RequestedTab == tab ? ImGuiTabItemFlags_SetSelected : 0;
  return ImGui::BeginTabItem(label, nullptr, flags);
}

void DebugOverlay::RecordHitArea() {
  m_HitArea.Clear();
  if (!m_Open) return;
  const glm::vec2 scale = m_Backend.PixelScale();
  for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
    if (!window->Active || window->Hidden || window->IsFallbackWindow) continue;
    if ((window->Flags & ImGuiWindowFlags_Tooltip) != 0) continue;
    m_HitArea.Add({window->Pos.x * scale.x, window->Pos.y * scale.y, window->Size.x * scale.x,
                   window->Size.y * scale.y});
  }
  m_HitArea.SetDragging(ImGui::IsAnyItemActive() && ImGui::IsMouseDown(ImGuiMouseButton_Left));
}

}  // namespace platform
