/// @file Window-less ImGui frames with a scripted mouse, to press the overlay's controls in tests.
#pragma once

#include "platform/debug/ImGuiBackend.h"

#include <imgui.h>

#include <functional>

namespace platform::testing {

/// Lays out `body` in one undecorated window at the top-left corner of a 540x960 display, with
/// the mouse where the test puts it. Controls in ImGui react on release, so Click runs three
/// frames: hover, press, release.
class ImGuiHarness {
 public:
  ImGuiHarness() { m_Backend.SetDisplaySize({540.0f, 960.0f}); }

  void Frame(const std::function<void()>& body, ImVec2 mouse = {-1.0f, -1.0f}, bool down = false) {
    m_Backend.BeginFrame(1.0f / 60.0f);
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = mouse;
    io.MouseDown[0] = down;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0.0f, 0.0f});
    ImGui::SetNextWindowSize({540.0f, 960.0f});
    ImGui::Begin("harness", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    body();
    ImGui::End();
    m_Backend.EndFrame();
  }

  void Click(const std::function<void()>& body, ImVec2 at) {
    Frame(body, at, false);
    Frame(body, at, false);
    Frame(body, at, true);
    Frame(body, at, false);
  }

  /// The middle of the n-th row of controls (from 0), from the style and the font's size (which
  /// ImGui itself only knows inside a frame).
  static ImVec2 Row(int row, float x = 14.0f) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float frame = ImGui::GetIO().Fonts->Fonts[0]->FontSize + style.FramePadding.y * 2.0f;
    const float line = frame + style.ItemSpacing.y;
    return {x, style.WindowPadding.y + line * static_cast<float>(row) + frame * 0.5f};
  }

 private:
  ImGuiBackend m_Backend;
};

}  // namespace platform::testing
