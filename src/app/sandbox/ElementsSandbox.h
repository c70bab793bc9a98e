/// @file The sandbox's "elements" content (`linkspire --sandbox elements`).
#pragma once

namespace platform {
class Scene;
}

namespace app {

/// The showcase of the level elements, authored in this file's content.
inline constexpr const char* c_ElementsSandboxTemplate = "Sandbox/Elements";
/// Category of the elements' entries on the debug overlay's panel.
inline constexpr const char* c_ElementsDebugCategory = "Elements";

/// One of each level element beside the sandbox's base (a lethal bar and a saw, wind, fire,
/// jelly, a hook, a balloon post, a gate and its button, a pad and a fixing point driving an arm
/// and a lift, a water tank that waits to be started), and the debug category "Elements": start
/// and stop the water, low gravity on and off, press and release every button, revive, the
/// water's development lines, and views of each part of the showcase.
void AddElementsToSandbox(platform::Scene& scene);

}  // namespace app
