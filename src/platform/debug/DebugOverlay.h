/// @file DebugOverlay: the Dear ImGui debug overlay over the game: stats, debug panels, the scene
/// inspector and debug drawing.
#pragma once

#include "platform/debug/DebugToggle.h"
#include "platform/debug/ImGuiBackend.h"
#include "platform/debug/OverlayHitArea.h"
#include "platform/debug/stats/FrameStats.h"
#include "platform/engine/FrameStage.h"
#include "platform/input/ScreenPoint.h"
#include "platform/render/camera/CameraView.h"
#include "platform/scene/Signal.h"

#include <functional>
#include <optional>

namespace platform {

class DeferredChanges;
class InputStage;
class InputSystem;
class RenderDevice;
class Window;

/// The overlay window's tabs.
enum class DebugTab { STATS, PANELS, SCENE };

/// A frame stage added after the input stage and after every stage that draws the game, so its
/// Render draws last, on top. Opened and closed with F1, backquote or a three-finger tap. While
/// open and a pointer is over one of its windows, WantsPointer() tells the game to leave that
/// pointer alone. Without a window (or without a usable GL context) it still toggles, expires
/// debug shapes and lays out its windows, but draws nothing.
class DebugOverlay final : public FrameStage {
 public:
  explicit DebugOverlay(InputSystem& input);
  ~DebugOverlay() override;
  DebugOverlay(const DebugOverlay&) = delete;
  DebugOverlay& operator=(const DebugOverlay&) = delete;

  /// Draws on this window's GL 3.3 core context from now on (see ImGuiBackend::AttachWindow).
  /// The window must outlive the overlay.
  bool AttachWindow(Window& window);
  /// Feeds ImGui every SDL event the stage polls (keys, text, wheel).
  void Listen(InputStage& stage);
  /// The renderer whose DeviceStats the stats show; may be null.
  void SetRenderDevice(const RenderDevice* device) { m_Device = device; }
  /// The camera debug shapes are seen through, instead of Camera::main(). When it answers
  /// nothing (or there is no main camera) shapes are kept and expire but are not drawn.
  void SetCamera(std::function<std::optional<CameraView>()> camera) {
    m_Camera = std::move(camera);
  }
  /// Off when the render stage calls Draw() as one of its overlays; Render() then only expires
  /// the debug shapes (so add this stage after the render stage).
  void SetDrawsInRender(bool draws) { m_DrawsInRender = draws; }

  bool IsOpen() const { return m_Open; }
  void SetOpen(bool open);
  void Toggle() { SetOpen(!m_Open); }
  /// Brings a tab to the front at the next drawn frame (the player can switch afterwards).
  void ShowTab(DebugTab tab) { m_RequestedTab = tab; }
  bool ShowsShapes() const { return m_ShowShapes; }
  void SetShowShapes(bool show) { m_ShowShapes = show; }

  /// True while open and the primary pointer (or the hovering mouse) is over an overlay window,
  /// or an overlay control is being dragged.
  bool WantsPointer() const;
  /// The same for any point in screen pixels.
  bool WantsPointer(ScreenPoint pixel) const;
  /// True while an overlay text field has the keyboard.
  bool WantsKeyboard() const { return m_Open && m_TypingText; }

  /// The toggle gesture; debug shapes expire here when the last frame was not rendered.
  void PlatformEvents() override;
  /// Records the frame time for the stats.
  void AfterUpdate() override;
  /// Draw() (unless the render stage does), then the debug shapes whose time is up expire.
  void Render() override;
  /// Lays out and draws one overlay frame into the bound framebuffer; edits and actions made in
  /// it run afterwards. Skipped when closed with no shapes to draw.
  void Draw();

  const FrameStats& Frames() const { return m_Frames; }
  const OverlayHitArea& HitArea() const { return m_HitArea; }

 private:
  void FeedPointer();
  void DrawWindow(DeferredChanges& changes);
  bool BeginTab(const char* label, DebugTab tab) const;
  std::optional<CameraView> WorldCamera() const;
  void RecordHitArea();

  InputSystem& m_Input;
  ImGuiBackend m_Backend;
  DebugToggle m_Toggle;
  FrameStats m_Frames;
  OverlayHitArea m_HitArea;
  SignalToken m_EventToken;
  const RenderDevice* m_Device = nullptr;
  std::function<std::optional<CameraView>()> m_Camera;
  std::optional<DebugTab> m_RequestedTab;
  bool m_DrawsInRender = true;
  bool m_Open = false;
  bool m_ShowShapes = true;
  bool m_TypingText = false;
  /// The last frame's shapes were expired already (by its Render; before the first frame
  /// there is nothing to expire).
  bool m_ShapesExpired = true;
};

}  // namespace platform
