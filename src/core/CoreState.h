/// @file CoreState: the game flow's state as JSON, for state dumps and automation checks.
#pragma once

#include <nlohmann/json.hpp>

/// {"phase": "MAIN_MENU", "currentView": "MAIN", "views": ["MainMenuView"], "timeScale": 1,
///  "targetFrameRate": 60, "level_index": 0, "inputEnabled": false, "remoteSettingsReady": true,
///  "gameConfig": "GameConfigs/ABEndingGameConfig", "scene": "Game", "sdkScreen": ""}.
/// "views" lists the screens currently shown (fading in or visible), in the screen manager's
/// order, then the shop's screen. "level_index" is the level manager's index, left out while
/// there is none. Other keys whose manager is absent are null.
nlohmann::json CoreStateJson();
