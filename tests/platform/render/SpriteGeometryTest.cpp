/// @file Picture quads: pivot, size, flips, texture rectangle and the object's transform.
#include "platform/render/geometry/SpriteGeometry.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace platform {
namespace {

// Checks the corners BuildSpriteQuad computes from a pivot, size, flips and transform, without a
// stage or device. Corners 0 and 2 lie diagonally opposite, so the two together fix an upright
// rectangle.
TEST(SpriteGeometryTest, PivotSizeAndTransformPlaceTheCorners) {
  SpriteQuad quad;
  quad.size = {2, 4};
  quad.pivot = {0.5f, 0.0f};  // bottom centre, like a worker standing on the ground
  const glm::mat4 transform = glm::translate(glm::mat4(1.0f), glm::vec3(10, 20, 1));
  const auto corners = BuildSpriteQuad(quad, transform, 7);
  // Pivot 0.5 of width 2 puts the left edge at -1, pivot 0 keeps the bottom at 0; moved by (10,
  // 20, 1) that is (9, 20, 1).
  EXPECT_EQ(corners[0].position, glm::vec3(9, 20, 1)) << "bottom-left";
  EXPECT_EQ(corners[2].position, glm::vec3(11, 24, 1)) << "top-right";
  EXPECT_EQ(corners[1].color, 7u);

  const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 0, 1));
  const auto rotated = BuildSpriteQuad(quad, turned, 0);
  // Unturned, this corner is (1, 4); a quarter turn maps (x, y) to (-y, x), so (-4, 1), with a
  // tolerance for the rounded sine and cosine.
  EXPECT_NEAR(rotated[2].position.x, -4.0f, 1e-5f) << "a quarter turn left: top-right goes to -x";
  EXPECT_NEAR(rotated[2].position.y, 1.0f, 1e-5f);
}

TEST(SpriteGeometryTest, FlipsMirrorThePictureNotTheQuad) {
  SpriteQuad quad;
  quad.uvRect = {0.25f, 0.5f, 0.75f, 1.0f};
  quad.flipX = true;
  const auto flipped = BuildSpriteQuad(quad, glm::mat4(1.0f), 0);
  EXPECT_EQ(flipped[0].position, glm::vec3(-0.5f, -0.5f, 0)) << "same place";
  // The flip swaps only the u ends, 0.25 and 0.75; v stays 0.5.
  EXPECT_EQ(flipped[0].uv, glm::vec2(0.75f, 0.5f)) << "bottom-left shows the rect's right edge";
  EXPECT_EQ(flipped[2].uv, glm::vec2(0.25f, 1.0f));
  quad.flipX = false;
  quad.flipY = true;
  EXPECT_EQ(BuildSpriteQuad(quad, glm::mat4(1.0f), 0)[0].uv, glm::vec2(0.25f, 1.0f));
}

}  // namespace
}  // namespace platform
