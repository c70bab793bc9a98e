/// @file The render demo: one of each world renderer in a small landscape.
#pragma once

#include <string>
#include <vector>

namespace platform {

class Scene;

/// The demo's drawing layers, back to front (the game's order: sky, far scenery, terrain, links,
/// nodes, workers, effects).
std::vector<std::string> RenderDemoSortingLayers();

/// Fills the active scene with the demo: a sky gradient with a sun and clouds, far hills and a
/// terrain spline shape, a small tower of nodes joined by links, two workers, a bird leaving a
/// trail, and sparkles bursting from the top node. Sets the sorting layers and adds its own
/// camera (tagged MainCamera, portrait). Uses only built-in pictures. Usable as a scene builder.
void BuildRenderDemo(Scene& scene);

}  // namespace platform
