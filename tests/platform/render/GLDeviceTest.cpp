/// @file The GL device drawing into real framebuffers and reading them back. Needs a GL context
/// (headless through SDL's offscreen driver); skipped where none can be made.
#include "platform/render/gl/GLDevice.h"

#include "platform/log/Log.h"
#include "platform/render/device/SpriteBatch.h"
#include "platform/render/geometry/LineGeometry.h"
#include "platform/render/geometry/Mesh.h"
#include "platform/render/texture/ImageFile.h"
#include "platform/render/texture/TextureLibrary.h"
#include "platform/render/window/Window.h"

#include "platform/render/HeadlessGL.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {
namespace {

// Draws small scenes through the GL device, reads the pixels back and compares them with colours
// worked out by hand; shader errors, uniform uploads and draw-call counts are checked as well. The
// fixture shares one window and device across its suite and gives each test a new 64x64 target.
// AddPixelRect collects rectangles in m_Batch, then DrawAndRead clears the target, draws the
// batch, empties it and returns the picture for ExpectPixel. Image halving is tested without a
// device. A last test opens a larger window of its own and draws lines, a mesh and sprites
// straight into it.
constexpr int c_Size = 64;

class GLDeviceTest : public testing::Test {
 protected:
  // Runs once before the first test of the suite. If no context can be made, s_Device stays null,
  // and SetUp takes that as the sign to skip.
  static void SetUpTestSuite() {
    s_Gl = HeadlessGL::Open({c_Size, c_Size});
    s_Window = s_Gl.window.get();
    s_Device = s_Gl.device.get();
  }
  static void TearDownTestSuite() {
    // Close frees the device before the window, since the device's GL objects need the window's
    // context.
    s_Gl.Close();
    s_Window = nullptr;
    s_Device = nullptr;
  }
  void SetUp() override {
    if (!s_Device) GTEST_SKIP() << "no GL context can be made here (headless offscreen driver)";
    m_Target = s_Device->CreateRenderTarget({c_Size, c_Size}, {});
    ASSERT_TRUE(m_Target) << "a 64x64 render target";
  }
  void TearDown() override {
    // TearDown runs even when SetUp has skipped the test, so the device may be null here.
    if (s_Device) s_Device->DestroyRenderTarget(m_Target);
  }

  /// A rectangle in target pixels (top-left origin), drawn with a projection of one unit per pixel.
  void AddPixelRect(IntRect rect, const DrawState& state, const glm::vec4& straight,
                    int order = 0) {
    // Flips y, as rects count rows from the top while the projection has its origin at the
    // bottom-left. The rect {32, 0, 32, 32} becomes min (32, 32) and max (64, 64), the top-right
    // quarter.
    const glm::vec2 min{rect.x, c_Size - rect.y - rect.height};
    const glm::vec2 max{rect.x + rect.width, c_Size - rect.y};
    m_Batch.AddRect({0, order, 0}, state, min, max, 0.0f, {0, 0}, {1, 1},
                    PackPremultiplied(straight));
  }

  Image DrawAndRead(const glm::vec4& clear) {
    s_Device->BeginPass({m_Target, {}, clear});
    DrawList list;
    list.viewProjection = PixelProjection({c_Size, c_Size});
    m_Batch.Build(list);
    s_Device->Draw(list);
    // Emptied only once the list is drawn, so that a second call in the same test shows just the
    // rects added since.
    m_Batch.Clear();
    return s_Device->ReadPixels(m_Target);
  }

  static void ExpectPixel(const Image& image, int x, int y, Rgba8 expected,
                          const std::string& what) {
    const Rgba8 got = image.At(x, y);
    // Two steps of tolerance per channel absorb rounding: a value of 0.5 is 127.5 of 255 and may
    // be stored as 127 or 128.
    for (int c = 0; c < 4; ++c) {
      EXPECT_NEAR(got[c], expected[c], 2)
          << what << " at (" << x << ", " << y << "), channel " << c << ": got " << int(got[0])
          << "," << int(got[1]) << "," << int(got[2]) << "," << int(got[3]);
    }
  }

  static HeadlessGL s_Gl;
  // Borrowed from s_Gl, which owns both objects; reset together with it at the end of the suite.
  static Window* s_Window;
  static GLDevice* s_Device;
  RenderTargetHandle m_Target;
  SpriteBatch m_Batch;
};

HeadlessGL GLDeviceTest::s_Gl;
Window* GLDeviceTest::s_Window = nullptr;
GLDevice* GLDeviceTest::s_Device = nullptr;

TEST_F(GLDeviceTest, ReportsTheContext) {
  const GLInfo& info = s_Window->Info();
  EXPECT_FALSE(info.version.empty());
  EXPECT_FALSE(info.renderer.empty());
  std::cout << "[ info     ] driver '" << info.videoDriver << "', GL '" << info.version
            << "', renderer '" << info.renderer << "', GLSL '" << info.shadingLanguage << "'\n";
}

TEST_F(GLDeviceTest, QuadsLandOnTheirPixelsWithPremultipliedBlending) {
  AddPixelRect({0, 0, 32, 64}, {}, {1, 0, 0, 1});         // opaque red, left half
  AddPixelRect({32, 0, 32, 32}, {}, {0, 1, 0, 0.5f}, 1);  // half green, top-right
  DrawState additive;
  additive.blend = BlendMode::ADDITIVE;
  AddPixelRect({32, 32, 32, 32}, additive, {1, 0, 0, 1}, 1);  // added red, bottom-right
  const Image image = DrawAndRead({0, 0, 1, 1});
  ExpectPixel(image, 8, 8, {255, 0, 0, 255}, "opaque red quad");
  ExpectPixel(image, 8, 60, {255, 0, 0, 255}, "red quad reaches the bottom row");
  // Premultiplied, the quad is (0, 0.5, 0, 0.5). The blue below keeps 1 - 0.5 of itself, giving
  // (0, 0.5, 0.5), and alpha adds up to 0.5 + 0.5 = 1.
  ExpectPixel(image, 48, 8, {0, 128, 128, 255}, "half green over blue");
  // Additive blending leaves the blue at full strength, where an opaque red quad in normal
  // blending would have replaced it.
  ExpectPixel(image, 48, 48, {255, 0, 255, 255}, "red added to blue");
}

TEST_F(GLDeviceTest, TextureCoordinatesAreYUp) {
  // Top row red, green; bottom row blue, white.
  Image picture(2, 2);
  // Image rows run from the top down, while AddPixelRect puts uv (0, 0) at the bottom-left corner.
  // The picture stands upright only if the device reconciles the two.
  picture.Set(0, 0, {255, 0, 0, 255});
  picture.Set(1, 0, {0, 255, 0, 255});
  picture.Set(0, 1, {0, 0, 255, 255});
  picture.Set(1, 1, {255, 255, 255, 255});
  DrawState state;
  // Nearest filtering stretches each of the four pixels over a 32x32 block, so (54, 10) falls in
  // the top-right block, which is green.
  state.texture =
      s_Device->CreateTexture(picture, {TextureFilter::NEAREST, TextureWrap::CLAMP, false});
  AddPixelRect({0, 0, 64, 64}, state, {1, 1, 1, 1});
  const Image image = DrawAndRead({0, 0, 0, 1});
  ExpectPixel(image, 10, 10, {255, 0, 0, 255}, "the picture's top-left lands top-left");
  ExpectPixel(image, 54, 10, {0, 255, 0, 255}, "top-right");
  ExpectPixel(image, 10, 54, {0, 0, 255, 255}, "bottom-left");
  ExpectPixel(image, 54, 54, {255, 255, 255, 255}, "bottom-right");
  s_Device->DestroyTexture(state.texture);
}

// A mipmapped picture drawn far smaller than it is samples its smaller levels: a one-pixel
// checkerboard shown at an eighth of its size reads as grey, not as black (a missing level) nor
// as one of its squares.
TEST_F(GLDeviceTest, MipmapsCarryTheMeanOfThePicture) {
  Image checker(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) checker.Set(x, y, (x + y) % 2 == 0 ? Rgba8{255, 255, 255, 255} : Rgba8{0, 0, 0, 255});
  }
  DrawState state;
  // The last option asks for the smaller levels. Going from 64 to 8 pixels takes three halvings:
  // the first averages two white and two black pixels to about 128, and the next two leave that
  // grey as it is.
  state.texture = s_Device->CreateTexture(checker, {TextureFilter::LINEAR, TextureWrap::CLAMP, true});
  AddPixelRect({0, 0, 8, 8}, state, {1, 1, 1, 1});
  // Cleared to red, so a quad that was not drawn cannot pass for grey.
  const Image image = DrawAndRead({1, 0, 0, 1});
  ExpectPixel(image, 4, 4, {128, 128, 128, 255}, "the minified checkerboard");
  s_Device->DestroyTexture(state.texture);
}

TEST(ImageTest, HalfSizeAveragesEachBlockAndKeepsAtLeastOnePixel) {
  Image picture(3, 2);
  picture.Set(0, 0, {200, 0, 0, 200});
  picture.Set(1, 0, {0, 0, 0, 0});
  picture.Set(0, 1, {100, 100, 0, 100});
  picture.Set(1, 1, {0, 0, 0, 0});
  picture.Set(2, 0, {255, 255, 255, 255});
  // Halving rounds down, so width 3 gives one column and the white pixel in the third column has
  // no part in the result.
  const Image half = picture.HalfSize();
  ASSERT_EQ(half.Width(), 1);
  ASSERT_EQ(half.Height(), 1);
  // Red is (200 + 0 + 100 + 0) / 4 = 75, green 100 / 4 = 25 and alpha 300 / 4 = 75.
  EXPECT_EQ(half.At(0, 0), (Rgba8{75, 25, 0, 75})) << "the mean of the top-left 2x2 block";
  const Image one = half.HalfSize();
  EXPECT_EQ(one.Width(), 1);
  EXPECT_EQ(one.At(0, 0), half.At(0, 0)) << "a single pixel stays as it is";
  // Half of a height of 1 would round down to 0, so the size is held at 1 while the width still
  // halves from 8 to 4.
  const Image strip = Image(8, 1, {10, 20, 30, 40}).HalfSize();
  EXPECT_EQ(strip.Width(), 4);
  EXPECT_EQ(strip.Height(), 1);
  EXPECT_EQ(strip.At(3, 0), (Rgba8{10, 20, 30, 40}));
}

TEST_F(GLDeviceTest, ScissorAndViewportUseTopLeftPixels) {
  DrawState clipped;
  // GL counts scissor rows from the bottom, so these top 16 rows of a 64-pixel target start at 64
  // - 0 - 16 = 48 there.
  clipped.scissor = {true, {0, 0, 16, 16}};
  AddPixelRect({0, 0, 64, 64}, clipped, {1, 1, 1, 1});
  const Image image = DrawAndRead({0, 0, 0, 1});
  ExpectPixel(image, 4, 4, {255, 255, 255, 255}, "inside the scissor");
  ExpectPixel(image, 20, 4, {0, 0, 0, 255}, "right of the scissor");
  ExpectPixel(image, 4, 20, {0, 0, 0, 255}, "below the scissor");

  // Nothing is drawn in this pass; BeginPass does the clearing. GL clears obey the scissor test,
  // so the green at (48, 48) also shows that the scissor of the draw before is no longer in force,
  // and the black at (16, 16) is left from that draw.
  s_Device->BeginPass({m_Target, {32, 32, 32, 32}, glm::vec4(0, 1, 0, 1)});
  const Image cleared = s_Device->ReadPixels(m_Target);
  ExpectPixel(cleared, 48, 48, {0, 255, 0, 255},
              "a viewport's clear fills its bottom-right quarter");
  ExpectPixel(cleared, 16, 16, {0, 0, 0, 255}, "and leaves the rest");
}

TEST_F(GLDeviceTest, RenderTargetTextureDrawsLikeAnyPicture) {
  const RenderTargetHandle small = s_Device->CreateRenderTarget({8, 8}, {});
  ASSERT_TRUE(small);
  // The clear alone fills the small target with yellow. DrawAndRead then starts a pass on
  // m_Target, so the small target's texture is not sampled while it is being drawn into.
  s_Device->BeginPass({small, {}, glm::vec4(1, 1, 0, 1)});
  DrawState state;
  state.texture = s_Device->RenderTargetTexture(small);
  AddPixelRect({16, 16, 32, 32}, state, {1, 1, 1, 1});
  const Image image = DrawAndRead({0, 0, 0, 1});
  ExpectPixel(image, 32, 32, {255, 255, 0, 255}, "the magnified view's picture");
  ExpectPixel(image, 4, 4, {0, 0, 0, 255}, "outside it");
  s_Device->DestroyRenderTarget(small);
}

TEST_F(GLDeviceTest, CustomShaderReadsMaterialProperties) {
  ShaderSource source;
  // The sources carry no #version line, so the device has to supply one: layout(location = 0) does
  // not compile under GLSL's default version.
  source.name = "tint";
  source.vertex =
      "layout(location = 0) in vec3 a_Position;\nuniform mat4 u_ViewProjection;\n"
      "void main() { gl_Position = u_ViewProjection * vec4(a_Position, 1.0); }\n";
  source.fragment =
      "uniform vec4 u_Tint;\nuniform float u_Strength;\nout vec4 o_Color;\n"
      "void main() { o_Color = u_Tint * u_Strength; }\n";
  DrawState state;
  state.shader = s_Device->CreateShader(source);
  ASSERT_TRUE(state.shader);
  // Starts after the shader is made, so it holds only what setting the uniforms and drawing have
  // to say.
  LogCapture log;
  // Values are given as four floats whatever the uniform's type; the float u_Strength takes just
  // the first, 0.5. The shader has no u_Nope, which must lead to a warning and not stop the draw.
  state.uniformSet = m_Batch.AddUniformSet(
      {{"u_Tint", {0, 1, 1, 1}}, {"u_Strength", {0.5f, 0, 0, 0}}, {"u_Nope", {}}});
  AddPixelRect({0, 0, 64, 64}, state, {1, 1, 1, 1});
  const Image image = DrawAndRead({0, 0, 0, 1});
  // The shader writes (0, 1, 1, 1) * 0.5 = (0, 0.5, 0.5, 0.5). Blended as premultiplied colour
  // over opaque black, that gives 128 for green and blue and a full alpha again.
  ExpectPixel(image, 32, 32, {0, 128, 128, 255}, "tint times strength, blended over opaque black");
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "no float/vec2/vec3/vec4 uniform 'u_Nope'"));
  EXPECT_EQ(log.Count(LogLevel::ERROR), 0) << "no GL error from typed uniform uploads";
  s_Device->DestroyShader(state.shader);
}

TEST_F(GLDeviceTest, BrokenShaderIsLoggedAndFallsBackToSprites) {
  LogCapture log;
  // The vertex source lacks its semicolon on purpose, so that this stage fails while the fragment
  // stage is sound.
  const ShaderHandle broken =
      s_Device->CreateShader({"broken", "void main() { gl_Position = vec4(1.0) }\n",
                              "out vec4 o;\nvoid main() { o = vec4(1.0); }\n"});
  EXPECT_FALSE(broken) << "a failed shader answers the sprite shader";
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "Shader 'broken': the vertex stage does not compile"));
  DrawState state;
  // The empty handle from the failed build goes into the draw state unchanged, as a caller that
  // does not check it would do.
  state.shader = broken;
  AddPixelRect({0, 0, 64, 64}, state, {1, 0, 1, 1});
  ExpectPixel(DrawAndRead({0, 0, 0, 1}), 32, 32, {255, 0, 255, 255},
              "drawn with the sprite shader instead");
}

TEST_F(GLDeviceTest, WindowFramebufferReadsBackToPng) {
  // An empty target handle stands for the window's own framebuffer, here and in ReadPixels below.
  s_Device->BeginPass({{}, {}, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f)});
  AddPixelRect({0, 0, 16, 16}, {}, {1, 1, 1, 1});
  DrawList list;
  list.viewProjection = PixelProjection({c_Size, c_Size});
  m_Batch.Build(list);
  s_Device->Draw(list);
  const Image screen = s_Device->ReadPixels({});
  ASSERT_EQ(screen.Width(), s_Window->DrawableSize().x);
  ExpectPixel(screen, 4, 4, {255, 255, 255, 255}, "window framebuffer, white corner");
  // The clear colour in bytes: 0.2 * 255 = 51, 0.4 * 255 = 102 and 0.6 * 255 = 153.
  ExpectPixel(screen, 40, 40, {51, 102, 153, 255}, "window framebuffer, clear colour");

  const std::string path =
      (std::filesystem::path(testing::TempDir()) / "render-readback.png").string();
  ASSERT_TRUE(SavePng(screen, path));
  const Image loaded = LoadImageFile(path);
  ASSERT_EQ(loaded.Width(), screen.Width());
  ExpectPixel(loaded, 40, 40, {51, 102, 153, 255}, "the PNG keeps the pixels");
  std::filesystem::remove(path);
}

TEST_F(GLDeviceTest, DrawCallsAreCounted) {
  // The device is shared by the suite, so the counts of earlier tests have to be cleared first.
  s_Device->ResetStats();
  DrawState other;
  other.texture = s_Device->CreateTexture(Image(2, 2, {255, 255, 255, 255}), {});
  for (int i = 0; i < 50; ++i) AddPixelRect({i, 0, 1, 1}, {}, {1, 1, 1, 1});
  AddPixelRect({0, 10, 4, 4}, other, {1, 1, 1, 1}, 1);
  DrawAndRead({0, 0, 0, 1});
  EXPECT_EQ(s_Device->Stats().drawCalls, 2)
      << "fifty white quads in one call, the other texture in a second";
  // 50 white quads and one textured quad, at two triangles each.
  EXPECT_EQ(s_Device->Stats().triangles, 102);
  EXPECT_EQ(s_Device->CheckErrors("test"), 0);
  s_Device->DestroyTexture(other.texture);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Lines, caps, gradients and a mesh as the structure and terrain will use them; saved as PNG for
// people to look at (to the folder in LINKSPIRE_GALLERY_DIR when set).
TEST(GLDeviceGeometryTest, LinesAndMeshesDrawCleanly) {
  // Hides the file's 64-pixel c_Size: the window, the projection and the row flips in this test
  // all use 320x240.
  constexpr glm::ivec2 c_Size{320, 240};
  HeadlessGL gl = HeadlessGL::Open(c_Size);
  if (!gl) GTEST_SKIP() << "no GL context can be made here";
  // Declared after gl and so destroyed before it, while the device is still there to release the
  // textures.
  TextureLibrary textures(*gl.device);
  textures.CreateBuiltIns();
  SpriteBatch batch;
  LineMesh line;

  Mesh hill;
  hill.vertices = {{0, 0, 0}, {320, 0, 0}, {320, 60, 0}, {220, 90, 0}, {120, 70, 0}, {0, 100, 0}};
  const Color grass(0.36f, 0.66f, 0.35f, 1.0f);
  const Color soil(0.25f, 0.48f, 0.28f, 1.0f);
  hill.colors = {soil, soil, grass, grass, grass, grass};
  // A fan around vertex 0, which sees the whole outline, so the four triangles do not overlap. A
  // changed outline needs n - 2 triangles for its n points, and one colour per point above.
  hill.triangles = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  ASSERT_TRUE(BuildMeshVertices(hill, glm::mat4(1.0f), Color::White(), vertices, indices, "hill"));
  batch.AddTriangles({0, 0, 0}, {}, vertices, indices);

  LineStyle edge;
  edge.width = 6.0f;
  edge.colors =
      ColorGradient::TwoColors(Color(0.20f, 0.40f, 0.22f, 1), Color(0.20f, 0.40f, 0.22f, 1));
  // The same four points as the hill's upper edge, so the line covers the mesh's border; its
  // higher order draws it on top.
  const std::vector<glm::vec3> ridge = {{0, 100, 0}, {120, 70, 0}, {220, 90, 0}, {320, 60, 0}};
  BuildLine(ridge, edge, line);
  batch.AddTriangles({0, 1, 0}, {}, line.vertices, line.indices);

  // A small structure: rounded links between nodes.
  const std::vector<glm::vec3> nodes = {{80, 120, 0}, {140, 120, 0}, {110, 172, 0}, {170, 172, 0}};
  const int links[][2] = {{0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 3}};
  LineStyle link;
  link.width = 9.0f;
  link.capVertices = 6;
  link.colors =
      ColorGradient::TwoColors(Color(0.55f, 0.38f, 0.24f, 1), Color(0.55f, 0.38f, 0.24f, 1));
  for (const auto& pair : links) {
    const glm::vec3 ends[2] = {nodes[pair[0]], nodes[pair[1]]};
    BuildLine(ends, link, line);
    batch.AddTriangles({1, 0, 0}, {}, line.vertices, line.indices);
  }
  DrawState node;
  node.texture = textures.Get("node").handle;
  for (const glm::vec3& p : nodes) {
    // Squares of 22 pixels centred on the nodes and drawn over the links. They hide the links'
    // round caps, which reach only 4.5 pixels past the ends.
    batch.AddRect({1, 1, 0}, node, glm::vec2(p) - 11.0f, glm::vec2(p) + 11.0f, 0, {0, 0}, {1, 1},
                  PackPremultiplied({1.0f, 0.62f, 0.30f, 1}));
  }

  // A tapering, colour-changing trail and a closed loop.
  LineStyle trail;
  trail.width = 14.0f;
  // The curve scales the width, so the trail narrows from 14 pixels to 14 * 0.1 = 1.4 at its end.
  trail.widthCurve = AnimationCurve::Linear(0, 1, 1, 0.1f);
  trail.colors =
      ColorGradient({{0, Color(0.98f, 0.85f, 0.30f, 1)}, {1, Color(0.95f, 0.35f, 0.55f, 0)}});
  trail.capVertices = 6;
  const std::vector<glm::vec3> zigzag = {
      {200, 200, 0}, {230, 170, 0}, {260, 200, 0}, {290, 150, 0}};
  BuildLine(zigzag, trail, line);
  batch.AddTriangles({2, 0, 0}, {}, line.vertices, line.indices);
  LineStyle ring;
  ring.width = 4.0f;
  ring.loop = true;
  ring.colors =
      ColorGradient::TwoColors(Color(0.25f, 0.45f, 0.85f, 1), Color(0.25f, 0.45f, 0.85f, 1));
  std::vector<glm::vec3> circle;
  // 24 points, 15 degrees apart. The first is not repeated at the end, as ring.loop adds the
  // closing segment.
  for (int i = 0; i < 24; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 24.0f;
    circle.push_back({40 + 22 * std::cos(a), 190 + 22 * std::sin(a), 0});
  }
  BuildLine(circle, ring, line);
  batch.AddTriangles({2, 0, 0}, {}, line.vertices, line.indices);

  gl.device->BeginPass({{}, {}, glm::vec4(0.80f, 0.90f, 0.98f, 1)});
  DrawList list;
  list.viewProjection = PixelProjection(c_Size);
  batch.Build(list);
  gl.device->Draw(list);
  // In key order the hill, its edge and the links come first, then the node sprites, then the
  // trail and the ring: three runs of equal state, within the limit of four.
  EXPECT_LE(list.calls.size(), 4u) << "untextured geometry shares calls around the node texture";
  const Image screen = gl.device->ReadPixels({});
  EXPECT_EQ(gl.device->CheckErrors("geometry"), 0);
  // World y 120 is row 240 - 120 = 120 from the top. The node sprites end at x = 91 and start
  // again at x = 129, so x = 110 shows the bare link, whose single opaque colour can be compared
  // exactly.
  const Rgba8 link01 = screen.At(110, c_Size.y - 120);
  EXPECT_EQ(link01, PremultipliedPixel({0.55f, 0.38f, 0.24f, 1})) << "the link between two nodes";
  const Rgba8 ground = screen.At(160, c_Size.y - 20);
  // Green exceeds red by about 58 in the soil colour and 76 in the grass colour, so a mix of the
  // two passes 40 anywhere on the hill.
  EXPECT_GT(ground[1], ground[0] + 40) << "green ground below the ridge";

  EXPECT_TRUE(SavePng(
      screen, (std::filesystem::path(testing::TempDir()) / "render-geometry.png").string()));
  if (const char* folder = std::getenv("LINKSPIRE_GALLERY_DIR")) {
    EXPECT_TRUE(SavePng(screen, (std::filesystem::path(folder) / "render-geometry.png").string()));
  }
}

}  // namespace
}  // namespace platform
