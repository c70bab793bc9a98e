/// @file Picture quads.
#include "platform/render/geometry/SpriteGeometry.h"

namespace platform {

// Lays the quad out around its pivot in local space, then transforms the four corners and pairs
// them with possibly swapped texture coordinates.
std::array<Vertex, 4> BuildSpriteQuad(const SpriteQuad& quad, const glm::mat4& localToWorld,
                                      uint32_t color) {
  // Size (2, 4) with pivot (0.5, 0.5) spans (-1, -2) to (1, 2).
  const glm::vec2 min = -quad.pivot * quad.size;
  const glm::vec2 max = min + quad.size;
  // Swapping the texture edges leaves the corner positions and winding alone.
  const float u0 = quad.flipX ? quad.uvRect.z : quad.uvRect.x;
  const float u1 = quad.flipX ? quad.uvRect.x : quad.uvRect.z;
  const float v0 = quad.flipY ? quad.uvRect.w : quad.uvRect.y;
  const float v1 = quad.flipY ? quad.uvRect.y : quad.uvRect.w;
  auto corner = [&](float x, float y, float u, float v) {
    return Vertex{glm::vec3(localToWorld * glm::vec4(x, y, 0.0f, 1.0f)), {u, v}, color};
  };
  return {corner(min.x, min.y, u0, v0), corner(max.x, min.y, u1, v0), corner(max.x, max.y, u1, v1),
          corner(min.x, max.y, u0, v1)};
}

}  // namespace platform
