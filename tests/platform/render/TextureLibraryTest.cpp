/// @file Named pictures: built-ins, replacement, fallbacks, and a gallery drawn for real.
#include "platform/render/texture/TextureLibrary.h"

#include "platform/log/Log.h"
#include "platform/render/device/NineSlice.h"
#include "platform/render/device/NullDevice.h"
#include "platform/render/device/SpriteBatch.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextDrawing.h"
#include "platform/render/texture/ImageFile.h"
#include "platform/render/texture/SkyTextures.h"
#include "platform/render/texture/TerrainTextures.h"

#include "platform/render/HeadlessGL.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform {
namespace {

// Checks how pictures are kept by name: built-ins, replacement, loading from files, and the white
// fallback for names or files that cannot be used. Most tests run on a NullDevice and compare the
// library with the device's count of live textures, which shows leaks and double uploads without a
// GPU. The last test draws the pictures and some text through a sprite batch on a GL device,
// checks a few pixels and saves the result for people to look at.
TEST(TextureLibraryTest, BuiltInsAreUploadedOnceEach) {
  NullDevice device;
  {
    // The inner block ends the library's life while the device is still there, so the texture
    // count can be read afterwards.
    TextureLibrary library(device);
    library.CreateBuiltIns();
    const std::vector<std::string> names = library.Names();
    // The 24 are the names listed below. A new built-in needs both this number and that list
    // changed, while terrain and sky pictures are counted from their own tables.
    EXPECT_EQ(names.size(), 24u + TerrainTextures::Pictures().size() + SkyTextures::Pictures().size());
    // As many textures as names means that none was uploaded twice and none is shared.
    EXPECT_EQ(device.LiveTextureCount(), names.size());
    for (const char* name :
         {"white", "disc", "ring", "rounded-box", "node", "worker", "coin", "star", "lock", "arrow",
          "check", "cross", "shadow", "gradient-vertical", "gradient-horizontal", "terrain-tile",
          "node-frozen", "node-goal", "node-light", "link", "link-frozen", "link-light",
          "link-glow", "range-ring"}) {
      ASSERT_NE(library.Find(name), nullptr) << name;
      EXPECT_TRUE(library.Find(name)->handle) << name << " is on the device";
    }
    for (const TerrainTextures::Picture& picture : TerrainTextures::Pictures()) {
      ASSERT_NE(library.Find(picture.name), nullptr) << picture.name;
      EXPECT_TRUE(library.Find(picture.name)->handle) << picture.name << " is on the device";
    }
    for (const SkyTextures::Picture& picture : SkyTextures::Pictures()) {
      ASSERT_NE(library.Find(picture.name), nullptr) << picture.name;
      EXPECT_TRUE(library.Find(picture.name)->handle) << picture.name << " is on the device";
    }
    EXPECT_EQ(library.Get("rounded-box").border, glm::ivec4(25))
        << "the 9-slice border clears the corner radius";
    EXPECT_EQ(library.Get("node").size, glm::ivec2(128, 128));
  }
  EXPECT_EQ(device.LiveTextureCount(), 0u) << "the library frees its textures";
}

TEST(TextureLibraryTest, UnknownNameDrawsWhiteAndIsReportedOnce) {
  NullDevice device;
  TextureLibrary library(device);
  LogCapture log;
  EXPECT_FALSE(library.Get("balloon").handle) << "white (the zero handle)";
  EXPECT_FALSE(library.Get("balloon").handle);
  EXPECT_EQ(log.Count(LogLevel::WARNING), 1) << "one warning per unknown name, not one per frame";
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "Texture 'balloon' is unknown"));
}

TEST(TextureLibraryTest, AddingAgainReplacesAndFrees) {
  NullDevice device;
  TextureLibrary library(device);
  // The handle is copied out because the second Add replaces the entry. A handle kept from before
  // a replacement no longer names a live texture.
  const TextureHandle first = library.Add("sky", Image(4, 4), {}).handle;
  const TextureHandle second = library.Add("sky", Image(8, 2), {}).handle;
  EXPECT_NE(first, second);
  // One live texture after two uploads: the first was freed when the second took its name.
  EXPECT_EQ(device.LiveTextureCount(), 1u);
  EXPECT_EQ(library.Get("sky").size, glm::ivec2(8, 2));
}

TEST(TextureLibraryTest, UnreadableFileIsReportedWithItsPath) {
  NullDevice device;
  TextureLibrary library(device);
  LogCapture log;
  const std::string path =
      (std::filesystem::path(testing::TempDir()) / "no-such-picture.png").string();
  EXPECT_FALSE(library.LoadFile("cloud", path).handle);
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "no-such-picture.png"));
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "Texture 'cloud' draws white"));
  // The failed load leaves an entry behind, so later lookups find the name and draw white without
  // another warning.
  EXPECT_NE(library.Find("cloud"), nullptr)
      << "the name exists, so it is not reported again every frame";
}

TEST(TextureLibraryTest, PngFileRoundTrip) {
  NullDevice device;
  TextureLibrary library(device);
  Image picture(3, 2);
  // Half-transparent red is held in memory as (128, 0, 0, 128). The file stores the colour
  // undivided by alpha, as 255, and loading multiplies it again: 255 * 128/255 = 128.
  picture.Set(0, 0, PremultipliedPixel({1, 0, 0, 0.5f}));
  const std::string path =
      (std::filesystem::path(testing::TempDir()) / "picture-round-trip.png").string();
  ASSERT_TRUE(SavePng(picture, path));
  const Image loaded = LoadImageFile(path);
  ASSERT_EQ(loaded.Width(), 3);
  EXPECT_EQ(loaded.At(0, 0), (Rgba8{128, 0, 0, 128}))
      << "straight in the file, premultiplied in memory";
  EXPECT_EQ(library.LoadFile("spot", path).size, glm::ivec2(3, 2));
  std::filesystem::remove(path);
}

// One of each built-in picture on a sky, and a text panel, drawn by the GL device; saved as PNG for
// people to look at (to the folder in LINKSPIRE_GALLERY_DIR when set).
TEST(TextureLibraryTest, GalleryDrawsEveryPicture) {
  // Five columns and three rows of 96 pixels take 480 by 288, which leaves 64 rows at the bottom
  // for the text panel.
  constexpr glm::ivec2 c_Size{480, 352};
  constexpr float c_Cell = 96.0f;
  HeadlessGL gl = HeadlessGL::Open(c_Size);
  if (!gl) GTEST_SKIP() << "no GL context can be made here";
  TextureLibrary library(*gl.device);
  library.CreateBuiltIns();
  SpriteBatch batch;

  // Sky: a vertex-colour gradient, no texture.
  const uint32_t top = PackPremultiplied({0.47f, 0.71f, 0.93f, 1.0f});
  const uint32_t bottom = PackPremultiplied({0.86f, 0.93f, 0.98f, 1.0f});
  const Vertex sky[4] = {{{0, 0, 0}, {0, 0}, bottom},
                         {{480, 0, 0}, {1, 0}, bottom},
                         {{480, 352, 0}, {1, 1}, top},
                         {{0, 352, 0}, {0, 1}, top}};
  // The first number of the sort key decides first: the sky has -1, the cells 0 and the panel 1.
  // Within a cell the second number stacks the pictures.
  batch.AddQuad({-1, 0, 0}, {}, sky);

  // Cell (column, row) from the top-left; `scale` of the cell, optional flip.
  auto draw = [&](const char* name, int column, int row, glm::vec4 tint, float scale = 0.75f,
                  int order = 1, bool flip = false, glm::vec2 offset = {0, 0}) {
    DrawState state;
    state.texture = library.Get(name).handle;
    // Rows are counted from the top but the batch's y grows upwards, so the row is subtracted from
    // the height: row 0 has its centre at 352 - 48 = 304.
    const glm::vec2 centre{(static_cast<float>(column) + 0.5f) * c_Cell + offset.x,
                           c_Size.y - (static_cast<float>(row) + 0.5f) * c_Cell + offset.y};
    const glm::vec2 half(c_Cell * scale * 0.5f);
    // A flip swaps the left and right texture coordinates and leaves the rectangle as it is, so
    // the picture is mirrored in place.
    batch.AddRect({0, order, 0}, state, centre - half, centre + half, 0, {flip ? 1.0f : 0.0f, 0},
                  {flip ? 0.0f : 1.0f, 1}, PackPremultiplied(tint));
  };
  const glm::vec4 white{1, 1, 1, 1};
  draw("disc", 0, 0, {1.0f, 0.54f, 0.24f, 1});
  draw("ring", 1, 0, {0.17f, 0.70f, 0.64f, 1});
  DrawState boxState;
  boxState.texture = library.Get("rounded-box").handle;
  NineSlice box;
  box.min = {2 * c_Cell + 8, c_Size.y - c_Cell + 24};
  box.max = {3 * c_Cell - 8, c_Size.y - 24.0f};
  box.textureSize = library.Get("rounded-box").size;
  box.border = library.Get("rounded-box").border;
  // Half scale draws the 25 pixel border as 12.5, which keeps the corners small in a box only 80
  // by 48 pixels large.
  box.borderScale = 0.5f;
  box.color = PackPremultiplied({0.36f, 0.42f, 0.86f, 1});
  AddNineSlice(batch, {0, 1, 0}, boxState, box);
  draw("gradient-vertical", 3, 0, {0.55f, 0.30f, 0.80f, 1}, 0.6f);
  DrawState shadowState;
  shadowState.texture = library.Get("shadow").handle;
  // The shadow has order 1 and the node after it order 2, so the node covers the shadow's upper
  // part.
  batch.AddRect({0, 1, 0}, shadowState, {4 * c_Cell + 22, c_Size.y - c_Cell + 10},
                {5 * c_Cell - 22, c_Size.y - c_Cell + 34}, 0, {0, 0}, {1, 1},
                PackPremultiplied(white));
  draw("node", 4, 0, {1.0f, 0.88f, 0.40f, 1}, 0.5f, 2);
  draw("node", 0, 1, white, 0.6f);
  draw("node", 1, 1, {0.64f, 0.70f, 0.78f, 1}, 0.4f);
  draw("worker", 2, 1, {1.0f, 0.45f, 0.42f, 1}, 0.6f);
  draw("worker", 3, 1, {0.45f, 0.80f, 0.45f, 1}, 0.6f, 1, true);
  draw("coin", 4, 1, white, 0.6f);
  draw("star", 0, 2, {1.0f, 0.82f, 0.25f, 1}, 0.6f);
  draw("lock", 1, 2, {0.30f, 0.34f, 0.44f, 1}, 0.6f);
  draw("rounded-box", 2, 2, {0.20f, 0.24f, 0.34f, 1}, 0.7f);
  draw("arrow", 2, 2, white, 0.45f, 2);
  draw("check", 3, 2, {0.22f, 0.70f, 0.36f, 1}, 0.6f);
  draw("cross", 4, 2, {0.90f, 0.28f, 0.28f, 1}, 0.6f);

  // A panel with a bold number and a regular line of text.
  FontLibrary fonts(*gl.device);
  DrawState panel = boxState;
  // Copied from the box to keep its texture size, border and scale; only the rectangle and colour
  // change.
  NineSlice strip = box;
  strip.min = {8, 6};
  strip.max = {472, 58};
  strip.color = PackPremultiplied({0.12f, 0.15f, 0.24f, 0.92f});
  AddNineSlice(batch, {1, 0, 0}, panel, strip);
  Font* bold = fonts.Get(FontStyle::BOLD, 30);
  Font* regular = fonts.Get(FontStyle::REGULAR, 17);
  // Without both fonts the panel stays empty and the test goes on, since none of the pixels
  // checked below lies on the text.
  if (bold && regular) {
    const TextLayout height = bold->Layout("128 m");
    // The escapes are a middle dot, an o with umlaut and a check mark, so the line also needs
    // glyphs beyond ASCII.
    const TextLayout hint =
        regular->Layout("Tap to place a node \u00B7 H\u00F6he \u2713", {300, TextAlign::RIGHT});
    DrawState boldState;
    boldState.texture = fonts.AtlasTexture(*bold);
    DrawState regularState;
    regularState.texture = fonts.AtlasTexture(*regular);
    // The panel runs from y 6 to 58 with its middle at 32. Starting half the text's height above
    // that centres the line.
    AddText(batch, {1, 1, 0}, boldState, height,
            {{24, 32 + height.size.y * 0.5f}, 0, 1, PackPremultiplied({1, 1, 1, 1})});
    // Right-aligned in a width of 300 from x 160, the hint ends at 460, 12 pixels before the
    // panel's right side.
    AddText(batch, {1, 1, 0}, regularState, hint,
            {{160, 32 + hint.size.y * 0.5f}, 0, 1, PackPremultiplied({0.80f, 0.86f, 0.98f, 1})});
  }

  gl.device->BeginPass({{}, {}, glm::vec4(0, 0, 0, 1)});
  DrawList list;
  list.viewProjection = PixelProjection(c_Size);
  // Everything has been added by now. Build turns the batch into the one list that is drawn.
  batch.Build(list);
  gl.device->Draw(list);
  const Image screen = gl.device->ReadPixels({});
  EXPECT_EQ(gl.device->CheckErrors("gallery"), 0);

  // Picture rows count from the top, so (48, 48) is the middle of the first cell. Colour and alpha
  // are full there, so the tint must come back exactly.
  const Rgba8 disc = screen.At(48, 48);
  EXPECT_EQ(disc, PremultipliedPixel({1.0f, 0.54f, 0.24f, 1}))
      << "the tinted disc fills its cell's middle";
  const Rgba8 corner = screen.At(2, 2);
  // The point (2, 2) is about 65 pixels from the disc's centre, beyond its radius of at most 36.
  // The top sky colour has blue 0.93 * 255, about 237.
  EXPECT_NEAR(corner[2], 237, 3) << "sky shows around the disc (blue near the top)";
  // Twelve pixels right of and below the middle of the coin's cell, still inside a picture that
  // reaches 28.8 pixels to each side.
  const Rgba8 coin = screen.At(4 * 96 + 60, 96 + 60);
  EXPECT_GT(coin[0], coin[2] + 100) << "the coin is gold";

  const std::string path =
      (std::filesystem::path(testing::TempDir()) / "render-textures.png").string();
  EXPECT_TRUE(SavePng(screen, path));
  if (const char* folder = std::getenv("LINKSPIRE_GALLERY_DIR")) {
    EXPECT_TRUE(SavePng(screen, (std::filesystem::path(folder) / "render-textures.png").string()));
  }
}

}  // namespace
}  // namespace platform
