/// @file The engine demo (`--demo`): one of each world renderer and a small UI panel.
#pragma once

namespace platform {
class Scene;
}

namespace app {

/// Registers the demo as a scene; answers its build index.
int RegisterDemoScene();

/// Fills the scene with the render demo and a panel with a label and a button that shows a toast.
void BuildDemoScene(platform::Scene& scene);

}  // namespace app
