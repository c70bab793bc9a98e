/// @file RaycastHit2D: one hit of a ray cast.
#pragma once

#include <glm/vec2.hpp>

namespace platform {

class Collider2D;
class RigidBody2D;

/// A ray's hit on one collider; reads false when nothing was hit. Valid until the world next
/// changes (the collider pointer is not a handle).
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  glm::vec2 point{0.0f};
  /// Surface normal at the point; opposite the ray for a collider containing its start.
  glm::vec2 normal{0.0f};
  /// From the ray's origin, in world units; 0 for a collider containing the start.
  float distance = 0.0f;
  /// distance over the ray's length.
  float fraction = 0.0f;

  explicit operator bool() const { return collider != nullptr; }
  RigidBody2D* rigidbody() const;
};

}  // namespace platform
