/// @file 9-slice geometry: fixed corners, stretched middle, shrinking when too small.
#include "platform/render/device/NineSlice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace platform {
namespace {

// Builds 9-slice rectangles into a draw list and checks where the cuts fall and how many quads are
// left. Box gives the input, Build turns it into vertices and indices, and this set reduces the
// vertices to their distinct x positions, which are the column edges from left to right. Exact
// comparison works because the sizes chosen give exact floats.
std::set<float> Xs(const DrawList& list) {
  std::set<float> xs;
  for (const Vertex& v : list.vertices) xs.insert(v.position.x);
  return xs;
}

DrawList Build(const NineSlice& slice) {
  SpriteBatch batch;
  AddNineSlice(batch, {}, {}, slice);
  DrawList list;
  batch.Build(list);
  return list;
}

NineSlice Box(glm::vec2 max) {
  NineSlice slice;
  slice.min = {0, 0};
  slice.max = max;
  slice.textureSize = {64, 64};
  slice.border = glm::ivec4(16);
  return slice;
}

TEST(NineSliceTest, CornersKeepTheirSizeWhileTheMiddleStretches) {
  const DrawList list = Build(Box({200, 100}));
  // The 16 unit border cuts at 0 + 16 and 200 - 16 = 184.
  EXPECT_EQ(Xs(list), (std::set<float>{0, 16, 184, 200}));
  // A quad takes six indices, so 9 × 6 = 54.
  EXPECT_EQ(list.indices.size(), 54u) << "nine quads";
  const auto inner = std::find_if(list.vertices.begin(), list.vertices.end(), [](const Vertex& v) {
    return v.position.x == 16 && v.position.y == 16;
  });
  ASSERT_NE(inner, list.vertices.end());
  // A border of 16 on a 64 pixel texture ends at 16 / 64 = 0.25.
  EXPECT_FLOAT_EQ(inner->uv.x, 0.25f) << "the inset's texture coordinate is border / size";
  EXPECT_FLOAT_EQ(inner->uv.y, 0.25f);
}

TEST(NineSliceTest, TooSmallRectangleShrinksTheCornersEvenly) {
  const DrawList list = Build(Box({16, 100}));
  // Two borders of 16 need 32 units but have 16, so both shrink by half to 8.
  EXPECT_EQ(Xs(list), (std::set<float>{0, 8, 16})) << "left and right insets meet in the middle";
  // Two columns by three rows leave six quads, 6 × 6 = 36 indices. The height of 100 still has
  // room for its middle row.
  EXPECT_EQ(list.indices.size(), 36u) << "the zero-width middle column is left out";
}

TEST(NineSliceTest, BorderScaleMapsTexturePixelsToUnits) {
  NineSlice slice = Box({10, 10});
  slice.borderScale = 0.125f;  // 8 texture pixels per unit
  // The border becomes 16 × 0.125 = 2 units, so the cuts are at 2 and 10 - 2 = 8.
  EXPECT_EQ(Xs(Build(slice)), (std::set<float>{0, 2, 8, 10}));
  slice.border = glm::ivec4(0);
  EXPECT_EQ(Build(slice).indices.size(), 6u) << "no border: one plain quad";
}

}  // namespace
}  // namespace platform
