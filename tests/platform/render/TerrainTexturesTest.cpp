/// @file The terrain pictures: fills repeat without a seam, edges look the same from either
/// side of an outline and fade out at both rims.
#include "platform/render/texture/TerrainTextures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

/// Mean difference of the colour channels between two columns (or rows) of a picture.
float LineDifference(const Image& image, bool columns, int a, int b) {
  const int count = columns ? image.Height() : image.Width();
  float sum = 0.0f;
  for (int i = 0; i < count; ++i) {
    const Rgba8 p = columns ? image.At(a, i) : image.At(i, a);
    const Rgba8 q = columns ? image.At(b, i) : image.At(i, b);
    for (int c = 0; c < 4; ++c) sum += static_cast<float>(std::abs(p[c] - q[c]));
  }
  return sum / static_cast<float>(4 * count);
}

TEST(TerrainTexturesTest, FillsRepeatWithoutASeam) {
  for (const TerrainTextures::Picture& picture : TerrainTextures::Pictures()) {
    if (picture.edge) continue;
    SCOPED_TRACE(picture.name);
    const Image image = picture.make(128);
    ASSERT_EQ(image.Width(), 128);
    ASSERT_EQ(image.Height(), 128);
    for (const bool columns : {true, false}) {
      // Across the wrap the picture must change no more than between neighbours inside it.
      float inside = 0.0f;
      for (int k = 0; k + 1 < 128; ++k) inside = std::max(inside, LineDifference(image, columns, k, k + 1));
      EXPECT_LE(LineDifference(image, columns, 127, 0), inside + 1.0f)
          << (columns ? "left and right edges" : "top and bottom edges");
    }
    for (int y = 0; y < 128; y += 7)
      for (int x = 0; x < 128; x += 7) ASSERT_EQ(image.At(x, y)[3], 255) << "fills are opaque";
  }
}

TEST(TerrainTexturesTest, EdgesAreSymmetricAcrossAndFadeOutAtTheirRims) {
  for (const TerrainTextures::Picture& picture : TerrainTextures::Pictures()) {
    if (!picture.edge) continue;
    SCOPED_TRACE(picture.name);
    const Image image = picture.make(128);
    ASSERT_EQ(image.Width(), 128);
    ASSERT_EQ(image.Height(), 128 / TerrainTextures::c_EdgeAspect);
    const int h = image.Height();
    for (int y = 0; y < h / 2; ++y) {
      EXPECT_LE(LineDifference(image, false, y, h - 1 - y), 3.0f) << "row " << y << " and its mirror";
    }
    float rimAlpha = 0.0f, middleAlpha = 0.0f;
    for (int x = 0; x < 128; ++x) {
      rimAlpha += static_cast<float>(image.At(x, 0)[3] + image.At(x, h - 1)[3]) / 256.0f;
      middleAlpha += static_cast<float>(image.At(x, h / 2)[3]) / 128.0f;
    }
    EXPECT_LT(rimAlpha, 64.0f) << "the outermost rows are mostly clear";
    EXPECT_GT(middleAlpha, 128.0f) << "the strip is there along the outline";
    EXPECT_LE(LineDifference(image, true, 127, 0), 40.0f) << "repeats along the outline";
  }
}

}  // namespace
}  // namespace platform
