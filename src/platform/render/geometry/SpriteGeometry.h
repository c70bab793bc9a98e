/// @file The quad of a picture renderer: size, pivot, flips and texture rectangle.
#pragma once

#include "platform/render/device/Vertex.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>

namespace platform {

/// How a picture's quad is laid out in its object's local space.
struct SpriteQuad {
  /// Drawn size in local units.
  glm::vec2 size{1.0f};
  /// The point of the quad at the object's origin, as fractions of the size (0.5, 0.5: centre).
  glm::vec2 pivot{0.5f};
  bool flipX = false;
  bool flipY = false;
  /// Part of the texture shown: (u0, v0, u1, v1), bottom-left and top-right, y up.
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

/// Corners bottom-left, bottom-right, top-right, top-left (SpriteBatch::AddQuad order), placed by
/// `localToWorld`. A flip mirrors the picture, not the quad.
std::array<Vertex, 4> BuildSpriteQuad(const SpriteQuad& quad, const glm::mat4& localToWorld,
                                      uint32_t color);

}  // namespace platform
