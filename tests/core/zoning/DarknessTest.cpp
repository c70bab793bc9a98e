/// @file The dark level's effect: the mask camera follows the main camera, the switch turns the
/// pass and the mask together, and, drawn for real, only the lights' surroundings stay lit.
#include "core/zoning/Darkness.h"

#include "platform/render/components/Camera.h"
#include "platform/render/components/RenderStage.h"
#include "platform/render/components/ScreenPass.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/render/material/Material.h"
#include "platform/render/texture/ImageFile.h"
#include "platform/render/texture/TextureLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include "platform/render/HeadlessGL.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using platform::Camera;
using platform::Color;
using platform::SceneManager;
using platform::SceneObject;

/// A main camera at (0, 0, -10) with a darkness under it and its mask camera beside it.
struct DarkScene {
  Camera* main = nullptr;
  Camera* mask = nullptr;
  Darkness* darkness = nullptr;

  static DarkScene Make() {
    DarkScene scene;
    SceneObject* mainObject = SceneManager::CreateObject("Main Camera");
    mainObject->transform().SetPosition({0, 0, -10});
    scene.main = mainObject->AddComponent<Camera>();
    scene.main->m_BackgroundColor = Color(1.0f, 0.6f, 0.2f, 1.0f);
    SceneObject* effect = mainObject->CreateChild("Darkness");
    effect->SetActive(false);
    SceneObject* maskObject = SceneManager::CreateObject("Light Mask");
    scene.mask = maskObject->AddComponent<Camera>();
    scene.darkness = effect->AddComponent<Darkness>();
    scene.darkness->m_MaskCam = scene.mask;
    scene.darkness->m_DarkColor = Color(0.0f, 0.0f, 0.1f, 1.0f);
    effect->SetActive(true);
    return scene;
  }
};

class DarknessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Reset();
    Darkness::SetEnabled(false);
  }
  void TearDown() override {
    Darkness::SetEnabled(false);
    SceneManager::Reset();
  }
};

// The switch holds without an instance and turns the pass and the mask camera together; the
// mask camera takes the main camera's projection and place, and the screen's shape.
TEST_F(DarknessTest, TheSwitchTurnsThePassAndTheMaskTogetherAndTheMaskFollowsTheView) {
  Darkness::SetEnabled(true);
  DarkScene scene = DarkScene::Make();
  platform::ScreenPass* pass = scene.darkness->GetComponent<platform::ScreenPass>();
  ASSERT_NE(pass, nullptr);
  EXPECT_TRUE(pass->enabled()) << "made after the switch, it follows it";
  EXPECT_TRUE(scene.mask->enabled());
  EXPECT_EQ(pass->m_MaskCamera.Get(), scene.mask);
  const unsigned light = 1u << Darkness::LightLayer();
  EXPECT_EQ(static_cast<unsigned>(scene.main->m_CullingMask) & light, 0u) << "the main camera never draws the lights";
  EXPECT_EQ(static_cast<unsigned>(scene.mask->m_CullingMask), light) << "the mask sees only them";

  struct Case {
    bool orthographic;
    float size, fov;
    glm::vec3 at;
    glm::ivec2 screen;
  };
  for (const Case& c : {Case{true, 8.0f, 60.0f, {0, 12, -25}, {540, 960}}, Case{false, 5.0f, 40.0f, {3, -2, -30}, {1080, 1920}},
                        Case{true, 13.0f, 60.0f, {0, 300, -25}, {720, 1280}}}) {
    scene.main->m_Orthographic = c.orthographic;
    scene.main->m_OrthographicSize = c.size;
    scene.main->m_FieldOfView = c.fov;
    scene.main->transform().SetPosition(c.at);
    Camera::SetScreenSize(c.screen);
    scene.darkness->LateUpdate();
    EXPECT_EQ(scene.mask->m_Orthographic, c.orthographic);
    EXPECT_EQ(scene.mask->m_OrthographicSize, c.size);
    EXPECT_EQ(scene.mask->m_FieldOfView, c.fov);
    EXPECT_EQ(scene.mask->transform().position(), c.at);
    EXPECT_EQ(scene.mask->m_TargetTextureSize, glm::vec2(c.screen) * Darkness::c_MaskScale);
    EXPECT_FLOAT_EQ(scene.darkness->m_Mat->GetFloat("_HeightToWidth"),
                    static_cast<float>(c.screen.x) / static_cast<float>(c.screen.y));
  }
  EXPECT_EQ(scene.darkness->m_Mat->GetColor("_DarkColor"), scene.darkness->m_DarkColor);
  EXPECT_EQ(scene.darkness->m_Mat->GetColor("_RangeColor"), scene.darkness->m_EdgeColor);
  Camera::SetScreenSize({540, 960});

  Darkness::SetEnabled(false);
  EXPECT_FALSE(pass->enabled());
  EXPECT_FALSE(scene.mask->enabled());
}

// Drawn on each GL the game runs on: an orange world, one soft light on the light layer, and the
// darkness over it. The light's centre shows the world, its edge the edge colour, and far from
// it the dark colour covers all. Switched off, the whole world shows and the light does not.
TEST_F(DarknessTest, DrawnForRealOnlyTheLightsSurroundingsStayLit) {
  constexpr glm::ivec2 c_Size{96, 96};
  for (const platform::GraphicsApi api : {platform::GraphicsApi::GL_33_CORE, platform::GraphicsApi::GLES_30}) {
    const char* name = api == platform::GraphicsApi::GL_33_CORE ? "GL 3.3 core" : "GLES 3.0";
    SCOPED_TRACE(name);
    platform::HeadlessGL gl;
    platform::WindowSettings settings;
    settings.headless = true;
    settings.size = c_Size;
    settings.api = api;
    gl.window = platform::Window::Create(settings);
    if (gl.window) gl.device = platform::GLDevice::Create(gl.window->GL(), gl.window->Dialect(), gl.window->Headless());
    if (!gl) {
      ASSERT_NE(api, platform::GraphicsApi::GL_33_CORE) << "the desktop context must open here";
      continue;  // a machine without GLES contexts checks the desktop one only
    }
    gl.device->SetScreenSize(gl.window->DrawableSize());
    SceneManager::Reset();
    {
      platform::TextureLibrary textures(*gl.device);
      textures.CreateBuiltIns();
      platform::RenderStage stage(*gl.device, textures);
      stage.SetScreenSize(c_Size);
      DarkScene scene = DarkScene::Make();
      scene.main->m_OrthographicSize = 5.0f;
      scene.darkness->m_EdgeColor = Color(0.0f, 1.0f, 0.0f, 0.6f);
      SceneObject* light = SceneManager::CreateObject("Light");
      light->SetLayer(Darkness::LightLayer());
      light->transform().SetPosition({-2.0f, 0, 0});
      auto* disc = light->AddComponent<platform::SpriteRenderer>();
      disc->m_Sprite = "light-soft";
      disc->m_Size = {5, 5};
      disc->m_Blend = platform::BlendMode::ADDITIVE;

      Darkness::SetEnabled(true);
      stage.Render();
      platform::Image screen = gl.device->ReadPixels({});
      EXPECT_EQ(gl.device->CheckErrors("darkness"), 0);
      const auto at = [&](float x, float y) {
        const glm::vec3 p = scene.main->WorldToScreenPoint({x, y, 0});
        return screen.At(static_cast<int>(p.x), static_cast<int>(p.y));
      };
      EXPECT_NEAR(at(-2.0f, 0.0f)[0], 255, 6) << "the light's centre shows the world";
      EXPECT_NEAR(at(-2.0f, 0.0f)[1], 153, 6);
      EXPECT_LE(at(3.5f, 3.5f)[0], 3) << "far from it the darkness covers the world";
      EXPECT_NEAR(at(3.5f, 3.5f)[2], 26, 4) << "in the dark colour";
      EXPECT_LE(at(3.0f, -1.0f)[0], 3) << "beside the light, outside its reach";
      // The rim of the disc: the edge colour's green stands out over the dark and the world.
      bool rim = false;
      for (float x = -0.8f; x <= 0.6f; x += 0.1f) rim = rim || at(x, 0.0f)[1] > 120;
      EXPECT_TRUE(rim) << "the falling edge takes the edge colour";
      const std::string file = std::string("core-darkness-") + (api == platform::GraphicsApi::GL_33_CORE ? "gl33" : "gles30") + ".png";
      EXPECT_TRUE(platform::SavePng(screen, (std::filesystem::path(::testing::TempDir()) / file).string()));
      if (const char* folder = std::getenv("LINKSPIRE_GALLERY_DIR")) {
        EXPECT_TRUE(platform::SavePng(screen, (std::filesystem::path(folder) / file).string()));
      }

      Darkness::SetEnabled(false);
      stage.Render();
      screen = gl.device->ReadPixels({});
      EXPECT_NEAR(at(3.5f, 3.5f)[0], 255, 3) << "switched off, the world shows everywhere";
      EXPECT_NEAR(at(-2.0f, 0.0f)[1], 153, 3) << "and the light itself is never drawn on screen";
      SceneManager::Reset();
    }
    gl.Close();
  }
}

}  // namespace
