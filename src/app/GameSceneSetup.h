/// @file The game scene as the game builds it: the folders above the core hooked in.
#pragma once

#include <string_view>

namespace app {

/// Registers the game's scenes and the cameras' types, and hooks the folders above the core
/// into the game scene: the following camera, the structure's node manager and then, with
/// `sandbox`, the sandbox's ground and base and the named sandbox content (a name of
/// SandboxContents(); empty or unknown: none, the latter logged), with the power-ups and the
/// fever before it when it asks for them; without, the level's managers, the power-ups and the
/// fever. The game and its tests call this one function, so they build the same scene.
/// GameScenes::ResetSceneParts undoes the hooks.
void SetUpGameScene(bool sandbox, std::string_view sandboxContent = {});

}  // namespace app
