/// @file The render demo: one of each renderer, drawn for real and saved for people to look at.
#include "platform/render/demo/DemoScene.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/render/components/ParticleEmitter.h"
#include "platform/render/components/SplineShape.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/render/components/TrailRenderer.h"
#include "platform/render/texture/ImageFile.h"

#include "platform/render/HeadlessGL.h"
#include "platform/render/RenderSceneFixture.h"

#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

template <class T>
int CountVisible() {
  int count = 0;
  for (Renderer* renderer : Renderer::Visible()) count += dynamic_cast<T*>(renderer) != nullptr;
  return count;
}

/// Runs the demo for `seconds` of frames at 60 per second, drawing only the last.
void RunDemo(Engine& engine, RenderStage& stage, float seconds) {
  engine.AddStage(stage);
  engine.SetRenderEnabled(false);
  const int frames = static_cast<int>(seconds * 60.0f);
  for (int i = 0; i < frames; ++i) engine.RunFrame(1.0f / 60.0f);
  stage.Render();
  engine.RemoveStage(stage);
}

class DemoSceneTest : public RenderSceneFixture {};

TEST_F(DemoSceneTest, HasOneOfEachRendererAndDrawsWithoutComplaint) {
  LogCapture log;
  BuildRenderDemo(SceneManager::GetActiveScene());
  EXPECT_GE(CountVisible<SpriteRenderer>(), 1);
  EXPECT_GE(CountVisible<LineRenderer>(), 1);
  EXPECT_EQ(CountVisible<SplineShape>(), 2) << "far hills and terrain";
  EXPECT_EQ(CountVisible<TrailRenderer>(), 1);
  EXPECT_EQ(CountVisible<ParticleEmitter>(), 2);
  Engine engine;
  RunDemo(engine, m_Stage, 0.5f);
  EXPECT_EQ(log.Count(LogLevel::WARNING) + log.Count(LogLevel::ERROR), 0)
      << "every picture, layer and shape of the demo is known and sound";
  EXPECT_GT(m_Stage.LastDrawingCount(), 30u);
  EXPECT_LE(m_Device.Stats().drawCalls, 20) << "a whole landscape in few calls";
}

// The demo at phone size, drawn by the GL device; saved as PNG for people to look at (to the
// folder in LINKSPIRE_GALLERY_DIR when set).
TEST(DemoSceneGLTest, DrawsTheLandscape) {
  constexpr glm::ivec2 c_Size{540, 960};
  HeadlessGL gl = HeadlessGL::Open(c_Size);
  if (!gl) GTEST_SKIP() << "no GL context can be made here";
  Engine::ResetGlobals();
  {
    TextureLibrary textures(*gl.device);
    textures.CreateBuiltIns();
    RenderStage stage(*gl.device, textures);
    stage.SetScreenSize(c_Size);
    BuildRenderDemo(SceneManager::GetActiveScene());
    Engine engine;
    RunDemo(engine, stage, 2.45f);  // a full trail behind the bird, sparkles of the second burst
    const Image screen = gl.device->ReadPixels({});
    EXPECT_EQ(gl.device->CheckErrors("demo"), 0);
    const Rgba8 top = screen.At(270, 5);
    EXPECT_GT(top[2], top[0] + 60) << "a blue sky at the top";
    const Rgba8 ground = screen.At(270, 950);
    EXPECT_GT(ground[1], ground[2] + 40) << "green ground at the bottom";

    const std::string name = "render-demo.png";
    EXPECT_TRUE(SavePng(screen, (std::filesystem::path(testing::TempDir()) / name).string()));
    if (const char* folder = std::getenv("LINKSPIRE_GALLERY_DIR")) {
      EXPECT_TRUE(SavePng(screen, (std::filesystem::path(folder) / name).string()));
    }
  }
  Engine::ResetGlobals();
  SortingLayers::Reset();
}

}  // namespace
}  // namespace platform
