/// @file Mesh placement, tint and the checks on bad mesh data.
#include "platform/render/geometry/Mesh.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace platform {
namespace {

// Feeds small meshes to BuildMeshVertices and checks the vertices, indices and warnings that come
// out. Bad triangles reject the mesh as a whole, while uv or colour lists of the wrong length are
// dropped with a warning and the mesh is still built. Each test starts from this valid triangle,
// whose three corners differ in position, uv and colour so that a mix-up shows, and then spoils
// one part of it.
Mesh Triangle() {
  Mesh mesh;
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh.uv = {{0, 0}, {1, 0}, {0, 1}};
  mesh.colors = {Color(1, 1, 1, 1), Color(1, 0, 0, 1), Color(0, 1, 0, 0.5f)};
  mesh.triangles = {0, 1, 2};
  return mesh;
}

TEST(MeshTest, VerticesArePlacedAndTinted) {
  std::vector<Vertex> out;
  std::vector<uint32_t> indices;
  const glm::mat4 scale = glm::scale(glm::mat4(1.0f), glm::vec3(2, 3, 1));
  ASSERT_TRUE(BuildMeshVertices(Triangle(), scale, Color(0.5f, 1, 1, 1), out, indices, "hill"));
  ASSERT_EQ(out.size(), 3u);
  // The third corner (0, 1, 0) is stretched by 3 along y.
  EXPECT_EQ(out[2].position, glm::vec3(0, 3, 0));
  EXPECT_EQ(indices, (std::vector<uint32_t>{0, 1, 2}));
  EXPECT_EQ(out[1].uv, glm::vec2(1, 0));
  EXPECT_EQ(out[0].color, PackPremultiplied({0.5f, 1, 1, 1})) << "vertex colour times tint";
  // The tint halves red, but this corner has no red, so what remains to see is green multiplied by
  // its alpha of 0.5.
  EXPECT_EQ(out[2].color, PackPremultiplied({0, 1, 0, 0.5f})) << "premultiplied";
}

TEST(MeshTest, BadMeshDataIsReported) {
  LogCapture log;
  std::vector<Vertex> out;
  std::vector<uint32_t> indices;
  Mesh outOfRange = Triangle();
  outOfRange.triangles = {0, 1, 5};
  Mesh negative = Triangle();
  negative.triangles = {0, -1, 2};
  EXPECT_FALSE(BuildMeshVertices(negative, glm::mat4(1.0f), Color::White(), out, indices, "hill"));
  EXPECT_FALSE(
      BuildMeshVertices(outOfRange, glm::mat4(1.0f), Color::White(), out, indices, "hill"));
  // Both rejected meshes wrote to the same lists, so this shows that a failed build leaves no
  // partial vertices behind.
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(
      log.Contains(LogLevel::WARNING, "hill: mesh triangle index 5 is past its 3 vertices"));

  Mesh partial = Triangle();
  // Indices come in threes; two of them do not make a triangle, even though both are in range.
  partial.triangles = {0, 1};
  EXPECT_FALSE(BuildMeshVertices(partial, glm::mat4(1.0f), Color::White(), out, indices, "hill"));

  Mesh shortLists = Triangle();
  shortLists.uv.pop_back();
  shortLists.colors.pop_back();
  EXPECT_TRUE(BuildMeshVertices(shortLists, glm::mat4(1.0f), Color::White(), out, indices, "hill"));
  // Corner 1 still had an entry (1, 0) in the shortened list, yet it reads zero: the list is
  // ignored as a whole, not used as far as it goes.
  EXPECT_EQ(out[1].uv, glm::vec2(0, 0)) << "uvs of the wrong length are ignored";
  // In the same way the red of corner 1 is gone and plain white, times the white tint, is used.
  EXPECT_EQ(out[1].color, PackPremultiplied({1, 1, 1, 1})) << "colours of the wrong length too";
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "2 uvs for 3 vertices"));
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "2 colours for 3 vertices"));
}

}  // namespace
}  // namespace platform
