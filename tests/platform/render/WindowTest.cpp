/// @file Opening the window headless, in both GL flavours, and failing cleanly.
#include "platform/render/window/Window.h"

#include "platform/log/Log.h"
#include "platform/render/device/SpriteBatch.h"
#include "platform/render/gl/GLDevice.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Creates windows through Window::Create with different settings, checks what they report, and in
// two cases draws through a GLDevice and reads the pixels back. Creation reports failure with a
// null pointer, so a test that needs a GL context skips itself where none can be made. The drawing
// tests follow one path: window, device, screen size, SpriteBatch built into a DrawList, pass,
// draw, ReadPixels.
TEST(WindowTest, UnknownVideoDriverFailsWithALoggedReason) {
  LogCapture log;
  WindowSettings settings;
  settings.videoDriver = "no-such-driver";
  EXPECT_EQ(Window::Create(settings), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "SDL video (no-such-driver) does not start"));
}

TEST(WindowTest, HeadlessWindowHasTheAskedSize) {
  WindowSettings settings;
  settings.headless = true;
  const std::unique_ptr<Window> window = Window::Create(settings);
  if (!window) GTEST_SKIP() << "no headless GL context here";
  EXPECT_EQ(window->Size(), glm::ivec2(540, 960)) << "portrait 540x960 by default";
  EXPECT_EQ(window->DrawableSize(), glm::ivec2(540, 960));
  EXPECT_FLOAT_EQ(window->PixelScale(), 1.0f);
  EXPECT_TRUE(window->Headless());
  EXPECT_FALSE(window->Vsync()) << "headless runs never wait for a display";
  EXPECT_EQ(window->Info().videoDriver, "offscreen");
  EXPECT_EQ(window->Dialect(), ShaderDialect::GL_330_CORE);
}

// SDL picks its offscreen driver by itself where there is no display; the window must know.
TEST(WindowTest, OffscreenDriverMakesTheWindowHeadless) {
  WindowSettings settings;
  settings.videoDriver = "offscreen";
  // The capture has to start before Create, because the warning is logged while the window is
  // being made.
  LogCapture log;
  const std::unique_ptr<Window> window = Window::Create(settings);
  if (!window) GTEST_SKIP() << "no offscreen GL context here";
  EXPECT_TRUE(window->Headless());
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "no display found"));
  EXPECT_FALSE(window->Vsync());
}

// Screenshots at another size: the headless framebuffer must follow the window.
TEST(WindowTest, HeadlessResizeChangesTheFramebuffer) {
  WindowSettings settings;
  settings.headless = true;
  settings.size = {64, 64};
  const std::unique_ptr<Window> window = Window::Create(settings);
  if (!window) GTEST_SKIP() << "no headless GL context here";
  const std::unique_ptr<GLDevice> device =
      GLDevice::Create(window->GL(), window->Dialect(), window->Headless());
  ASSERT_NE(device, nullptr);
  device->SetScreenSize(window->DrawableSize());
  window->SetSize({40, 100});
  EXPECT_EQ(window->DrawableSize(), glm::ivec2(40, 100));
  // The device is told the size a second time because the first call passed 64x64. Resizing the
  // window and telling the device are two separate steps.
  device->SetScreenSize(window->DrawableSize());
  SpriteBatch batch;
  batch.AddRect({}, {}, {-1, -1}, {1, 1}, 0, {0, 0}, {1, 1}, PackPremultiplied({1, 1, 1, 1}));
  DrawList list;
  batch.Build(list);
  device->BeginPass({{}, {}, glm::vec4(0, 0, 0, 1)});
  device->Draw(list);
  const Image image = device->ReadPixels({});
  // Stops the test if the height is wrong, so the lookup at row 97 below stays inside the image.
  ASSERT_EQ(image.Height(), 100);
  EXPECT_EQ(image.At(2, 2), (Rgba8{255, 255, 255, 255}))
      << "top-left of the resized framebuffer is drawn";
  // Row 97 lies beyond the 64 rows the window started with, so this pixel exists and is white only
  // if the framebuffer grew with the window.
  EXPECT_EQ(image.At(37, 97), (Rgba8{255, 255, 255, 255}))
      << "bottom-right of the resized framebuffer is drawn";
}

// The phone path: the same device and sprite shader on a GLES 3.0 context.
TEST(WindowTest, GlesContextDrawsWithTheEsHeader) {
  WindowSettings settings;
  settings.headless = true;
  settings.size = {16, 16};
  settings.api = GraphicsApi::GLES_30;
  const std::unique_ptr<Window> window = Window::Create(settings);
  if (!window) GTEST_SKIP() << "no headless GLES context here";
  EXPECT_EQ(window->Dialect(), ShaderDialect::GLES_300) << window->Info().version;
  // Capturing starts after the window exists, so the error count at the end covers device
  // creation, the shader build and drawing.
  LogCapture log;
  const std::unique_ptr<GLDevice> device = GLDevice::Create(window->GL(), window->Dialect());
  ASSERT_NE(device, nullptr) << "the sprite shader builds under #version 300 es";
  device->SetScreenSize(window->DrawableSize());
  SpriteBatch batch;
  batch.AddRect({}, {}, {-1, -1}, {1, 1}, 0, {0, 0}, {1, 1}, PackPremultiplied({0, 1, 0, 1}));
  DrawList list;
  batch.Build(list);
  device->BeginPass({{}, {}, glm::vec4(0, 0, 0, 1)});
  device->Draw(list);
  const Image image = device->ReadPixels({});
  // The middle of the 16x16 target. Green differs from both black and plain white, so it shows
  // that the rectangle's own colour reached the framebuffer.
  EXPECT_EQ(image.At(8, 8), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(log.Count(LogLevel::ERROR), 0);
}

}  // namespace
}  // namespace platform
