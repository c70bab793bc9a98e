/// @file The 3D extrusion of an outline: parts, welded points, and faces that look outwards
/// whichever way the outline runs.
#include "TerrainFixture.h"

#include "level/terrain/Generator2D_Block.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>

namespace terraintest {
namespace {

// Feeds hand-made outlines straight into GenerateMesh and inspects both the combined mesh and the
// three parts kept in m_GeneratedMeshes: front, sides and back. The helpers build a regular
// polygon in either winding and work out a triangle's normal and centroid, from which the first
// test decides whether a face looks outwards. The other tests pin the layout of vertices, UVs and
// indices, and the merging of points that nearly coincide. Outlines are open lists: the closing
// segment is the generator's work, so Polygon does not repeat its first point.
std::vector<glm::vec2> Polygon(int count, float radius, bool clockwise, glm::vec2 centre) {
  std::vector<glm::vec2> points;
  for (int i = 0; i < count; ++i) {
    const float t = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    points.push_back(centre + radius * glm::vec2(std::cos(t), std::sin(t)));
  }
  // Angles grow counter-clockwise, so reversing the list gives the same polygon with the other
  // winding.
  if (clockwise) std::reverse(points.begin(), points.end());
  return points;
}

// Three consecutive indices form a triangle, and the cross product follows their order, so
// swapping two of them flips the result. It is not normalised: its length is twice the triangle's
// area, and the callers use just its sign.
glm::vec3 Normal(const platform::Mesh& mesh, std::size_t triangle) {
  const glm::vec3 a = mesh.vertices[static_cast<std::size_t>(mesh.triangles[3 * triangle])];
  const glm::vec3 b = mesh.vertices[static_cast<std::size_t>(mesh.triangles[3 * triangle + 1])];
  const glm::vec3 c = mesh.vertices[static_cast<std::size_t>(mesh.triangles[3 * triangle + 2])];
  return glm::cross(b - a, c - a);
}

glm::vec3 Centroid(const platform::Mesh& mesh, std::size_t triangle) {
  glm::vec3 sum(0.0f);
  for (int k = 0; k < 3; ++k)
    sum += mesh.vertices[static_cast<std::size_t>(mesh.triangles[3 * triangle + k])];
  return sum / 3.0f;
}

class ExtrusionTest : public TerrainFixture {
 protected:
  // The setup callback is empty because the tests pass their own outlines, so the block's size and
  // modifiers play no part. The pivot offset is set to the outline's own centre by the callers.
  Generator2D& MakeExtruder(glm::vec2 pivotOffset) {
    Generator2D& generator = MakeGenerator<Generator2D_Block>({0, 0}, [](auto&) {});
    generator.m_PivotOffset = pivotOffset;
    return generator;
  }
};

TEST_F(ExtrusionTest, EveryFaceLooksOutwardsForEitherWinding) {
  const float depth = 2.0f;
  const glm::vec2 centre{1.0f, -0.5f};
  Generator2D& generator = MakeExtruder(centre);
  for (const bool clockwise : {false, true}) {
    SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
    const platform::Mesh& mesh = generator.GenerateMesh(Polygon(12, 3.0f, clockwise, centre), depth);
    // The centre of the solid. The prism is convex, so the direction from here to a face's
    // centroid points out through that face.
    const glm::vec3 middle(centre, depth / 2);
    ASSERT_EQ(mesh.triangles.size() % 3, 0u);
    for (std::size_t t = 0; t < mesh.triangles.size() / 3; ++t) {
      const glm::vec3 normal = Normal(mesh, t);
      // A positive dot product means the normal points away from the middle. The strict comparison
      // also fails a triangle with no area, whose normal is zero.
      EXPECT_GT(glm::dot(normal, Centroid(mesh, t) - middle), 0.0f) << "triangle " << t;
    }
    // The front face, at z = 0, faces the camera in front (towards -z) in both windings.
    const Generator2D::MeshInfo& front = generator.m_GeneratedMeshes[0];
    for (std::size_t t = 0; t < front.m_Tris.size() / 3; ++t) {
      const glm::vec3 a = front.m_Verts[static_cast<std::size_t>(front.m_Tris[3 * t])];
      const glm::vec3 b = front.m_Verts[static_cast<std::size_t>(front.m_Tris[3 * t + 1])];
      const glm::vec3 c = front.m_Verts[static_cast<std::size_t>(front.m_Tris[3 * t + 2])];
      EXPECT_LT(glm::cross(b - a, c - a).z, 0.0f) << "front triangle " << t;
    }
  }
}

TEST_F(ExtrusionTest, PartsHoldTheDesignedVerticesAndTriangles) {
  Generator2D& generator = MakeExtruder({0, 0});
  const std::vector<glm::vec2> square = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  const platform::Mesh& mesh = generator.GenerateMesh(square, 3.0f);
  // Binds the parts in their stored order, which differs from the order they take in the combined
  // mesh.
  const auto& [front, sides, back] = generator.m_GeneratedMeshes;
  EXPECT_EQ(front.m_Verts.size(), 5u) << "the centre, then a vertex per point";
  EXPECT_EQ(front.m_Verts[0], glm::vec3(0, 0, 0));
  EXPECT_EQ(back.m_Verts[0], glm::vec3(0, 0, 3));
  EXPECT_EQ(sides.m_Verts.size(), 8u) << "two per point, front then back";
  // Point i has its front vertex at 2i and its back vertex at 2i + 1, so entries 2 and 3 belong to
  // the second point, (1, -1).
  EXPECT_EQ(sides.m_Verts[2], glm::vec3(1, -1, 0));
  EXPECT_EQ(sides.m_Verts[3], glm::vec3(1, -1, 3));
  EXPECT_EQ(sides.m_UVs[3], glm::vec2(1, 3)) << "sides map (x, depth)";
  EXPECT_EQ(front.m_UVs[2], glm::vec2(1, -1)) << "faces map (x, y)";
  EXPECT_EQ(front.m_Tris.size(), 3u * 4u) << "three segments and the closing one";
  // A segment's side is a quad of two triangles, hence six indices for each of the four segments.
  EXPECT_EQ(sides.m_Tris.size(), 6u * 4u);
  EXPECT_EQ(back.m_Tris.size(), 3u * 4u);
  // The parts share no vertices, even where they meet along an edge, so the counts simply add up
  // to 18.
  EXPECT_EQ(mesh.vertices.size(), 5u + 8u + 5u);
  EXPECT_EQ(mesh.uv.size(), mesh.vertices.size());
  EXPECT_EQ(mesh.triangles.size(), 3u * (4u + 8u + 4u));
  EXPECT_EQ(mesh.vertices[0].z, 3.0f) << "the back face is painted first";
  EXPECT_EQ(mesh.vertices[mesh.vertices.size() - 1].z, 0.0f) << "the front face last";
}

TEST_F(ExtrusionTest, PointsWithinAThousandthOfTheLastAreOneVertex) {
  Generator2D& generator = MakeExtruder({0, 0});
  // The second point is 0.0009 from the first and the fifth repeats the fourth, so both go. The
  // last is 0.002 from the one before it and stays, which leaves five of seven.
  const std::vector<glm::vec2> outline = {
      {-1, -1}, {-1 + 0.0009f, -1}, {1, -1}, {1, 1}, {1, 1}, {-1, 1}, {-1, 1.002f}};
  generator.GenerateMesh(outline, 1.0f);
  EXPECT_EQ(generator.m_GeneratedMeshes[0].m_Verts.size(), 1u + 5u)
      << "two points within 0.001 of their predecessor dropped; 0.002 apart is kept";
  // The same generator runs again, since leftovers from the first run would raise the count above
  // six.
  generator.GenerateMesh(outline, 1.0f);
  EXPECT_EQ(generator.m_GeneratedMeshes[0].m_Verts.size(), 6u) << "lists are cleared per run";
}

}  // namespace
}  // namespace terraintest
