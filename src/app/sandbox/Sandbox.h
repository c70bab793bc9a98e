/// @file Sandbox: the game scene as a free building ground (`linkspire --sandbox`).
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Scene;
}

namespace app {

/// The sandbox's authored content: the ground, fixing points and an accessory dispenser.
inline constexpr const char* c_SandboxTemplate = "Sandbox/Sandbox";
/// The small frozen base the sandbox builds on.
inline constexpr const char* c_SandboxTestShape = "Sandbox/TestShape";
/// More nodes than anyone places in one sitting.
inline constexpr int c_SandboxNodeSupply = 9999;
/// Category of the sandbox's entries on the debug overlay's panel.
inline constexpr const char* c_SandboxDebugCategory = "Sandbox";

/// A game-scene part (see GameScenes::AddScenePart): adds the sandbox's content, a level manager
/// with a large node supply and the director that starts the building. Runs after the node
/// manager's part.
void AddSandboxToGameScene(platform::Scene& scene);

/// Builds the test shape as the structure's connected base, places the camera on it and, after
/// the phase machine entered the main menu, goes straight to GAME. Offers every input mode, a
/// freeze of the whole tower, an overview of it and a fresh start on the debug overlay.
class SandboxDirector : public platform::Component {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Empties the structure and builds the test shape again.
  static void Rebuild();
  /// With `overview`, the camera stops following and pulls back to show the whole tower (as on
  /// success); without, it goes back to the base and follows the top again.
  static void ShowOverview(bool overview);

 private:
  static void AddDebugEntries();
};

}  // namespace app
