/// @file A mesh: vertices with texture coordinates and colours, and triangles over them.
#pragma once

#include "platform/math/Color.h"
#include "platform/render/device/Vertex.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

namespace platform {

/// Plain mesh data in local space. `uv` and `colors` are either empty or one per vertex;
/// `triangles` holds three vertex indices per triangle (ints, so template files can hold them).
struct Mesh {
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec2> uv;
  std::vector<Color> colors;
  std::vector<int> triangles;
};

/// The mesh's vertices placed by `localToWorld` and tinted, and its triangles as draw indices. A
/// uv or colour list of the wrong length is reported (naming `context`) and ignored; answers
/// false, with nothing written, when the triangles do not fit the vertices.
bool BuildMeshVertices(const Mesh& mesh, const glm::mat4& localToWorld, Color tint,
                       std::vector<Vertex>& out, std::vector<uint32_t>& indices,
                       std::string_view context);

}  // namespace platform
