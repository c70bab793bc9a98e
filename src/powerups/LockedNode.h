/// @file LockedNode: a node the game builds into the structure, locked where it stands.
#pragma once

#include <glm/vec3.hpp>

class Ball;
class BallManager;

/// Builds a node of the node manager's template at `position` into the structure (feedback on,
/// light, links of any kind to what is in reach) and locks its body in place and rotation.
/// The lock comes first, so a node with nothing in reach stands frozen on its own, as the
/// platform's centre does, instead of being dropped. Answers the node, or null when the node
/// manager cancelled it anyway (no template, taken by a listener): a cancelled node is skipped.
Ball* BuildLockedNode(BallManager& balls, glm::vec3 position);
