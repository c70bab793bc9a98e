/// @file Window and GL context creation through SDL.
#include "platform/render/window/Window.h"

#include "platform/log/Log.h"

#include <SDL2/SDL.h>
#include <glm/common.hpp>

namespace platform {

namespace {

// Opens an SDL window with an OpenGL context and reports what the driver provides. Create works in
// a fixed order: video driver, context attributes, window, context, GL functions, driver details,
// vsync; each step relies on the ones before it. When a step fails it returns null, and the
// destructor releases whatever had been made so far. The remaining methods use the window and
// details stored by Create, so they need one that succeeded.
std::string GlString(const GLFunctions& gl, GLenum name) {
  const GLubyte* text = gl.GetString(name);
  // GetString can return null, and building a std::string from null is undefined, so an empty text
  // stands in.
  return text ? reinterpret_cast<const char*>(text) : "";
}

/// The driver must be chosen before SDL's video starts; an earlier start with another driver is
/// shut down so that a headless request is honoured even after a windowed test.
bool StartVideo(const std::string& driver) {
  // An empty name leaves the choice to SDL and skips both the restart and the hint.
  if (!driver.empty()) {
    const char* current = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    if (current && driver != current) {
      Log::Warning("Window: SDL video already runs on '{}'; restarting it on '{}'", current,
                   driver);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Override priority lets this choice win over an SDL_VIDEODRIVER environment variable. SDL
    // reads the hint while video starts, so it must be set before SDL_InitSubSystem.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("Window: SDL video ({}) does not start: {}",
               driver.empty() ? "default driver" : driver, SDL_GetError());
    return false;
  }
  return true;
}

void RequestContext(GraphicsApi api) {
  // GL attributes are global to SDL and outlast a window, so values left from an earlier one are
  // cleared first. They must be set before the window is created, since they affect its pixel
  // format as well as the context.
  SDL_GL_ResetAttributes();
  const bool gles = api == GraphicsApi::GLES_30;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  // Together with the major version this asks for OpenGL ES 3.0 or desktop OpenGL 3.3 core.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  if (!gles) SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  // Everything is sorted and painted back to front, so no depth or stencil buffer is needed.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowSettings& settings) {
  std::unique_ptr<Window> window(new Window());
  window->m_Headless = settings.headless;
  window->m_Api = settings.api;
  // A driver named in the settings wins; otherwise headless picks "offscreen", and a normal window
  // passes an empty name.
  const std::string driver = !settings.videoDriver.empty() ? settings.videoDriver
                             : settings.headless           ? std::string("offscreen")
                                                           : std::string();
  if (!StartVideo(driver)) return nullptr;
  // Set only after video has started, so a failed start does not make the destructor shut down a
  // subsystem this window never opened.
  window->m_VideoStarted = true;

  RequestContext(settings.api);
  // High-DPI windows can have more pixels than points, so Size and DrawableSize may differ.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.headless) flags |= SDL_WINDOW_HIDDEN;
  // Each side is raised to at least 1 on its own: 0x600 becomes 1x600.
  const glm::ivec2 size = glm::max(settings.size, glm::ivec2(1));
  window->m_Window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!window->m_Window) {
    Log::Error("Window: SDL cannot open a {}x{} window: {}", size.x, size.y, SDL_GetError());
    return nullptr;
  }
  const char* apiName = settings.api == GraphicsApi::GLES_30 ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
  window->m_Context = SDL_GL_CreateContext(window->m_Window);
  if (!window->m_Context) {
    Log::Error("Window: no {} context on video driver '{}': {}", apiName,
               SDL_GetCurrentVideoDriver(), SDL_GetError());
    return nullptr;
  }
  // Function addresses are looked up after SDL_GL_CreateContext, which also makes the new context
  // current. A missing function stops creation here, so callers do not get a window with gaps in
  // its GL table.
  const std::vector<std::string> missing =
      window->m_Gl.Load([](const char* name) { return SDL_GL_GetProcAddress(name); });
  if (!missing.empty()) {
    Log::Error("Window: the {} context lacks {} functions (first: {})", apiName, missing.size(),
               missing.front());
    return nullptr;
  }

  GLInfo& info = window->m_Info;
  info.videoDriver = SDL_GetCurrentVideoDriver();
  // With no display SDL falls back to its offscreen driver by itself: nothing is shown, so the
  // run is headless whatever was asked (no vsync to wait for, screen drawn off-screen).
  if (!window->m_Headless && (info.videoDriver == "offscreen" || info.videoDriver == "dummy")) {
    Log::Warning("Window: no display found (video driver '{}'); running without a visible window",
                 info.videoDriver);
    window->m_Headless = true;
  }
  info.version = GlString(window->m_Gl, GL_VERSION);
  info.renderer = GlString(window->m_Gl, GL_RENDERER);
  info.vendor = GlString(window->m_Gl, GL_VENDOR);
  info.shadingLanguage = GlString(window->m_Gl, GL_SHADING_LANGUAGE_VERSION);
  // Runs after the headless fallback is settled, so a hidden window does not wait for a display. A
  // refusal is logged by SetVsync and does not make Create fail.
  window->SetVsync(settings.vsync && !window->m_Headless);
  const glm::ivec2 drawable = window->DrawableSize();
  Log::Info("Window: {}x{} points, {}x{} pixels, driver '{}', GL '{}' on '{}'", size.x, size.y,
            drawable.x, drawable.y, info.videoDriver, info.version, info.renderer);
  return window;
}

Window::~Window() {
  // Released in reverse order of creation: the context before its window, and video last. The
  // checks matter because Create can give up after any step.
  if (m_Context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_Context));
  if (m_Window) SDL_DestroyWindow(m_Window);
  if (m_VideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size{0};
  SDL_GetWindowSize(m_Window, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
  return size;
}

float Window::PixelScale() const {
  const glm::ivec2 points = Size();
  // 800 points across 1600 pixels gives 2. Only the width is compared, and a width of zero yields
  // 1 instead of a division by zero.
  return points.x > 0 ? static_cast<float>(DrawableSize().x) / static_cast<float>(points.x) : 1.0f;
}

void Window::SetSize(glm::ivec2 size) {
  // The same lower bound as in Create, so a zero or negative side becomes 1.
  size = glm::max(size, glm::ivec2(1));
  SDL_SetWindowSize(m_Window, size.x, size.y);
}

bool Window::SetVsync(bool enabled) {
  // Adaptive vsync (-1) skips the wait on a late frame instead of halving the frame rate.
  bool accepted = !enabled ? SDL_GL_SetSwapInterval(0) == 0
                           : (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
  if (!accepted)
    Log::Warning("Window: the driver refuses vsync {}: {}", enabled ? "on" : "off", SDL_GetError());
  // True only if vsync was requested and the driver took either the adaptive or the plain
  // interval; the plain one is tried when adaptive is refused.
  m_Vsync = enabled && accepted;
  return accepted;
}

void Window::SwapBuffers() {
  SDL_GL_SwapWindow(m_Window);
}

ShaderDialect Window::Dialect() const {
  // Derived from the version text the driver reported, not from the requested API, so it depends
  // on Create having filled m_Info.
  return DialectFromVersion(m_Info.version);
}

}  // namespace platform
