/// @file The game's window and its GL context, on a display or headless.
#pragma once

#include "platform/render/gl/GLFunctions.h"
#include "platform/render/gl/ShaderHeader.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace platform {

/// Which GL a context is asked for. Desktop and headless runs use GL 3.3 core (the debug overlay's
/// backend is built for it); GLES 3.0 is the phone and web path.
enum class GraphicsApi { GL_33_CORE, GLES_30 };

/// How to open the window.
struct WindowSettings {
  std::string title = "Linkspire";
  /// Size in window points; the drawable may be larger on high-DPI screens.
  glm::ivec2 size{540, 960};
  bool resizable = true;
  bool vsync = true;
  /// No display needed: SDL's offscreen video driver (EGL pbuffer), nothing is shown.
  bool headless = false;
  GraphicsApi api = GraphicsApi::GL_33_CORE;
  /// SDL video driver to force; empty means "offscreen" when headless, SDL's own choice otherwise.
  std::string videoDriver;
};

/// What the context says about itself, for the log and the debug overlay.
struct GLInfo {
  std::string videoDriver;
  std::string version;
  std::string renderer;
  std::string vendor;
  std::string shadingLanguage;
};

/// An SDL window with a current GL context and the loaded GL function table.
class Window {
 public:
  /// Opens the window; on failure logs why (with SDL's message) and answers null, and the
  /// caller should exit with a non-zero status.
  static std::unique_ptr<Window> Create(const WindowSettings& settings);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Window size in points (what pointer events use).
  glm::ivec2 Size() const;
  /// Framebuffer size in pixels (what rendering uses).
  glm::ivec2 DrawableSize() const;
  /// Pixels per point (1 on ordinary screens, 2 on many phones and high-DPI laptops).
  float PixelScale() const;
  /// Changes the window's size in points (headless runs use this to pick a screenshot size).
  void SetSize(glm::ivec2 size);

  /// Asks for vsync (adaptive where offered); answers whether the driver accepted.
  bool SetVsync(bool enabled);
  bool Vsync() const { return m_Vsync; }
  void SwapBuffers();

  /// Asked for headless, or no display was found (SDL then runs its offscreen driver itself).
  bool Headless() const { return m_Headless; }
  GraphicsApi Api() const { return m_Api; }
  ShaderDialect Dialect() const;
  const GLFunctions& GL() const { return m_Gl; }
  const GLInfo& Info() const { return m_Info; }

  /// For libraries that need SDL's own objects (the debug overlay's backends).
  SDL_Window* SdlWindow() const { return m_Window; }
  void* GlContext() const { return m_Context; }

 private:
  Window() = default;

  SDL_Window* m_Window = nullptr;
  void* m_Context = nullptr;
  bool m_VideoStarted = false;
  bool m_Headless = false;
  bool m_Vsync = false;
  GraphicsApi m_Api = GraphicsApi::GL_33_CORE;
  GLFunctions m_Gl;
  GLInfo m_Info;
};

}  // namespace platform
