/// @file Dear ImGui set-up on the game's SDL window and GL context.
#include "platform/debug/ImGuiBackend.h"

#include "platform/log/Log.h"
#include "platform/render/window/Window.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <SDL2/SDL_video.h>

namespace platform {
namespace {

constexpr const char* c_GlslVersion = "#version 330 core";

/// Makes `context` current for the scope and puts the previous one back.
class ContextScope {
 public:
  explicit ContextScope(ImGuiContext* context) : m_Previous(ImGui::GetCurrentContext()) {
    ImGui::SetCurrentContext(context);
  }
  ~ContextScope() { ImGui::SetCurrentContext(m_Previous); }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  ImGuiContext* m_Previous;
};

}  // namespace

ImGuiBackend::ImGuiBackend() {
  IMGUI_CHECKVERSION();
  m_Context = ImGui::CreateContext();
  ImGui::SetCurrentContext(m_Context);
  ImGuiIO& io = ImGui::GetIO();
  // No imgui.ini in the working folder: runs stay reproducible and leave nothing behind.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  ImGui::GetStyle().Alpha = 0.95f;
  // Window-less frames need the font atlas built; the GL backend uploads it when attached.
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
}

ImGuiBackend::~ImGuiBackend() {
  ImGui::SetCurrentContext(m_Context);
  Detach();
  ImGui::DestroyContext(m_Context);
}

bool ImGuiBackend::AttachWindow(Window& window) {
  ImGui::SetCurrentContext(m_Context);
  Detach();
  if (window.Api() != GraphicsApi::GL_33_CORE) {
    Log::Warning("Debug overlay: its OpenGL 3 backend needs a GL 3.3 core context; not drawn");
    return false;
  }
  m_SdlStarted = ImGui_ImplSDL2_InitForOpenGL(window.SdlWindow(), window.GlContext());
  m_GlStarted = m_SdlStarted && ImGui_ImplOpenGL3_Init(c_GlslVersion);
  if (!m_GlStarted) {
    Log::Warning("Debug overlay: ImGui's SDL or OpenGL 3 backend did not start; not drawn");
    Detach();
    return false;
  }
  m_Window = &window;
  Log::Info("Debug overlay: ImGui {} on {}", IMGUI_VERSION, window.Info().version);
  return true;
}

void ImGuiBackend::Detach() {
  if (m_GlStarted) ImGui_ImplOpenGL3_Shutdown();
  if (m_SdlStarted) ImGui_ImplSDL2_Shutdown();
  m_GlStarted = false;
  m_SdlStarted = false;
  m_Window = nullptr;
}

void ImGuiBackend::ProcessEvent(const SDL_Event& event) {
  if (m_Window == nullptr) return;
  ContextScope scope(m_Context);
  ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiBackend::ClearTypedText() {
  ContextScope scope(m_Context);
  ImGui::GetIO().ClearInputCharacters();
}

void ImGuiBackend::BeginFrame(float delta) {
  ImGui::SetCurrentContext(m_Context);
  ImGuiIO& io = ImGui::GetIO();
  if (m_Window != nullptr) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
  } else {
    io.DisplaySize = ImVec2(m_DisplaySize.x, m_DisplaySize.y);
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
  }
  // The backend measures real time; the frame's own delta keeps headless runs reproducible.
  io.DeltaTime = delta > 0.0f ? delta : 1.0f / 60.0f;
}

void ImGuiBackend::EndFrame() {
  ImGui::SetCurrentContext(m_Context);
  ImGui::Render();
  if (m_Window != nullptr) ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

glm::vec2 ImGuiBackend::PixelScale() const {
  ContextScope scope(m_Context);
  const ImVec2 scale = ImGui::GetIO().DisplayFramebufferScale;
  return {scale.x > 0.0f ? scale.x : 1.0f, scale.y > 0.0f ? scale.y : 1.0f};
}

}  // namespace platform
