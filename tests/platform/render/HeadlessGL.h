/// @file A headless window and GL device for the render tests that draw for real.
#pragma once

#include "platform/render/gl/GLDevice.h"
#include "platform/render/window/Window.h"

#include <glm/gtc/matrix_transform.hpp>

#include <memory>

namespace platform {

/// Opened once per test suite (SetUpTestSuite), closed in TearDownTestSuite. Empty where this
/// machine can make no GL context; the tests then skip.
struct HeadlessGL {
  std::unique_ptr<Window> window;
  std::unique_ptr<GLDevice> device;

  static HeadlessGL Open(glm::ivec2 size) {
    HeadlessGL gl;
    WindowSettings settings;
    settings.headless = true;
    settings.size = size;
    gl.window = Window::Create(settings);
    if (gl.window)
      gl.device = GLDevice::Create(gl.window->GL(), gl.window->Dialect(), gl.window->Headless());
    if (gl.device) gl.device->SetScreenSize(gl.window->DrawableSize());
    return gl;
  }

  void Close() {
    device.reset();
    window.reset();
  }

  explicit operator bool() const { return device != nullptr; }
};

/// One world unit per pixel, origin at the bottom-left of a target of `size` pixels.
inline glm::mat4 PixelProjection(glm::ivec2 size) {
  return glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y), -1.0f,
                    1.0f);
}

}  // namespace platform
