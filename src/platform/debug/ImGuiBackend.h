/// @file ImGuiBackend: Dear ImGui's context and its SDL2 and OpenGL 3 backends on the game's
/// window.
#pragma once

#include <glm/vec2.hpp>

union SDL_Event;
struct ImGuiContext;

namespace platform {

class Window;

/// Owns one ImGui context. Without a window (logic runs, tests of the views) the context still
/// makes frames at a given display size; they are laid out but drawn nowhere. With a window it
/// reads SDL's display size and draws into the current framebuffer through OpenGL 3.
class ImGuiBackend {
 public:
  ImGuiBackend();
  ~ImGuiBackend();
  ImGuiBackend(const ImGuiBackend&) = delete;
  ImGuiBackend& operator=(const ImGuiBackend&) = delete;

  /// Starts the SDL2 and OpenGL 3 backends on the window's GL 3.3 core context. False, logged,
  /// for a GLES context (this build's backend is desktop GL only) or when the backend fails; the
  /// overlay then lays out without drawing.
  bool AttachWindow(Window& window);
  bool HasWindow() const { return m_Window != nullptr; }

  /// Window-less frames use this size in ImGui units.
  void SetDisplaySize(glm::vec2 size) { m_DisplaySize = size; }

  /// Hands one SDL event to ImGui (keys, text, wheel).
  void ProcessEvent(const SDL_Event& event);
  /// Forgets typed characters not yet read by a frame (they pile up while no frames are made).
  void ClearTypedText();

  /// Starts a frame; `delta` in seconds. After it, the caller may still set ImGui's input state
  /// before calling ImGui::NewFrame().
  void BeginFrame(float delta);
  /// Ends the frame and draws it when there is a window.
  void EndFrame();

  /// Screen pixels per ImGui unit (the window's pixel scale).
  glm::vec2 PixelScale() const;

  ImGuiContext* Context() const { return m_Context; }

 private:
  void Detach();

  ImGuiContext* m_Context = nullptr;
  Window* m_Window = nullptr;
  bool m_SdlStarted = false;
  bool m_GlStarted = false;
  glm::vec2 m_DisplaySize{540.0f, 960.0f};
};

}  // namespace platform
