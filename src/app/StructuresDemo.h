/// @file The structures demo (`--demo structures`): a rigid, a spring and a rope structure
/// built from the shipped node templates, side by side under load.
#pragma once

namespace platform {
class Scene;
}

namespace app {

/// Registers the demo as a scene; answers its build index.
int RegisterStructuresDemoScene();

/// Builds the three structures through the node manager, the way placed nodes join: a frozen
/// base as the starting shape, then each node made, moved to its place and validated. The
/// rigid and the spring one stand on the ground with a weight on top; the rope one hangs from
/// two posts with a weight below. Their links show the load from white to red.
void BuildStructuresDemoScene(platform::Scene& scene);

}  // namespace app
