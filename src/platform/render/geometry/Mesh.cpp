/// @file Mesh placement and checks.
#include "platform/render/geometry/Mesh.h"

#include "platform/log/Log.h"

namespace platform {

// Triangles are checked before anything is written, so a false result leaves both outputs empty.
// Vertices are then transformed and coloured one for one in their original order, which lets the
// triangle indices be copied unchanged.
bool BuildMeshVertices(const Mesh& mesh, const glm::mat4& localToWorld, Color tint,
                       std::vector<Vertex>& out, std::vector<uint32_t>& indices,
                       std::string_view context) {
  out.clear();
  indices.clear();
  if (mesh.triangles.size() % 3 != 0) {
    Log::Warning("{}: mesh has {} triangle indices, not a multiple of 3; not drawn", context,
                 mesh.triangles.size());
    return false;
  }
  for (int index : mesh.triangles) {
    if (index < 0 || static_cast<size_t>(index) >= mesh.vertices.size()) {
      Log::Warning("{}: mesh triangle index {} is past its {} vertices; not drawn", context, index,
                   mesh.vertices.size());
      return false;
    }
  }
  // These lists are used whole or not at all: three uvs for four vertices leave every uv at (0,
  // 0).
  const bool hasUv = mesh.uv.size() == mesh.vertices.size();
  const bool hasColors = mesh.colors.size() == mesh.vertices.size();
  if (!mesh.uv.empty() && !hasUv) {
    Log::Warning("{}: mesh has {} uvs for {} vertices; uvs ignored", context, mesh.uv.size(),
                 mesh.vertices.size());
  }
  if (!mesh.colors.empty() && !hasColors) {
    Log::Warning("{}: mesh has {} colours for {} vertices; colours ignored", context,
                 mesh.colors.size(), mesh.vertices.size());
  }
  indices.assign(mesh.triangles.begin(), mesh.triangles.end());
  out.reserve(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    // The tint multiplies the straight colour; premultiplying comes afterwards, in
    // PackPremultiplied.
    const Color c = hasColors ? mesh.colors[i] * tint : tint;
    // The w of 1 makes the matrix's translation apply. The resulting w is dropped without a
    // divide, so the matrix is expected to be affine.
    out.push_back({glm::vec3(localToWorld * glm::vec4(mesh.vertices[i], 1.0f)),
                   hasUv ? mesh.uv[i] : glm::vec2(0.0f), PackPremultiplied({c.r, c.g, c.b, c.a})});
  }
  return true;
}

}  // namespace platform
