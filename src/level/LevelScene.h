/// @file LevelScene: the level's managers as authored, and how a scene gets them.
#pragma once

namespace platform {
class Scene;
}

/// The level manager with the heights and the growing starting structure generation reads.
inline constexpr const char* c_LevelManagerTemplate = "Levels/LevelManager";
/// The progression manager with the level lists and templates.
inline constexpr const char* c_ProgressionManagerTemplate = "Levels/ProgressionManager";
/// The analytics of upgrade purchases, with the upgrade records it reports.
inline constexpr const char* c_SelfAnalyticsManagerTemplate = "Levels/SelfAnalyticsManager";
/// The zoning manager with the zoning sets and the obstacles' look.
inline constexpr const char* c_ZoningManagerTemplate = "Zoning/ZoningManager";

/// A scene part (see GameScenes::AddScenePart): the level, zoning, progression and analytics
/// managers from their templates; one that does not load (logged) is made bare, so every caller
/// still finds it. The level manager already in the scene, if any, is kept and given the authored values.
void AddLevelManagersToScene(platform::Scene& scene);

/// The game's scene part: the level's managers, then the controls of the level loop on the
/// game's screens (LevelScreens). The progression manager loads the saved level when the game
/// first reaches the main menu.
void AddLevelToGameScene(platform::Scene& scene);
