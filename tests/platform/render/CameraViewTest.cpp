/// @file World, screen and viewport conversions of the camera maths, in both projection modes.
#include "platform/render/camera/CameraView.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace platform {
namespace {

// A world point and the screen point it must map to. The screen's z holds the distance in front of
// the camera, which lets the same row be checked in both directions.
struct ConversionCase {
  std::string name;
  CameraView camera;
  glm::vec3 world;
  glm::vec3 screen;
};

// The view is 10 units high on 960 pixels, so one unit is 96 pixels; the table's 270 + 96 and 480
// - 96 come from this.
CameraView Portrait() {
  return CameraView{};
}  // 540x960, size 5, at z = -10

CameraView Moved() {
  CameraView camera;
  camera.position = {10.0f, 3.0f, -10.0f};
  return camera;
}

// The camera covers 500x500 pixels starting at x = 500. Its centre is thus at x = 500 + 250 = 750,
// and being square it shows 5 units to each side.
CameraView RightHalf() {
  CameraView camera;
  camera.targetSize = {1000, 500};
  camera.viewportRect = {0.5f, 0.0f, 0.5f, 1.0f};
  return camera;
}

// A quarter turn about z takes the camera's up direction from +y to -x, so world x = -5 appears at
// the top edge.
CameraView Rolled() {
  CameraView camera;
  camera.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
  return camera;
}

// At 90 degrees the half height of the view equals the distance, since tan 45 is 1. A point 10 up
// is on the top edge at distance 10, but at distance 20 only half way up, at row 480 - 240 = 240.
CameraView Perspective() {
  CameraView camera;
  camera.mode = ProjectionMode::PERSPECTIVE;
  camera.fieldOfView = 90.0f;
  return camera;
}

// Half width of the portrait view: 5 * 540 / 960.
constexpr float c_HalfWidth = 2.8125f;

const std::vector<ConversionCase>& Cases() {
  static const std::vector<ConversionCase> cases = {
      {"centre", Portrait(), {0, 0, 0}, {270, 480, 10}},
      {"top edge is screen row 0", Portrait(), {0, 5, 0}, {270, 0, 10}},
      {"bottom edge is the last row", Portrait(), {0, -5, 0}, {270, 960, 10}},
      {"right edge", Portrait(), {c_HalfWidth, 0, 0}, {540, 480, 10}},
      {"top-left corner", Portrait(), {-c_HalfWidth, 5, 0}, {0, 0, 10}},
      {"nearer plane keeps orthographic scale", Portrait(), {1, 1, -5}, {270 + 96, 480 - 96, 5}},
      {"moved camera centres its position", Moved(), {10, 3, 0}, {270, 480, 10}},
      {"moved camera, one unit up", Moved(), {10, 4, 0}, {270, 480 - 96, 10}},
      {"viewport rect offsets the screen", RightHalf(), {0, 0, 0}, {750, 250, 10}},
      {"viewport rect right edge", RightHalf(), {5, 5, 0}, {1000, 0, 10}},
      {"rolled camera: world -x is up", Rolled(), {-5, 0, 0}, {270, 0, 10}},
      {"perspective centre", Perspective(), {0, 0, 0}, {270, 480, 10}},
      {"perspective top at distance 10", Perspective(), {0, 10, 0}, {270, 0, 10}},
      {"perspective: farther shrinks", Perspective(), {0, 10, 10}, {270, 240, 20}},
  };
  return cases;
}

TEST(CameraViewTest, WorldToScreenMatchesTable) {
  for (const ConversionCase& c : Cases()) {
    const glm::vec3 screen = c.camera.WorldToScreen(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3f) << c.name << ": screen x";
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3f) << c.name << ": screen y";
    EXPECT_NEAR(screen.z, c.screen.z, 1e-3f) << c.name << ": distance in front of the camera";
  }
}

// The distance in screen z is what makes this possible in perspective, where a pixel alone stands
// for a whole ray. For {270, 240, 20}, half of the 20-unit half height gives y = 10, and z = -10 +
// 20 = 10.
TEST(CameraViewTest, ScreenToWorldInvertsTheTable) {
  for (const ConversionCase& c : Cases()) {
    const glm::vec3 world = c.camera.ScreenToWorld(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-3f) << c.name << ": world x";
    EXPECT_NEAR(world.y, c.world.y, 1e-3f) << c.name << ": world y";
    EXPECT_NEAR(world.z, c.world.z, 1e-3f) << c.name << ": world z";
  }
}

// The matrices the GPU uses must put a point where the conversions say it is.
TEST(CameraViewTest, ViewProjectionAgreesWithConversions) {
  for (const ConversionCase& c : Cases()) {
    const glm::vec4 clip = c.camera.ViewProjection() * glm::vec4(c.world, 1.0f);
    // In perspective w varies with distance, so clip coordinates compare with the viewport only
    // after this division.
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    const glm::vec3 viewport = c.camera.WorldToViewport(c.world);
    // The viewport runs from 0 to 1 and normalized device coordinates from -1 to 1, hence times 2
    // minus 1: the centre 0.5 becomes 0.
    EXPECT_NEAR(ndc.x, viewport.x * 2.0f - 1.0f, 1e-4f) << c.name << ": clip x";
    EXPECT_NEAR(ndc.y, viewport.y * 2.0f - 1.0f, 1e-4f) << c.name << ": clip y";
    EXPECT_GT(ndc.z, -1.0f) << c.name << ": inside the near plane";
    EXPECT_LT(ndc.z, 1.0f) << c.name << ": inside the far plane";
  }
}

TEST(CameraViewTest, ViewportIsYUpAcrossTheCameraRectangle) {
  const CameraView camera = RightHalf();
  // Pixel (500, 500) is the lower left corner of the right half, not of the whole target, so it
  // must give (0, 0).
  const glm::vec3 bottomLeft = camera.ScreenToViewport({500, 500, 0});
  EXPECT_NEAR(bottomLeft.x, 0.0f, 1e-5f);
  EXPECT_NEAR(bottomLeft.y, 0.0f, 1e-5f) << "the bottom of the screen is viewport y 0";
  const glm::vec3 topRight = camera.ViewportToScreen({1, 1, 0});
  EXPECT_NEAR(topRight.x, 1000.0f, 1e-3f);
  EXPECT_NEAR(topRight.y, 0.0f, 1e-3f) << "viewport y 1 is the top screen row";
}

TEST(CameraViewTest, PixelRectIsTopLeftOrigin) {
  CameraView camera;
  camera.targetSize = {1000, 500};
  camera.viewportRect = {0.5f, 0.0f, 0.5f, 0.5f};  // bottom-right quarter
  // The viewport rect counts y from the bottom and the pixel rect from the top. The upper edge at
  // 0.5 of 500 pixels therefore becomes y = 250.
  EXPECT_EQ(camera.PixelRect(), (IntRect{500, 250, 500, 250}));
  EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
}

TEST(CameraViewTest, DepthAndPixelSize) {
  const CameraView ortho = Portrait();
  // Only z counts: 2 - (-10) = 12. The straight-line distance to this point would be 13.
  EXPECT_FLOAT_EQ(ortho.Depth({3, 4, 2}), 12.0f) << "depth is measured along the view axis only";
  EXPECT_FLOAT_EQ(ortho.WorldUnitsPerPixel(10.0f), 10.0f / 960.0f);
  // At 90 degrees the view is twice the distance high, so 20 units away 40 units share 960 pixels.
  const CameraView perspective = Perspective();
  EXPECT_FLOAT_EQ(perspective.WorldUnitsPerPixel(20.0f), 40.0f / 960.0f)
      << "perspective pixels grow with distance";
}

TEST(CameraViewTest, DegenerateRectangleStaysFinite) {
  CameraView camera;
  // With zero width and height, both the aspect and the viewport conversion would divide by zero
  // unless guarded.
  camera.viewportRect = {0.0f, 0.0f, 0.0f, 0.0f};
  EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f)
      << "an empty camera rectangle falls back to a square aspect";
  const glm::vec3 viewport = camera.ScreenToViewport({10, 10, 5});
  EXPECT_TRUE(std::isfinite(viewport.x) && std::isfinite(viewport.y));
}

}  // namespace
}  // namespace platform
