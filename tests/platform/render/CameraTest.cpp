/// @file The camera component: its view from the transform, conversions, the main camera, and
/// settings that would break the projection.
#include "platform/render/components/Camera.h"

#include "platform/log/Log.h"
#include "platform/scene/TemplateJson.h"

#include "platform/render/RenderSceneFixture.h"

namespace platform {
namespace {

using CameraTest = RenderSceneFixture;

TEST_F(CameraTest, ViewFollowsTheTransformAndTheScreen) {
  Camera* camera = AddCamera({4, 7});
  camera->m_OrthographicSize = 10;
  const CameraView view = camera->View();
  EXPECT_EQ(view.position, glm::vec3(4, 7, -10));
  EXPECT_EQ(view.targetSize, glm::ivec2(540, 960));
  EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 960.0f);
  // Screen y runs down from the top, and z is the distance from the camera: 10 in front of z = -10
  // is the plane z = 0. The pixel (270, 0) is the middle of the top edge, so x stays 4 and y is 7
  // + 10.
  const glm::vec3 world = camera->ScreenToWorldPoint({270, 0, 10});
  EXPECT_NEAR(world.x, 4, 1e-4f);
  EXPECT_NEAR(world.y, 17, 1e-4f) << "the top of the screen is 10 units above the camera";
  // The point straight ahead of the camera lands in the middle of the screen, at 960 / 2, and
  // after the resize at 1080 / 2 across.
  EXPECT_NEAR(camera->WorldToScreenPoint({4, 7, 0}).y, 480, 1e-3f);
  m_Stage.SetScreenSize({1080, 1920});
  EXPECT_NEAR(camera->WorldToScreenPoint({4, 7, 0}).x, 540, 1e-3f) << "follows a resize";
}

// The main camera follows the current tags and enabled flags: each change below alters the next
// answer at once, and with no camera at all it is null.
TEST_F(CameraTest, MainPrefersTheTaggedCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = AddCamera({0, 0}, "first");
  Camera* tagged = AddCamera({0, 0}, "tagged");
  EXPECT_EQ(Camera::main(), first) << "no tag: the first camera made";
  tagged->gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), tagged);
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), first) << "a disabled camera is not the main one";
}

TEST_F(CameraTest, BrokenSettingsDrawWithSafeValues) {
  Camera* camera = AddCamera();
  // Written straight into the fields, so no loading step can correct them; the usable values have
  // to come from View itself.
  camera->m_OrthographicSize = 0;
  camera->m_FarClipPlane = -1;
  const CameraView view = camera->View();
  EXPECT_EQ(view.orthographicSize, 5.0f);
  EXPECT_GT(view.farClip, view.nearClip);
  camera->m_Orthographic = false;
  // A perspective view angle must stay below 180 degrees, so 200 is replaced by 60.
  camera->m_FieldOfView = 200;
  camera->m_NearClipPlane = 0;
  EXPECT_EQ(camera->View().fieldOfView, 60.0f);
  EXPECT_GT(camera->View().nearClip, 0.0f) << "a perspective camera needs a near plane";
  const glm::mat4 vp = camera->View().ViewProjection();
  for (int c = 0; c < 4; ++c) EXPECT_TRUE(std::isfinite(vp[c][c]));

  LogCapture log;
  // One zero side is enough to reject the whole size; the old 540x960 stays rather than a mix of
  // both.
  Camera::SetScreenSize({0, 100});
  EXPECT_EQ(Camera::ScreenSize(), glm::ivec2(540, 960)) << "a zero screen is ignored";
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "screen size 0x100 ignored"));
}

TEST_F(CameraTest, OwnTargetSizeReplacesTheScreen) {
  Camera* camera = AddCamera();
  // The aspect now comes from 200 / 100, no longer from the screen's 540 / 960.
  camera->m_TargetTextureSize = {200, 100};
  EXPECT_EQ(camera->TargetSize(), glm::ivec2(200, 100));
  EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

// The camera's own texture is made at the authored size (the null device keeps its pixels):
// a side far past any device's limit is brought down to the limit when the camera is loaded.
TEST_F(CameraTest, AnAuthoredTargetSizeIsHeldToTheLimit) {
  // Each side is limited separately, so the proportions may change: 1e9 x 256 becomes 8192 x 256.
  // A size of 0 x 0 passes unchanged and silently, as does a side of exactly 8192.
  struct Case {
    glm::vec2 authored;
    glm::vec2 used;
  };
  for (const Case c : {Case{{1.0e9f, 256.0f}, {8192.0f, 256.0f}}, Case{{9000.0f, 9000.0f}, {8192.0f, 8192.0f}},
                       Case{{512.0f, 512.0f}, {512.0f, 512.0f}}, Case{{0.0f, 0.0f}, {0.0f, 0.0f}},
                       Case{{8192.0f, 1.0f}, {8192.0f, 1.0f}}}) {
    LogCapture log;
    const nlohmann::json json = {
        {"name", "Zoom"},
        {"components",
         {{{"type", "Camera"}, {"fields", {{"m_TargetTextureSize", {c.authored.x, c.authored.y}}}}}}}};
    const std::shared_ptr<SceneObject> loaded = TemplateJson::FromJson(json, "zoom.json");
    ASSERT_NE(loaded, nullptr);
    const Camera* camera = loaded->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->m_TargetTextureSize, c.used) << "authored " << c.authored.x << "x" << c.authored.y;
    // One warning per camera, not per side: 9000 x 9000 has both sides cut but logs once.
    EXPECT_EQ(log.Count(LogLevel::WARNING), c.used == c.authored ? 0 : 1)
        << "a size brought down is logged, a sane one is not";
    if (c.used != c.authored) {
      EXPECT_TRUE(log.Contains(LogLevel::WARNING, "m_TargetTextureSize"));
    }
  }
}

}  // namespace
}  // namespace platform
