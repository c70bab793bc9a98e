/// @file The overlay drawn for real with ImGui's SDL and OpenGL 3 backends on a headless window.
/// Skipped where no GL context can be made. With LINKSPIRE_GALLERY_DIR set, the frame is saved
/// there as debug-overlay.png to look at.
#include "platform/debug/DebugOverlay.h"

#include "Gadget.h"
#include "platform/debug/draw/DebugDraw.h"
#include "platform/debug/panel/DebugPanel.h"
#include "platform/debug/panel/EnumChoices.h"
#include "platform/input/InputSystem.h"
#include "platform/render/gl/GLDevice.h"
#include "platform/render/texture/ImageFile.h"
#include "platform/render/window/Window.h"
#include "platform/scene/SceneManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace platform::testing {
namespace {

// Renders the debug overlay into a headless window and judges it by pixels read back from the GL
// device. Window and device are made once for the suite, while the overlay, its input and the
// static debug registries are fresh for each test. A frame clears to a known colour, draws the
// overlay and reads the image, so a pixel that differs from the clear colour was drawn by the
// overlay. The tests go from a closed overlay to an open one with shapes, then to its other tabs.
constexpr glm::ivec2 c_Size{360, 640};
constexpr glm::vec4 c_Clear{0.10f, 0.30f, 0.20f, 1.0f};

class DebugOverlayGLTest : public EngineFixture {
 protected:
  // Creates the window and device once for all tests here. Either step may fail and leave its
  // pointer null, which SetUp later turns into a skip instead of a failure.
  static void SetUpTestSuite() {
    WindowSettings settings;
    settings.headless = true;
    settings.size = c_Size;
    s_Window = Window::Create(settings).release();
    if (s_Window != nullptr) {
      s_Device = GLDevice::Create(s_Window->GL(), s_Window->Dialect()).release();
    }
    if (s_Device != nullptr) s_Device->SetScreenSize(s_Window->DrawableSize());
  }
  static void TearDownTestSuite() {
    // The device goes first because it was built on the window's GL context, which must still
    // exist while the device is destroyed.
    delete s_Device;
    delete s_Window;
    s_Device = nullptr;
    s_Window = nullptr;
  }

  void SetUp() override {
    EngineFixture::SetUp();
    // Leaves SetUp early with m_Overlay still null. TearDown runs even so, and resetting an empty
    // pointer does nothing.
    if (s_Device == nullptr) GTEST_SKIP() << "no GL context can be made here (headless driver)";
    DebugPanel::Reset();
    DebugDraw::Reset();
    const glm::ivec2 pixels = s_Window->DrawableSize();
    // Passes the logical size together with the drawable size in pixels, as the two can differ on
    // a high-density display.
    m_Input.SetScreenMetrics({c_Size.x, c_Size.y, pixels.x, pixels.y});
    m_Overlay = std::make_unique<DebugOverlay>(m_Input);
    // Asserted because drawing makes no sense if ImGui did not start. The window must be attached
    // before the first Draw.
    ASSERT_TRUE(m_Overlay->AttachWindow(*s_Window)) << "ImGui starts on a GL 3.3 core context";
    m_Overlay->SetRenderDevice(s_Device);
  }
  void TearDown() override {
    // Destroyed before the registries are cleared, and while the suite's window and device still
    // exist.
    m_Overlay.reset();
    DebugPanel::Reset();
    DebugDraw::Reset();
    EnumChoices::Reset();
    EngineFixture::TearDown();
  }

  /// One frame as the app draws it: the game's pass, then the overlay on top.
  Image DrawFrame() {
    // Starts a pass with the known clear colour, so nothing from an earlier frame remains under
    // the overlay.
    s_Device->BeginPass({{}, {}, c_Clear});
    m_Overlay->Draw();
    return s_Device->ReadPixels({});
  }

  /// The game's clear colour as this driver writes it.
  static Rgba8 ClearPixel() {
    // Reads the colour back instead of computing it from c_Clear, since the rounding from float to
    // 8 bits is up to the driver. Tests can then compare pixels exactly.
    s_Device->BeginPass({{}, {}, c_Clear});
    return s_Device->ReadPixels({}).At(0, 0);
  }

  // Writes an image only when the environment variable names a folder, which is created if needed.
  // Otherwise it does nothing, and the checks do not depend on it.
  static void Keep(const Image& frame, const char* name) {
    if (const char* folder = std::getenv("LINKSPIRE_GALLERY_DIR")) {
      std::filesystem::create_directories(folder);
      SavePng(frame, (std::filesystem::path(folder) / name).string());
    }
  }

  // Plain pointers shared by the suite: created in SetUpTestSuite, freed in TearDownTestSuite.
  static inline Window* s_Window = nullptr;
  static inline GLDevice* s_Device = nullptr;
  InputSystem m_Input;
  std::unique_ptr<DebugOverlay> m_Overlay;
};

TEST_F(DebugOverlayGLTest, ClosedOverlayLeavesTheGameAlone) {
  // Must come before DrawFrame, because ClearPixel begins a pass of its own and wipes the image.
  const Rgba8 clear = ClearPixel();
  const Image frame = DrawFrame();
  EXPECT_EQ(frame.At(40, 40), clear);
  EXPECT_EQ(s_Device->CheckErrors("closed overlay"), 0);
}

TEST_F(DebugOverlayGLTest, OpenOverlayDrawsItsWindowAndShapesOnTopWithoutGLErrors) {
  // Registered before the gadget's options are added, so the choices for Gear are known when the
  // panel is built. TearDown clears them again.
  EnumChoices::Register<Gear>();
  Gadget* gadget = SceneManager::CreateObject("Crane")->AddComponent<Gadget>();
  SceneManager::CreateObject("Ground")->CreateChild("Anchor");
  DebugPanel::AddAction("Level", "Win", [] {});
  DebugPanel::AddOptions("Crane", "Gadget", *gadget);
  CameraView camera;
  camera.targetSize = s_Window->DrawableSize();
  // Captures the camera by value, so the callback does not depend on this local variable.
  m_Overlay->SetCamera([camera] { return camera; });
  m_Overlay->SetOpen(true);

  const Rgba8 clear = ClearPixel();
  // Draws three frames but checks only the last, as ImGui can need more than one frame to size and
  // show a new window.
  for (int i = 0; i < 3; ++i) {
    // Shapes at the bottom of the screen, below the window.
    DebugDraw::Circle({0.0f, -3.5f}, 0.5f, Color::Yellow());
    DebugDraw::Box({0.0f, -3.5f}, {2.0f, 1.0f}, 20.0f, Color::Cyan());
    DebugDraw::Line({-2.0f, -4.2f}, {2.0f, -4.2f}, Color::Red());
    DebugDraw::Text({-1.0f, -2.6f}, "debug text", Color::White());
    const Image frame = DrawFrame();
    // Expires the shapes just drawn, which have no duration. They are added anew each time round,
    // so they do not pile up.
    DebugDraw::Advance(1.0f / 60.0f);
    if (i < 2) continue;

    Keep(frame, "debug-overlay-stats.png");
    EXPECT_NE(frame.At(40, 40), clear) << "the window covers the top-left corner";
    const glm::ivec2 pixels = s_Window->DrawableSize();
    // Guards against an overlay that fills the whole screen, which would pass the check above as
    // well.
    EXPECT_EQ(frame.At(pixels.x - 5, 5), clear) << "the game shows beside the window";
    // The circle's centre is (0, -3.5) with radius 0.5, so (0.5, -3.5) is its rightmost point.
    const glm::vec3 circleEdge = camera.WorldToScreen({0.5f, -3.5f, 0.0f});
    bool shapeDrawn = false;
    // Searches two pixels to either side, because the outline is thin and rounding may shift it a
    // little.
    for (int dx = -2; dx <= 2; ++dx) {
      shapeDrawn |=
          frame.At(static_cast<int>(circleEdge.x) + dx, static_cast<int>(circleEdge.y)) != clear;
    }
    EXPECT_TRUE(shapeDrawn) << "the debug circle's edge is drawn in world space";
  }
  EXPECT_TRUE(m_Overlay->WantsPointer({40.0f, 40.0f}));
  // Same spot beside the window as in the pixel check, now in c_Size units: a touch there must
  // still reach the game.
  EXPECT_FALSE(m_Overlay->WantsPointer({static_cast<float>(c_Size.x) - 5.0f, 5.0f}));
  EXPECT_EQ(s_Device->CheckErrors("debug overlay"), 0) << "ImGui's backend leaves no GL error";
}

TEST_F(DebugOverlayGLTest, PanelsAndSceneTabsDrawTheirWidgets) {
  EnumChoices::Register<Gear>();
  Gadget* gadget = SceneManager::CreateObject("Crane")->AddComponent<Gadget>();
  // Points the gadget at its own transform, so the panel has a set reference to show and not a
  // null one.
  gadget->m_Target = &gadget->transform();
  SceneManager::CreateObject("Ground")->CreateChild("Anchor");
  DebugPanel::AddAction("Level", "Win", [] {});
  // The two callbacks capture this by reference, so it has to outlive the frames drawn below.
  bool notch = true;
  DebugPanel::AddToggle(
      "Screen", "Fake notch", [&] { return notch; }, [&](bool on) { notch = on; });
  DebugPanel::AddOptions("Crane", "Gadget", *gadget);
  m_Overlay->SetOpen(true);
  const Rgba8 clear = ClearPixel();
  const std::pair<DebugTab, const char*> tabs[] = {{DebugTab::PANELS, "debug-overlay-panels.png"},
                                                   {DebugTab::SCENE, "debug-overlay-scene.png"}};
  for (const auto& [tab, file] : tabs) {
    m_Overlay->ShowTab(tab);
    // The first frame after the tab change is thrown away to let ImGui lay out the new contents;
    // the second is the one checked.
    DrawFrame();
    const Image frame = DrawFrame();
    Keep(frame, file);
    EXPECT_NE(frame.At(40, 40), clear) << file;
  }
  // Asked once after both tabs, so a GL error from either one fails the test.
  EXPECT_EQ(s_Device->CheckErrors("debug overlay tabs"), 0);
}

}  // namespace
}  // namespace platform::testing
