/// @file StructureScene: the structure's part of the game scene.
#pragma once

namespace platform {
class Scene;
}

/// The scene's node manager as authored: node template, link masks, fixing-point layer.
inline constexpr const char* c_BallManagerTemplate = "Structure/BallManager";

/// A game-scene part (see GameScenes::AddScenePart): the node manager from
/// c_BallManagerTemplate; when that does not load (logged), a bare one, which makes no nodes
/// without a template but keeps every caller working.
void AddStructureToGameScene(platform::Scene& scene);
