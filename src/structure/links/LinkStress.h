/// @file How rigid and spring links read their load: direction, colour and the timed break.
#pragma once

#include "platform/math/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace LinkStress {

/// +1 when the joint pushes the second node away from the first (the link is squeezed), -1 when
/// it pulls it in (the link is stretched); no load reads +1. The engine reports the force on the
/// joint's own (first) node, so the second node's is its opposite.
int Direction(glm::vec3 first, glm::vec3 second, glm::vec2 reactionOnFirst);

/// The squared force over the squared limit, clamped to 0..1 (0 for a limit of 0).
float Ratio(float sqrForce, float sqrLimit);

/// White when relaxed, red at the limit: (1, 1 - s, 1 - s, 1) with s the Ratio.
platform::Color Color(float sqrForce, float sqrLimit);

/// Counts how long a link has been loaded at or over its limit. Returns true once the load has
/// lasted `delay` seconds (steps of `step` each); a step under the limit starts the count again.
/// Summed steps drift in float (five 0.02 s steps make 0.099999994), so "reached" allows a
/// millionth of a second.
bool Overloaded(float& timer, float sqrForce, float sqrLimit, float step, float delay);

}  // namespace LinkStress
