/// @file Handing a drawn outline to the physics shape on the same object.
#pragma once

#include <glm/vec2.hpp>

#include <span>

namespace platform {

class SceneObject;

/// Gives `outline` (in the object's space) to the object's PolygonCollider2D, if it has one, as
/// its points, and has the collider rebuild its shapes. The collider is reached through its field
/// list (by its registered type name), so drawing needs no link to the physics engine. Answers
/// whether a collider took it.
bool HandOutlineToCollider(SceneObject& object, std::span<const glm::vec2> outline);

}  // namespace platform
