/// @file The world render stage: painter's order across renderers, layers and culling, camera
/// order, render-to-texture cameras and overlays.
#include "platform/render/components/RenderStage.h"

#include "platform/log/Log.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/render/texture/ImageFile.h"
#include "platform/scene/Destroy.h"

#include "platform/render/HeadlessGL.h"
#include "platform/render/RenderSceneFixture.h"

#include <cstdlib>
#include <filesystem>

#include <string>
#include <vector>

namespace platform {
namespace {

// Checks what the render stage hands to the device for a given scene. The fixture tests build
// cameras and sprites, call m_Stage.Render() and then read back the device's last draw list, its
// counters or its pixels. Each tagged sprite carries its number in the red byte, so a paint order
// can be compared with a plain list of numbers. The closing test does without the fixture: it
// draws a whole world through a GL device, so it sets up and clears the shared scene and sorting
// layers itself.
class RenderStageTest : public RenderSceneFixture {
 protected:
  /// A sprite whose red tint byte carries `tag`, so the painted order can be read back.
  SpriteRenderer* AddTagged(int tag, const char* layer, int order, float z = 0.0f) {
    SceneObject* object = CreateObject("sprite " + std::to_string(tag));
    object->transform().SetPosition({0, 0, z});
    SpriteRenderer* sprite = object->AddComponent<SpriteRenderer>();
    sprite->m_SortingLayerName = layer;
    sprite->m_SortingOrder = order;
    // Dividing by 255 makes the tag survive packing to a byte: tag 7 becomes 7/255 and reads back
    // as 7. Alpha stays 1 because the packed colour is premultiplied and a lower alpha would scale
    // the tag. Tags must lie in 0 to 255.
    sprite->m_Color = Color(static_cast<float>(tag) / 255.0f, 0, 0, 1);
    return sprite;
  }
  std::vector<int> PaintedTags() const {
    std::vector<int> tags;
    const DrawList& list = m_Device.LastDrawList();
    // Takes one tag per four vertices, which holds only while every drawing in the list is a plain
    // quad. The low byte of the packed colour is red.
    for (size_t v = 0; v < list.vertices.size(); v += 4)
      tags.push_back(list.vertices[v].color & 0xFF);
    return tags;
  }
};

TEST_F(RenderStageTest, PaintsByLayerThenOrderThenDistanceThenCreation) {
  SortingLayers::Set({"Sky", "Default", "Nodes", "Effects"});
  AddCamera();
  AddTagged(1, "Nodes", 0);
  AddTagged(2, "Sky", 5);
  AddTagged(3, "Nodes", -1);
  AddTagged(4, "Default", 0, 5.0f);  // farther from the camera
  AddTagged(5, "Default", 0, 0.0f);
  AddTagged(6, "Effects", 0);
  AddTagged(7, "Default", 0, 0.0f);
  m_Stage.Render();
  // Sky comes first (2). In Default the farther sprite leads (4), then 5 and 7, equal in layer,
  // order and distance, follow their creation. In Nodes, order -1 (3) goes before order 0 (1), and
  // Effects closes with 6.
  EXPECT_EQ(PaintedTags(), (std::vector<int>{2, 4, 5, 7, 3, 1, 6}));
  EXPECT_EQ(m_Stage.LastDrawingCount(), 7u);
}

TEST_F(RenderStageTest, ReEnabledRendererKeepsItsCreationPlace) {
  AddCamera();
  AddTagged(1, "Default", 0);
  // The toggled sprite is the middle one on purpose: if enabling put a renderer at the end, the
  // last list would read 1, 3, 2.
  SpriteRenderer* second = AddTagged(2, "Default", 0);
  AddTagged(3, "Default", 0);
  second->SetEnabled(false);
  m_Stage.Render();
  EXPECT_EQ(PaintedTags(), (std::vector<int>{1, 3})) << "a disabled renderer is not drawn";
  second->SetEnabled(true);
  m_Stage.Render();
  EXPECT_EQ(PaintedTags(), (std::vector<int>{1, 2, 3})) << "ties stay in creation order";
  Destroy(second->gameObject());
  // The flush comes before the render so that the pending destruction has been carried out when
  // the stage gathers its renderers.
  SceneManager::FlushDestroyed();
  m_Stage.Render();
  EXPECT_EQ(PaintedTags(), (std::vector<int>{1, 3})) << "a destroyed renderer is gone";
}

TEST_F(RenderStageTest, UnknownSortingLayerIsReportedOnceAndDrawnInDefault) {
  SortingLayers::Set({"Sky", "Default"});
  AddCamera();
  // The capture starts before the sprites exist, so a warning given at any point up to the second
  // render is counted.
  LogCapture log;
  AddTagged(1, "Default", 1);
  AddTagged(2, "Clouds", 0);
  m_Stage.Render();
  // The second frame is what tests "once": a warning repeated on each render would make the count
  // 2.
  m_Stage.Render();
  EXPECT_EQ(PaintedTags(), (std::vector<int>{2, 1}));
  EXPECT_EQ(log.Count(LogLevel::WARNING), 1);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "Sorting layer 'Clouds' is unknown"));
}

TEST_F(RenderStageTest, CullingMaskSkipsOtherLayers) {
  Camera* camera = AddCamera();
  AddTagged(1, "Default", 0)->gameObject().SetLayer(3);
  AddTagged(2, "Default", 0);
  // Bit n of the mask lets layer n through. Clearing bit 3 alone hides tag 1 and leaves tag 2,
  // whose layer was not changed.
  camera->m_CullingMask = ~(1 << 3);
  m_Stage.Render();
  EXPECT_EQ(PaintedTags(), (std::vector<int>{2}));
}

TEST_F(RenderStageTest, CamerasDrawTexturesFirstThenByDepth) {
  Camera* front = AddCamera({0, 0}, "front");
  front->m_Depth = 1;
  // With a clear of its own this camera, drawn after the back one, would wipe the blue that is
  // checked below.
  front->m_ClearFlags = CameraClearFlags::NOTHING;
  Camera* back = AddCamera({0, 0}, "back");
  // The back camera is created second but has the lower depth, so it can lead the camera list only
  // if depth, not creation, decides.
  back->m_Depth = -1;
  back->m_BackgroundColor = Color(0, 0, 1, 1);
  Camera* magnifier = AddCamera({3, 3}, "magnifier");
  magnifier->m_Depth = 5;
  magnifier->m_TargetTextureSize = {64, 64};
  AddTagged(1, "Default", 0);
  m_Stage.Render();
  EXPECT_EQ(m_Device.Stats().passes, 4) << "three cameras and the overlay pass";
  ASSERT_TRUE(magnifier->targetTexture()) << "the render-to-texture camera has its picture";
  EXPECT_EQ(m_Device.TextureSize(magnifier->targetTexture()), glm::ivec2(64, 64));
  const Image screen = m_Device.ReadPixels({});
  EXPECT_EQ(screen.At(0, 0), (Rgba8{0, 0, 255, 255})) << "the back camera cleared the screen";
  EXPECT_EQ(Camera::AllCameras().front(), back);

  // Counted while the magnifier still owns its target, so that the next render must bring the
  // number down by exactly one. A target size of zero is what turns the camera away from its
  // texture.
  const size_t textures = m_Device.LiveTextureCount();
  magnifier->m_TargetTextureSize = {0, 0};
  m_Stage.Render();
  EXPECT_EQ(m_Device.LiveTextureCount(), textures - 1) << "its target is freed when no longer used";
  EXPECT_FALSE(magnifier->targetTexture());
}

TEST_F(RenderStageTest, NoCameraClearsToBlackAndOverlaysStillDraw) {
  int overlays = 0;
  // The callback holds references to this test's locals, so the stage must not render again after
  // the test body has ended.
  m_Stage.AddOverlay([&](RenderDevice& device) {
    ++overlays;
    EXPECT_EQ(&device, &m_Device);
  });
  AddTagged(1, "Default", 0);
  m_Stage.Render();
  EXPECT_EQ(overlays, 1);
  EXPECT_EQ(m_Device.ReadPixels({}).At(5, 5), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(m_Stage.LastDrawingCount(), 0u) << "nothing is drawn without a camera";
}

// What an orthographic camera cannot see never reaches the device; a drawing that reaches into
// the view by a corner is kept whole, and a perspective camera culls nothing.
TEST_F(RenderStageTest, DrawingsOutsideAnOrthographicViewAreLeftOut) {
  Camera* camera = AddCamera();  // sees x in ±2.8125, y in ±5
  AddTagged(1, "Default", 0)->transform().SetPosition({0, 0, 0});
  AddTagged(2, "Default", 0)->transform().SetPosition({0, 40, 0});
  SpriteRenderer* edge = AddTagged(3, "Default", 0);
  // The sprite spans x 2.7 to 3.7 while the view ends at 2.8125. Its centre is outside, so a cull
  // by centres would wrongly drop it.
  edge->m_Size = {1.0f, 1.0f};
  edge->transform().SetPosition({3.2f, 0, 0});  // its left edge at 2.7
  AddTagged(4, "Default", 0)->transform().SetPosition({-40, 0, 0});
  m_Stage.Render();
  EXPECT_EQ(PaintedTags(), (std::vector<int>{1, 3}));
  camera->m_Orthographic = false;
  m_Stage.Render();
  // Creation order here also means that distance is not measured in a straight line to the camera:
  // tag 2, 40 units up, would then count as farther than tag 1 and be painted before it.
  EXPECT_EQ(PaintedTags(), (std::vector<int>{1, 2, 3, 4}));
}

// A frame that is drawn but never handed over stays queued in the driver (an off-screen screen
// is never swapped): every render ends by handing it over, after the overlays have drawn.
TEST_F(RenderStageTest, EveryFrameIsHandedToTheDeviceAfterTheOverlays) {
  AddCamera();
  AddTagged(1, "Default", 0);
  std::vector<int> endedBeforeOverlay;
  // Notes how many frames had ended when the overlay ran. In the first frame that must be 0; a 1
  // would mean the frame was handed over before its overlays.
  m_Stage.AddOverlay([&](RenderDevice&) { endedBeforeOverlay.push_back(m_Device.EndedFrames()); });
  for (int frame = 0; frame < 3; ++frame) m_Stage.Render();
  EXPECT_EQ(m_Device.EndedFrames(), 3);
  EXPECT_EQ(endedBeforeOverlay, (std::vector<int>{0, 1, 2}));
}

TEST_F(RenderStageTest, LinesAndSpritesShareOneCallWhenUntextured) {
  AddCamera();
  AddTagged(1, "Default", 0)->m_Sprite = "white";
  SceneObject* object = CreateObject("link");
  LineRenderer* line = object->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0, 0}, {2, 0, 0}});
  m_Stage.Render();
  EXPECT_EQ(m_Device.LastDrawList().calls.size(), 1u);
  // Two triangles for the sprite's quad and two for the line's single segment.
  EXPECT_EQ(m_Device.Stats().triangles, 4);
}

// A small world drawn by the GL device through the stage: sky and terrain meshes, a structure of
// links and nodes, a worker, a coin, and a magnifier camera's picture shown in a corner. Saved
// as PNG for people to look at (to the folder in LINKSPIRE_GALLERY_DIR when set).
TEST(RenderStageGLTest, WorldSceneDrawsWithGL) {
  constexpr glm::ivec2 c_Size{270, 480};
  HeadlessGL gl = HeadlessGL::Open(c_Size);
  if (!gl) GTEST_SKIP() << "no GL context can be made here";
  // Scene and layers are global state, and without the fixture nothing else in this test clears
  // them before the world is built.
  SceneManager::Reset();
  SortingLayers::Set({"Sky", "Terrain", "Links", "Nodes", "Workers", "Effects"});
  {
    // The library and the stage live in an inner block so that they are destroyed before the GL
    // device they refer to.
    TextureLibrary textures(*gl.device);
    textures.CreateBuiltIns();
    RenderStage stage(*gl.device, textures);
    stage.SetScreenSize(c_Size);

    SceneObject* cameraObject = CreateObject("Main Camera");
    cameraObject->transform().SetPosition({0, 3, -10});
    cameraObject->SetTag("MainCamera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    // Half the view height: from y 3 the camera sees y -2 to 8, and at 270 by 480 pixels x within
    // ±2.8125. The sky and ground meshes reach to x ±4, so they fill the width.
    camera->m_OrthographicSize = 5;

    MeshRenderer* sky = CreateObject("sky")->AddComponent<MeshRenderer>();
    sky->m_SortingLayerName = "Sky";
    const Color top(0.36f, 0.62f, 0.90f, 1), bottom(0.80f, 0.91f, 0.98f, 1);
    sky->m_Mesh = {{{-4, -2, 0}, {4, -2, 0}, {4, 8, 0}, {-4, 8, 0}},
                   {},
                   {bottom, bottom, top, top},
                   {0, 1, 2, 0, 2, 3}};
    MeshRenderer* ground = CreateObject("ground")->AddComponent<MeshRenderer>();
    ground->m_SortingLayerName = "Terrain";
    const Color grass(0.40f, 0.70f, 0.38f, 1), soil(0.28f, 0.50f, 0.30f, 1);
    // The indices form a fan from the lower left corner, four triangles for six points. That works
    // only while each ground point can be seen from that corner.
    ground->m_Mesh = {
        {{-4, -2, 0}, {4, -2, 0}, {4, 0.3f, 0}, {1, 0.6f, 0}, {-1.5f, 0.2f, 0}, {-4, 0.5f, 0}},
        {},
        {soil, soil, grass, grass, grass, grass},
        {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5}};

    const std::vector<glm::vec3> nodes = {
        {-1, 0.4f, 0}, {1, 0.6f, 0}, {0, 2.1f, 0}, {0.2f, 3.8f, 0}};
    const int links[][2] = {{0, 1}, {0, 2}, {1, 2}, {2, 3}};
    for (const auto& pair : links) {
      LineRenderer* link = CreateObject("link")->AddComponent<LineRenderer>();
      link->m_SortingLayerName = "Links";
      link->SetPositions({nodes[pair[0]], nodes[pair[1]]});
      link->m_Width = 0.14f;
      link->m_CapVertices = 6;
      link->m_StartColor = link->m_EndColor = Color(0.55f, 0.38f, 0.24f, 1);
    }
    for (const glm::vec3& p : nodes) {
      SceneObject* node = CreateObject("node");
      node->transform().SetPosition(p);
      SpriteRenderer* sprite = node->AddComponent<SpriteRenderer>();
      sprite->m_Sprite = "node";
      sprite->m_SortingLayerName = "Nodes";
      sprite->m_Size = {0.36f, 0.36f};
      sprite->m_Color = Color(1.0f, 0.62f, 0.30f, 1);
    }
    SceneObject* worker = CreateObject("worker");
    worker->transform().SetPosition({-2.0f, 0.35f, 0});
    SpriteRenderer* body = worker->AddComponent<SpriteRenderer>();
    body->m_Sprite = "worker";
    body->m_SortingLayerName = "Workers";
    body->m_Size = {0.5f, 0.5f};
    // The pivot sits a tenth of the way up, so the worker stands on its position: with height 0.5
    // it spans y 0.30 to 0.80.
    body->m_Pivot = {0.5f, 0.1f};
    body->m_Color = Color(0.30f, 0.55f, 0.95f, 1);
    SceneObject* coin = CreateObject("coin");
    coin->transform().SetPosition({1.6f, 4.5f, 0});
    SpriteRenderer* coinSprite = coin->AddComponent<SpriteRenderer>();
    coinSprite->m_Sprite = "coin";
    coinSprite->m_Size = {0.5f, 0.5f};
    coinSprite->m_SortingLayerName = "Effects";

    // A magnifier: a second camera close on the top node, its picture framed in a corner.
    SceneObject* zoomObject = CreateObject("magnifier");
    zoomObject->transform().SetPosition({0.2f, 3.8f, -10});
    Camera* zoom = zoomObject->AddComponent<Camera>();
    zoom->m_OrthographicSize = 0.6f;
    zoom->m_TargetTextureSize = {96, 96};
    // Leaves out layer 5, which holds the frame and the view. Otherwise the magnifier could draw
    // the sprite that shows the very texture it is rendering into.
    zoom->m_CullingMask = ~(1 << 5);
    SceneObject* frame = CreateObject("frame");
    frame->SetLayer(5);
    frame->transform().SetPosition({-1.8f, 7.0f, 0});
    SpriteRenderer* frameSprite = frame->AddComponent<SpriteRenderer>();
    frameSprite->m_Sprite = "rounded-box";
    frameSprite->m_DrawMode = SpriteDrawMode::SLICED;
    frameSprite->m_Size = {1.3f, 1.3f};
    frameSprite->m_Color = Color(0.15f, 0.18f, 0.28f, 1);
    frameSprite->m_SortingLayerName = "Effects";
    SceneObject* view = CreateObject("view");
    view->SetLayer(5);
    view->transform().SetPosition({-1.8f, 7.0f, 0});
    SpriteRenderer* viewSprite = view->AddComponent<SpriteRenderer>();
    viewSprite->m_Size = {1.1f, 1.1f};
    viewSprite->m_SortingLayerName = "Effects";
    // Frame and view share layer and position, so the order alone puts the picture on top. The
    // frame is 0.2 larger and shows as a rim of 0.1 on each side.
    viewSprite->m_SortingOrder = 1;

    stage.Render();  // the magnifier's picture exists from the first frame on
    // The target's handle can be fetched only after a render has made it, hence two renders: the
    // first creates the picture, the second shows it.
    viewSprite->SetTextureOverride(zoom->targetTexture(), zoom->TargetSize());
    stage.Render();
    const Image screen = gl.device->ReadPixels({});
    EXPECT_EQ(gl.device->CheckErrors("world"), 0);
    EXPECT_LE(gl.device->Stats().drawCalls, 12) << "few calls for the whole world";

    // The view has 48 pixels per unit, so a node of 0.36 is about 17 pixels wide and cutting the
    // point down to whole pixels still lands well inside it.
    const glm::vec3 nodeOnScreen = camera->WorldToScreenPoint(nodes[2]);
    const Rgba8 nodePixel =
        screen.At(static_cast<int>(nodeOnScreen.x), static_cast<int>(nodeOnScreen.y));
    EXPECT_GT(nodePixel[0], 200) << "an orange node where the camera says it is";
    EXPECT_LT(nodePixel[2], 120);
    // Row 470 counts from the top and lies at world y 8 - 470/48, about -1.8, inside the ground
    // mesh. There green exceeds blue, while in the sky colours blue is the larger.
    EXPECT_EQ(screen.At(135, 470)[1] > screen.At(135, 470)[2], true) << "grass at the bottom";

    EXPECT_TRUE(
        SavePng(screen, (std::filesystem::path(testing::TempDir()) / "render-world.png").string()));
    if (const char* folder = std::getenv("LINKSPIRE_GALLERY_DIR")) {
      EXPECT_TRUE(SavePng(screen, (std::filesystem::path(folder) / "render-world.png").string()));
    }
    // Clears the scene while the stage, the library and the device still exist, so no component
    // outlives what it draws with.
    SceneManager::Reset();
  }
  SortingLayers::Reset();
}

}  // namespace
}  // namespace platform
