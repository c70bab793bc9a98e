/// @file Pixels of the pictures made at start-up: shapes where they should be, soft edges, tints.
#include "platform/render/texture/TextureFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

// Generates each picture in memory and samples chosen pixels, so no device or file is needed.
// Alpha tells whether a pixel is covered, and Brightness compares colours without alpha getting in
// the way; the other two helpers scan a whole image for soft edges and for valid premultiplied
// pixels. Coordinates count from the top-left, with row 0 at the top. Most checks compare two
// pixels or allow a range, which leaves room to adjust the exact shades.
int Alpha(const Image& image, int x, int y) {
  return image.At(x, y)[3];
}

/// Brightness of a pixel's straight colour (0..3).
float Brightness(const Image& image, int x, int y) {
  // With alpha divided back out, a half-covered edge pixel does not pass for a dark one.
  const glm::vec4 c = StraightColor(image.At(x, y));
  return c.r + c.g + c.b;
}

/// Counts pixels whose alpha is strictly between 0 and 255 (the anti-aliased edge).
int PartialPixels(const Image& image) {
  int count = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x)
      count += Alpha(image, x, y) > 0 && Alpha(image, x, y) < 255;
  }
  return count;
}

// A premultiplied channel is a colour of at most 1 times alpha, so it can't exceed alpha; the
// first pixel that breaks this ends the scan.
bool Premultiplied(const Image& image) {
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Rgba8 p = image.At(x, y);
      if (p[0] > p[3] || p[1] > p[3] || p[2] > p[3]) return false;
    }
  }
  return true;
}

// One row of the shape table. The picture is made only when its row is reached. A false
// centreOpaque skips the check of the middle pixel; it does not demand a transparent one.
struct ShapeCase {
  std::string name;
  std::function<Image()> make;
  bool centreOpaque;
};

// A tiled fill must not show seams: across each edge the picture runs on as if it wrapped.
TEST(TextureFactoryTest, TerrainTileIsOpaqueAndSeamless) {
  const Image tile = TextureFactory::TerrainTile(64);
  float largestStep = 0.0f;
  float seamStep = 0.0f;
  // Starts at the brightness of pure white, the highest possible, so the first pixel read can only
  // lower it.
  float darkest = 3.0f;
  for (int i = 0; i < 64; ++i) {
    // Compares each pixel with its right neighbour, hence the stop one short of the last column.
    // The largest such step is the measure for the seams.
    for (int j = 0; j + 1 < 64; ++j) {
      largestStep =
          std::max(largestStep, std::abs(Brightness(tile, j, i) - Brightness(tile, j + 1, i)));
    }
    // When the tile repeats, column 63 touches column 0 and row 63 touches row 0, so these pairs
    // are neighbours on screen.
    seamStep = std::max(seamStep, std::abs(Brightness(tile, 63, i) - Brightness(tile, 0, i)));
    seamStep = std::max(seamStep, std::abs(Brightness(tile, i, 63) - Brightness(tile, i, 0)));
    for (int j = 0; j < 64; ++j) {
      ASSERT_EQ(Alpha(tile, j, i), 255) << "opaque everywhere";
      darkest = std::min(darkest, Brightness(tile, j, i));
    }
  }
  EXPECT_LE(seamStep, largestStep + 1e-3f) << "no step across an edge beyond one inside";
  // Together with the next line this keeps the darkest pixel between 2.1 and 2.69 on the 0..3
  // scale.
  EXPECT_LT(darkest, 0.93f * 3.0f - 0.1f) << "pebbles darker than the ground";
  EXPECT_GT(darkest, 0.7f * 3.0f) << "but only a shade darker, so a tint keeps one hue";
}

TEST(TextureFactoryTest, NodeLooksDifferInColourNotInShape) {
  const Image plain = TextureFactory::Node(64);
  for (const NodeStyle& style : {NodeStyle::Frozen(), NodeStyle::Goal(), NodeStyle::Light()}) {
    const Image look = TextureFactory::Node(64, style);
    EXPECT_EQ(Alpha(look, 0, 0), 0);
    EXPECT_EQ(Alpha(look, 32, 32), 255);
    EXPECT_EQ(Alpha(look, 32, 1), Alpha(plain, 32, 1)) << "the same outline";
    // (40, 40) lies right of and below the middle, on the plain body and away from the highlight
    // at the upper left.
    EXPECT_NE(Brightness(look, 40, 40), Brightness(plain, 40, 40)) << "another body colour";
  }
  EXPECT_GT(Brightness(TextureFactory::Node(64, NodeStyle::Light()), 40, 40),
            Brightness(TextureFactory::Node(64, NodeStyle::Frozen()), 40, 40))
      << "the light look is the brighter";
}

TEST(TextureFactoryTest, ALinkIsASolidBarWithDarkerRimsOrASoftGlow) {
  const Image bar = TextureFactory::Link(32);
  ASSERT_EQ(bar.Height(), 32);
  EXPECT_EQ(Alpha(bar, 0, 16), 255) << "solid in the middle";
  // Rows run across the bar and columns along it, so row 2 is in the rim and row 16 in the middle.
  EXPECT_LT(Brightness(bar, 0, 2), Brightness(bar, 0, 16)) << "a darker rim";
  EXPECT_EQ(Alpha(bar, 3, 16), Alpha(bar, 0, 16)) << "the same all along";
  // Rows 3 and 28 are mirror images in a height of 32, since 3 + 28 = 31.
  EXPECT_EQ(Brightness(bar, 0, 3), Brightness(bar, 0, 28)) << "symmetric across";

  const Image glow = TextureFactory::Link(32, LinkStyle::Glow());
  EXPECT_GT(Alpha(glow, 0, 16), 200);
  EXPECT_LT(Alpha(glow, 0, 0), 10) << "fades out to the edges";
  EXPECT_GT(Alpha(glow, 0, 16), Alpha(glow, 0, 8));
}

// Every shape picture: transparent corners, a soft edge, premultiplied pixels.
TEST(TextureFactoryTest, ShapesHaveTransparentCornersAndSoftEdges) {
  // Adding a shape here puts it through all the checks below; mark the centre opaque only if pixel
  // (32, 32) is solid.
  const std::vector<ShapeCase> cases = {
      {"disc", [] { return TextureFactory::Disc(64); }, true},
      {"ring", [] { return TextureFactory::Ring(64, 6); }, false},
      {"node", [] { return TextureFactory::Node(64); }, true},
      {"worker", [] { return TextureFactory::Worker(64); }, true},
      {"coin", [] { return TextureFactory::Coin(64); }, true},
      {"star", [] { return TextureFactory::Star(64); }, true},
      {"lock", [] { return TextureFactory::Lock(64); }, false},
      {"arrow", [] { return TextureFactory::Arrow(64); }, true},
      {"check", [] { return TextureFactory::Check(64); }, false},
      {"cross", [] { return TextureFactory::Cross(64); }, true},
      {"shadow", [] { return TextureFactory::ShadowBlob(64); }, false},
  };
  for (const ShapeCase& c : cases) {
    const Image image = c.make();
    ASSERT_EQ(image.Width(), 64) << c.name;
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}}) {
      EXPECT_EQ(Alpha(image, x, y), 0)
          << c.name << ": corner (" << x << ", " << y << ") should be transparent";
    }
    if (c.centreOpaque) {
      EXPECT_EQ(Alpha(image, 32, 32), 255) << c.name << ": the middle should be solid";
    }
    // A hard-edged shape would have only alpha 0 and 255 and count no partial pixels.
    EXPECT_GT(PartialPixels(image), 20)
        << c.name << ": edges should be anti-aliased, not stair-stepped";
    EXPECT_TRUE(Premultiplied(image)) << c.name << ": colour never exceeds alpha";
  }
}

TEST(TextureFactoryTest, DiscEdgeIsOnePixelOfPartialAlpha) {
  const Image disc = TextureFactory::Disc(64);
  EXPECT_EQ(Alpha(disc, 32, 32), 255);
  EXPECT_EQ(Alpha(disc, 32, 1), 255) << "solid just inside the top edge";
  // Row 0's middle pixel centre is 0.5 px inside the circle (at distance 31.5 from the centre,
  // radius 32): coverage 0.5 - (31.5 - 32) = 1, full. A pixel on the diagonal sits across the edge.
  const int diagonal = Alpha(disc, 9, 9);  // centre (9.5, 9.5): distance 31.82, coverage ~0.68
  EXPECT_GT(diagonal, 0) << "edge pixel partly covered";
  EXPECT_LT(diagonal, 255) << "edge pixel partly covered";
  // The centre (8.5, 8.5) is 33.23 from the middle, so coverage 0.5 - (33.23 - 32) is below zero
  // and alpha is 0.
  EXPECT_EQ(Alpha(disc, 8, 8), 0) << "outside the circle";
}

TEST(TextureFactoryTest, NodeRimIsDarkerThanBodyAndHighlightIsBrighter) {
  const int size = 64;
  const Image node = TextureFactory::Node(size);
  // Half a rim width in from the left, on the middle row, is the centre of the rim, clear of the
  // soft outer edge and of the body.
  const int rimX = static_cast<int>(TextureFactory::NodeRimWidth(size) * 0.5f);
  EXPECT_EQ(Alpha(node, rimX, size / 2), 255) << "the rim is opaque";
  const float rim = Brightness(node, rimX, size / 2);
  // Body and highlight are sampled on opposite sides of the middle: the body at the lower right,
  // the highlight at the upper left.
  const float body = Brightness(node, size / 2 + 8, size / 2 + 8);
  const float glint = Brightness(node, size / 2 - 10, size / 2 - 10);
  EXPECT_LT(rim, body - 0.3f) << "a visibly darker rim";
  EXPECT_GT(glint, body + 0.1f) << "the highlight is brighter than the body";

  NodeStyle gold;
  gold.body = Color(1.0f, 0.8f, 0.2f);
  const glm::vec4 tinted =
      StraightColor(TextureFactory::Node(size, gold).At(size / 2 + 8, size / 2 + 8));
  // The tolerance covers 8-bit storage, where one step is about 0.004.
  EXPECT_NEAR(tinted.g, 0.8f, 0.01f) << "the body takes the style's colour";
}

TEST(TextureFactoryTest, WorkerHasTwoDarkEyesFacingRight) {
  const Image worker = TextureFactory::Worker(64);
  // The positions are fractions of the picture size, cut to whole pixels: row 23, eyes at columns
  // 33 and 43, the gap at 38. Both eyes sit right of the middle column, which is what makes the
  // worker face right.
  const int eyeY = static_cast<int>(64 * 0.37f);
  const float leftEye = Brightness(worker, static_cast<int>(64 * 0.52f), eyeY);
  const float rightEye = Brightness(worker, static_cast<int>(64 * 0.68f), eyeY);
  const float between = Brightness(worker, static_cast<int>(64 * 0.60f), eyeY);
  // On the 0..3 scale, below 1 counts as dark and above 2 as light, so moderate colour changes do
  // not break the test.
  EXPECT_LT(leftEye, 1.0f) << "dark eye";
  EXPECT_LT(rightEye, 1.0f) << "dark eye";
  EXPECT_GT(between, 2.0f) << "light body between the eyes";
  EXPECT_GT(Brightness(worker, static_cast<int>(64 * 0.36f), eyeY), 2.0f)
      << "no eye on the back side";
}

TEST(TextureFactoryTest, GradientsRunBetweenTheirColours) {
  const Image vertical = TextureFactory::VerticalGradient(32, Color(1, 0, 0, 1), Color(0, 0, 1, 1));
  EXPECT_EQ(vertical.At(0, 0), (Rgba8{255, 0, 0, 255})) << "top colour on the first row";
  EXPECT_EQ(vertical.At(1, 31), (Rgba8{0, 0, 255, 255})) << "bottom colour on the last row";
  // 32 rows make 31 steps, so row 16 keeps 15/31 of the red, about 123.
  EXPECT_NEAR(vertical.At(0, 16)[0], 255 * 15 / 31, 1) << "halfway down, halfway between";

  const Image fade = TextureFactory::HorizontalGradient(8, Color(1, 1, 1, 1), Color(1, 1, 1, 0));
  EXPECT_EQ(fade.Height(), 2);
  EXPECT_EQ(fade.At(7, 0)[3], 0) << "fades to transparent";
  EXPECT_TRUE(Premultiplied(fade));
}

TEST(TextureFactoryTest, ShadowFadesFromTheMiddle) {
  const Image shadow = TextureFactory::ShadowBlob(64, 0.5f);
  // Strength 0.5 of 255 is 127.5; the tolerance allows for rounding and for a pixel centre half a
  // pixel off the true middle.
  EXPECT_NEAR(Alpha(shadow, 32, 32), 127, 3) << "peak alpha is the strength";
  EXPECT_GT(Alpha(shadow, 32, 32), Alpha(shadow, 32, 16));
  EXPECT_GT(Alpha(shadow, 32, 16), Alpha(shadow, 32, 4));
  EXPECT_EQ(shadow.At(32, 32)[0], 0) << "black";
}

TEST(TextureFactoryTest, RoundedBoxFillsBetweenItsCorners) {
  const Image box = TextureFactory::RoundedBox(64, 16);
  EXPECT_EQ(Alpha(box, 0, 0), 0) << "rounded corner";
  EXPECT_EQ(Alpha(box, 32, 0), 255) << "straight top edge is solid";
  EXPECT_EQ(Alpha(box, 0, 32), 255) << "straight side is solid";
  // The arc's centre is (16, 16); pixel centre (5.5, 5.5) is 14.85 away, more than a pixel inside
  // the radius of 16.
  EXPECT_EQ(Alpha(box, 5, 5), 255) << "inside the corner arc";
}

TEST(TextureFactoryTest, BadSizesGiveASmallPictureNotACrash) {
  // Zero and negative sizes are raised to 1, so callers still get an image with a pixel to read.
  EXPECT_EQ(TextureFactory::Disc(0).Width(), 1);
  EXPECT_EQ(TextureFactory::Ring(-5, 3).Width(), 1);
  EXPECT_EQ(TextureFactory::Node(1).Width(), 1);
  EXPECT_EQ(TextureFactory::VerticalGradient(0, Color::White(), Color::Black()).Height(), 1);
  EXPECT_EQ(TextureFactory::RoundedBox(8, 100).At(4, 4)[3], 255)
      << "an oversized radius makes a disc";
}

}  // namespace
}  // namespace platform
