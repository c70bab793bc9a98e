/// @file The one vertex layout of the 2D draw path, and colour packing into it.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace platform {

/// A vertex of the batched 2D path: world position, texture coordinate and a premultiplied
/// RGBA8 colour (bytes in memory order r, g, b, a).
struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec2 uv{0.0f};
  uint32_t color = 0xFFFFFFFFu;
};

/// Packs a straight-alpha colour (components 0..1, clamped) into premultiplied RGBA8.
uint32_t PackPremultiplied(const glm::vec4& straight);

/// Reads a packed colour back (still premultiplied), components 0..1.
glm::vec4 UnpackColor(uint32_t packed);

}  // namespace platform
