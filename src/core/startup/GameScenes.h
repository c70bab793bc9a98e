/// @file GameScenes: the start-up scene and the game scene, built in code.
#pragma once

#include <functional>

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

/// Builders of the game's two scenes.
///
/// Start-up scene: the remote-settings loader (one per run, kept across loads), the local SDK's
/// driver when the local SDK is wired, and Preload.
/// Game scene: the A/B test manager (authored at c_ABTestManagerTemplate), the screens (each a placeholder with a title) under a
/// canvas, the screen manager, the phase manager with its default input-manager template
/// (authored at c_DefaultInputManagerTemplate; an idle input when it holds none), and
/// the shop manager (after the phase manager, whose events it hears). Folders above the core
/// add their own parts of the game scene through the hooks below, which the app sets once.
class GameScenes {
 public:
  /// Makes the world's camera object (with its platform Camera); null falls back to a plain
  /// camera.
  using CameraMaker = std::function<platform::SceneObject*()>;
  /// Adds objects of a folder above the core to the game scene (the structure's managers, the
  /// sandbox's ground and shapes).
  using ScenePart = std::function<void(platform::Scene&)>;

  static constexpr const char* c_StartupScene = "Startup";
  static constexpr const char* c_GameScene = "Game";
  /// The game scene's A/B test manager with its sets and this build's cohort.
  static constexpr const char* c_ABTestManagerTemplate = "ABTests/ABTestManager";
  /// The world's drawing layers, back to front: the sky, the terrain, links and the dragged node
  /// (Default), the placed nodes of the tower, effects, world-space labels.
  static constexpr const char* c_SortingLayers[] = {"Sky", "Terrain", "Default", "Tower", "Effects", "Labels"};
  /// The input manager made when no A/B set supplies one.
  static constexpr const char* c_DefaultInputManagerTemplate = "Input/DefaultInputManager";

  /// Registers both scenes, start-up first (build index 0, then 1).
  static void Register();
  static void BuildStartupScene(platform::Scene& scene);
  static void BuildGameScene(platform::Scene& scene);

  /// The camera is made first, before the managers it follows.
  static void SetCameraMaker(CameraMaker maker);
  /// Parts run after the core's objects, in the order they were added.
  static void AddScenePart(ScenePart part);
  /// Forgets the camera maker and every part.
  static void ResetSceneParts();
};
