/// @file The capsule of rigid and spring links: an edge collider stopping short of both nodes.
#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <memory>

namespace platform {
class EdgeCollider2D;
class PhysicsMaterial2D;
}  // namespace platform

class Link;

namespace LinkCollider {

/// Adds the link's edge collider: reset, rounded by half the line's width, with `material`.
platform::EdgeCollider2D* Create(Link& link, float lineWidth,
                                 const std::shared_ptr<platform::PhysicsMaterial2D>& material);

/// Moves the link to the midpoint of its nodes and stretches the capsule between them, each end
/// 1.1 times the node's radius plus the capsule's own radius out from the node's centre, so it
/// never overlaps the node circles. Nothing when a node is gone.
void Place(Link& link, platform::EdgeCollider2D* collider, float firstRadius, float secondRadius,
           std::array<glm::vec2, 2>& points);

}  // namespace LinkCollider
