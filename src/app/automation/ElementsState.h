/// @file The level elements' keys of the state dump.
#pragma once

namespace app {

/// Provides "links" (joints of the structure: each joint's primary link object counted once),
/// "buttons_pressed" (mechanism buttons pressed now), "water_height" (the first water's level,
/// null without water) and "gravity" (the world's, {x, y}).
void ProvideElementsState();

}  // namespace app
