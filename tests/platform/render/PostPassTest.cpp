/// @file Full-screen post passes: a mask camera's picture as u_Mask, the pass order, missing masks,
/// and a dark level drawn for real where only the light's shape stays lit.
#include "platform/render/components/PostPass.h"

#include "platform/log/Log.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/render/texture/ImageFile.h"
#include "platform/scene/Destroy.h"

#include "platform/render/HeadlessGL.h"
#include "platform/render/RenderSceneFixture.h"

#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

// Checks full-screen passes drawn after the cameras: what state the pass gets, how passes are
// named and switched, and what happens without a usable mask. A second camera sees just the
// objects on this layer and draws them to a texture, the main camera leaves the layer out, and the
// pass lays its material over the screen with that texture as mask. The pass count of the null
// device shows which steps ran, and the GL test checks the resulting pixels.
constexpr int c_LightLayer = 8;

class PostPassTest : public RenderSceneFixture {
 protected:
  // A target size other than zero is what makes this camera draw to a texture. 135x240 has the
  // same shape as the 540x960 screen, so the mask is not distorted when stretched over it.
  Camera* AddMaskCamera() {
    Camera* mask = AddCamera({0, 0}, "light mask");
    mask->m_TargetTextureSize = {135, 240};
    // The background is fully transparent, so what is left in the picture is the lights
    // themselves.
    mask->m_BackgroundColor = Color::Clear();
    mask->m_CullingMask = 1 << c_LightLayer;
    return mask;
  }
};

TEST_F(PostPassTest, DrawsTheMaterialOverTheScreenWithTheMaskCamerasPicture) {
  Camera* main = AddCamera();
  // All layers but the light layer; otherwise the light shapes would also appear in the world as
  // ordinary sprites.
  main->m_CullingMask = ~(1 << c_LightLayer);
  Camera* mask = AddMaskCamera();
  m_Stage.AddPostPass({"darkness", mask, MakeDarknessMaterial(Color(0, 0, 0, 0.5f))});
  m_Stage.Render();
  EXPECT_EQ(m_Device.Stats().passes, 4) << "mask camera, main camera, post pass, overlays";
  // The overlay pass comes later but submits nothing here, so the last list is still that of the
  // post pass.
  const DrawList& list = m_Device.LastDrawList();
  ASSERT_EQ(list.calls.size(), 1u);
  const DrawState& state = list.calls[0].state;
  EXPECT_EQ(state.mask, mask->targetTexture()) << "the mask camera's picture on unit 1";
  EXPECT_EQ(state.shader, m_Stage.Shaders().Get("screen-mask"));
  // With black, premultiplying changes nothing: 0 × 0.5 is 0 and alpha stays 0.5.
  EXPECT_EQ(list.uniformSets.at(state.uniformSet).at(0), (Uniform{"u_Color", {0, 0, 0, 0.5f}}));
  EXPECT_EQ(list.viewProjection, glm::mat4(1.0f)) << "the quad is given in clip space";
  // Vertices 0 and 2 are opposite corners; clip space runs from -1 to 1, so together they span the
  // screen.
  EXPECT_EQ(list.vertices.front().position, glm::vec3(-1, -1, 0)) << "it covers the whole screen";
  EXPECT_EQ(list.vertices[2].position, glm::vec3(1, 1, 0));
}

TEST_F(PostPassTest, PassesAreNamedOrderedAndSwitchable) {
  AddCamera();
  Camera* mask = AddMaskCamera();
  m_Stage.AddPostPass({"first", mask, nullptr});
  m_Stage.AddPostPass({"second", {}, nullptr});
  m_Stage.Render();
  // Two cameras, two post passes and the overlays.
  EXPECT_EQ(m_Device.Stats().passes, 5);
  EXPECT_FALSE(m_Device.LastDrawList().calls.at(0).state.mask) << "the second pass has no mask";
  m_Stage.AddPostPass({"first", {}, nullptr});
  m_Stage.Render();
  EXPECT_FALSE(m_Device.LastDrawList().calls.at(0).state.mask)
      << "a name added again replaces the pass in its place";
  ASSERT_NE(m_Stage.FindPostPass("second"), nullptr);
  // The lookup returns the stored pass itself, so switching it off here takes effect in the next
  // Render.
  m_Stage.FindPostPass("second")->enabled = false;
  m_Stage.Render();
  // Two cameras, the pass "first" and the overlays. Had adding "first" again made a third pass,
  // this would be 5.
  EXPECT_EQ(m_Device.Stats().passes, 4) << "a switched-off pass draws nothing";
  EXPECT_TRUE(m_Stage.RemovePostPass("first"));
  EXPECT_FALSE(m_Stage.RemovePostPass("first"));
  EXPECT_EQ(m_Stage.FindPostPass("first"), nullptr);
}

TEST_F(PostPassTest, MissingMaskIsReportedOnceAndSkipped) {
  AddCamera();
  Camera* mask = AddMaskCamera();
  // Size zero sends the mask camera to the screen, so it has no picture to offer.
  mask->m_TargetTextureSize = {0, 0};
  m_Stage.AddPostPass({"darkness", mask, nullptr});
  LogCapture log;
  m_Stage.Render();
  m_Stage.Render();
  EXPECT_EQ(m_Device.Stats().passes, 3) << "two cameras and the overlays; the pass is skipped";
  // Counted before the camera is destroyed, since that is a different cause and brings a warning
  // of its own.
  EXPECT_EQ(log.Count(LogLevel::WARNING), 1);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "draws to the screen, not a texture"));
  // Destroying is deferred until the flush. The pass still refers to the camera afterwards, so the
  // stage has to notice that it is gone before using it.
  Destroy(mask->gameObject());
  SceneManager::FlushDestroyed();
  m_Stage.Render();
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "its mask camera no longer exists"));
}

// A dark level: an orange world, a disc of light seen only by the mask camera, and the darkness
// pass over it. Saved as PNG for people to look at (to LINKSPIRE_GALLERY_DIR when set).
TEST(PostPassGLTest, OnlyWhatTheMaskShowsStaysLit) {
  constexpr glm::ivec2 c_Size{96, 96};
  HeadlessGL gl = HeadlessGL::Open(c_Size);
  // Leaving here happens before any global scene state is changed.
  if (!gl) GTEST_SKIP() << "no GL context can be made here";
  SceneManager::Reset();
  {
    TextureLibrary textures(*gl.device);
    textures.CreateBuiltIns();
    RenderStage stage(*gl.device, textures);
    stage.SetScreenSize(c_Size);

    SceneObject* mainObject = CreateObject("main");
    mainObject->transform().SetPosition({0, 0, -10});
    Camera* main = mainObject->AddComponent<Camera>();
    main->m_BackgroundColor = Color(1.0f, 0.6f, 0.2f, 1);
    main->m_CullingMask = ~(1 << c_LightLayer);
    // The mask camera frames the same view: a child of the main camera with its size.
    SceneObject* maskObject = CreateObject("light mask", &mainObject->transform());
    Camera* mask = maskObject->AddComponent<Camera>();
    // Half the screen's size but the same square shape, so the mask lines up with the world when
    // stretched.
    mask->m_TargetTextureSize = {48, 48};
    mask->m_BackgroundColor = Color::Clear();
    mask->m_CullingMask = 1 << c_LightLayer;

    SceneObject* light = CreateObject("light");
    light->SetLayer(c_LightLayer);
    // The disc is 4 units wide around x = -2.5, reaching from -4.5 to -0.5, which leaves the upper
    // right corner well outside it.
    light->transform().SetPosition({-2.5f, 0, 0});
    SpriteRenderer* disc = light->AddComponent<SpriteRenderer>();
    disc->m_Sprite = "disc";
    disc->m_Size = {4, 4};
    // An alpha of 1 hides the world completely wherever the mask shows no light.
    stage.AddPostPass({"darkness", mask, MakeDarknessMaterial(Color(0, 0, 0.1f, 1))});
    stage.Render();

    const Image screen = gl.device->ReadPixels({});
    EXPECT_EQ(gl.device->CheckErrors("post pass"), 0);
    // The sample points are computed by the camera, so they stay right if the screen size or view
    // changes.
    const glm::vec3 lit = main->WorldToScreenPoint({-2.5f, 0, 0});
    const Rgba8 inLight = screen.At(static_cast<int>(lit.x), static_cast<int>(lit.y));
    EXPECT_NEAR(inLight[0], 255, 3) << "inside the light the world shows";
    // The background green shows unchanged: 0.6 × 255 = 153.
    EXPECT_NEAR(inLight[1], 153, 3);
    const glm::vec3 dark = main->WorldToScreenPoint({3.5f, 3.5f, 0});
    const Rgba8 inDark = screen.At(static_cast<int>(dark.x), static_cast<int>(dark.y));
    EXPECT_LE(inDark[0], 2) << "outside it the darkness covers everything";
    // The darkness has 0.1 blue, and 0.1 × 255 is about 26.
    EXPECT_NEAR(inDark[2], 26, 3) << "in the darkness's own colour";

    const std::string name = "render-post-pass.png";
    EXPECT_TRUE(SavePng(screen, (std::filesystem::path(testing::TempDir()) / name).string()));
    // The copy in the gallery folder is an extra; without the variable the picture goes to the
    // test folder alone.
    if (const char* folder = std::getenv("LINKSPIRE_GALLERY_DIR")) {
      EXPECT_TRUE(SavePng(screen, (std::filesystem::path(folder) / name).string()));
    }
    // Done inside the scope, while the stage that drew these components still exists.
    SceneManager::Reset();
  }
}

}  // namespace
}  // namespace platform
