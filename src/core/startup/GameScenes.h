/// @file GameScenes: the start-up scene and the game scene, built in code.
#pragma once

namespace platform {
class Scene;
}

/// Builders of the game's two scenes.
///
/// Start-up scene: the remote-settings loader (one per run, kept across loads), the local SDK's
/// driver when the local SDK is wired, and Preload.
/// Game scene: the A/B test manager (authored at c_ABTestManagerTemplate), the screens (each a placeholder with a title) under a
/// canvas, the screen manager, the phase manager with its default input-manager template, and
/// the shop manager (after the phase manager, whose events it hears).
class GameScenes {
 public:
  static constexpr const char* c_StartupScene = "Startup";
  static constexpr const char* c_GameScene = "Game";
  /// The game scene's A/B test manager with its sets and this build's cohort.
  static constexpr const char* c_ABTestManagerTemplate = "ABTests/ABTestManager";

  /// Registers both scenes, start-up first (build index 0, then 1).
  static void Register();
  static void BuildStartupScene(platform::Scene& scene);
  static void BuildGameScene(platform::Scene& scene);
};
